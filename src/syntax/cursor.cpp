#include "syntax/cursor.h"

#include "syntax/error.h"
#include "tokens/lexer.h"

namespace quarnel {

TokenTree Cursor::current() const {
  const TokenTree tree = rest_.front();
  if (!tree.is_group(Delimiter::None)) return tree;
  const TokenSlice inner = tree.tokens().unwrapped();
  return !inner.empty() && inner.drop_front().empty() ? inner.front() : tree;
}

TokenTree Cursor::next() {
  const TokenTree tree = current();
  rest_ = rest_.drop_front();
  return tree;
}

bool Cursor::consume_if(std::string_view spelling) {
  if (is_word_character(spelling[0])) {
    return !at_end() && current().text() == spelling && consume_if(TokenKind::Ident);
  }
  TokenSlice rest = rest_;
  for (std::size_t i = 0; i < spelling.size(); ++i) {
    if (rest.empty()) return false;
    const TokenTree tree = rest.front();
    if (tree.kind() != TokenKind::Punct || tree.text()[0] != spelling[i]) return false;
    if (i + 1 < spelling.size() && !tree.token().joint) return false;
    rest = rest.drop_front();
  }
  rest_ = rest;
  return true;
}

void Cursor::expect(std::string_view spelling) {
  if (!consume_if(spelling)) fail_expecting("`" + std::string(spelling) + "`");
}

bool Cursor::consume_any(std::initializer_list<std::string_view> spellings) {
  for (const std::string_view spelling : spellings) {
    if (consume_if(spelling)) return true;
  }
  return false;
}

bool Cursor::peek(TokenKind kind) const {
  if (at_end()) return false;
  const TokenTree tree = current();
  return tree.kind() == kind && !tree.is_group(Delimiter::None);
}

bool Cursor::consume_if(TokenKind kind) {
  if (!peek(kind)) return false;
  rest_ = rest_.drop_front();
  return true;
}

bool Cursor::peek(Delimiter delimiter) const { return !at_end() && current().is_group(delimiter); }

std::optional<Cursor> Cursor::consume_if(Delimiter delimiter) {
  if (!peek(delimiter)) return std::nullopt;
  return inside(next());
}

Cursor Cursor::expect(Delimiter delimiter) {
  if (peek(delimiter)) return inside(next());
  if (delimiter == Delimiter::Parenthesis) fail_expecting("`(`");
  fail_expecting(delimiter == Delimiter::Bracket ? "`[`" : "`{`");
}

std::optional<Cursor> Cursor::consume_fragment() {
  if (at_end() || !rest_.front().is_group(Delimiter::None)) return std::nullopt;
  Cursor fragment = inside(rest_.front());
  fragment.look_through();
  rest_ = rest_.drop_front();
  return fragment;
}

std::optional<TokenSlice> Cursor::consume_lifetime() {
  Cursor after = *this;
  std::optional<Cursor> fragment = after.consume_fragment();
  Cursor& source = fragment ? *fragment : after;

  const Cursor start = source;
  if (!source.consume_if("'") || !source.consume_if(TokenKind::Ident)) return std::nullopt;
  if (fragment && !fragment->at_end()) return std::nullopt;
  rest_ = after.rest_;
  return source.since(start);
}

void Cursor::expect_comma_or_end() {
  if (!at_end()) expect(",");
}

void Cursor::expect_comma_or_closing_angle() {
  if (!peek(">") && !consume_if(",")) fail_expecting("`,` or `>`");
}

void Cursor::expect_end(std::string_view expected) const {
  if (!at_end()) fail_expecting(expected);
}

void Cursor::fail_expecting(std::string_view expected) const {
  std::string message = at_end() ? "unexpected end of input, expected " : "expected ";
  message += expected;
  throw MacroError{here(), message};
}

Cursor::Nested::Nested(Cursor& cursor) : cursor_(cursor) {
  if (cursor.nesting_left_ == 0) {
    throw MacroError{cursor.here(), "nested too deeply, expected at most " +
                                        std::to_string(NESTING_LIMIT) + " levels"};
  }
  --cursor.nesting_left_;
}

Cursor Cursor::inside(TokenTree group) const {
  Cursor contents(group.contents(), nesting_left_);
  contents.end_ = group.close().location;
  return contents;
}

Span Cursor::here() const { return at_end() ? Span::at(end_) : current().tokens().span(); }

}  // namespace quarnel
