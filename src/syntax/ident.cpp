/*
 * Decides which words may serve as identifiers, at two levels of strictness. `peek_name` refuses
 * the words in the table below, and `peek_ident` builds on it and refuses four more. The parse
 * functions test with one of these first and report a keyword by name if it fails.
 */
#include "syntax/ident.h"

#include "syntax/error.h"

namespace quarnel {
namespace {

constexpr std::string_view RESERVED_IN_EVERY_EDITION[] =
    {"_",      "abstract", "as",      "become",   "box",     "break", "const", "continue",
     "crate",  "do",       "else",    "enum",     "extern",  "false", "final", "fn",
     "for",    "if",       "impl",    "in",       "let",     "loop",  "macro", "match",
     "mod",    "move",     "mut",     "override", "priv",    "pub",   "ref",   "return",
     "Self",   "self",     "static",  "struct",   "super",   "trait", "true",  "type",
     "typeof", "unsafe",   "unsized", "use",      "virtual", "where", "while", "yield"};

[[noreturn]] void fail_expecting_identifier(const Cursor& input) {
  // This also covers the end of the input, where `current` must not be called.
  if (!input.peek(TokenKind::Ident)) input.fail_expecting("identifier");
  input.fail_expecting("identifier, found keyword `" + std::string(input.current().text()) + "`");
}

}  // namespace

bool peek_ident(const Cursor& input) {
  return peek_name(input) && !input.peek_any({"async", "await", "dyn", "try"});
}

bool peek_name(const Cursor& input) {
  if (!input.peek(TokenKind::Ident)) return false;
  const std::string_view text = input.current().text();
  for (const std::string_view word : RESERVED_IN_EVERY_EDITION) {
    // Comparing the first characters rejects most words cheaply.
    if (word[0] == text[0] && word == text) return false;
  }
  return true;
}

Ident parse_name(Cursor& input) {
  if (!peek_name(input)) fail_expecting_identifier(input);
  return Ident(input.next());
}

Ident parse_lone_ident(TokenSlice tokens) {
  // Unwrapping lets an identifier that arrives inside undelimited groups count as a lone one.
  Cursor input(tokens.unwrapped());
  if (!peek_ident(input)) fail_expecting_identifier(input);
  Ident ident(input.next());
  if (!input.at_end()) throw MacroError{input.current().tokens().span(), "unexpected token"};
  return ident;
}

}  // namespace quarnel
