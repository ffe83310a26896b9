/*
 * Stores tokens as flat records beside one text buffer and keeps two invariants as they grow. The
 * texts stand back to back in record order, so a new record takes the current end of the buffer as
 * its offset. Groups nest by index: `open` links a group to the one around it through `extent`,
 * and `close` follows that link back and puts the group's size in its place.
 */
#include "tokens/stream.h"

#include <utility>

namespace quarnel {
namespace {

TokenStream literal_token(std::string_view text, Span span = Span::call_site()) {
  TokenStream out;
  out.push(TokenKind::Literal, text, span.first);
  return out;
}

void append_escaped(std::string& out, char character) {
  constexpr std::string_view HEX = "0123456789abcdef";
  const auto byte = static_cast<unsigned char>(character);
  if (character == '"' || character == '\\') {
    out += {'\\', character};
  } else if (character == '\n') {
    out += "\\n";
  } else if (byte < 0x20 || byte == 0x7f) {
    // Byte 0x1b comes out as `\x1b`. Bytes from 0x80 up reach the last branch unchanged, so UTF-8
    // text stays whole.
    out += {'\\', 'x', HEX[byte / 16], HEX[byte % 16]};
  } else {
    out += character;
  }
}

}  // namespace

TokenStream::TokenStream(TokenSlice tokens) { append(tokens); }
TokenStream::TokenStream(const TokenStream& other) = default;
TokenStream::TokenStream(TokenStream&& other) noexcept = default;
TokenStream& TokenStream::operator=(const TokenStream& other) = default;
TokenStream& TokenStream::operator=(TokenStream&& other) noexcept = default;
TokenStream::~TokenStream() = default;

void TokenStream::reserve(std::size_t tokens, std::size_t text) {
  tokens_.reserve(tokens);
  text_.reserve(text);
}

void TokenStream::append(TokenSlice tokens) {
  // The first record is read below, so an empty slice must leave here. With 3 bytes of text so far
  // and a slice that starts at offset 10, the shift is -7 modulo 2^32, and 10 becomes 3. Extents
  // are relative counts and need no change.
  if (tokens.empty()) return;
  // Unsigned, so a shift towards the front wraps around to the right offsets too.
  const std::uint32_t shift = text_end() - tokens.begin()->text_offset;
  text_ += tokens.text();
  auto copy = tokens_.insert(tokens_.end(), tokens.begin(), tokens.end());
  for (; copy != tokens_.end(); ++copy) copy->text_offset += shift;
}

void TokenStream::push(TokenKind kind, std::string_view text, Location location, bool joint) {
  tokens_.push_back({.kind = kind,
                     .joint = joint,
                     .location = location,
                     .text_offset = text_end(),
                     .text_size = static_cast<std::uint32_t>(text.size())});
  text_ += text;
}

void TokenStream::open(Delimiter delimiter, Location location) {
  tokens_.push_back({.kind = TokenKind::Open,
                     .delimiter = delimiter,
                     .location = location,
                     .text_offset = text_end(),
                     .extent = unclosed_});
  unclosed_ = static_cast<std::uint32_t>(tokens_.size());
}

// A group must be open, as an `unclosed_` of 0 refers to no record. In `(a[])` the `[` at index 2
// holds the link 1. Its `]` is the fourth record, so the extent becomes 4 - 2 = 2 and `unclosed_`
// returns to 1, which is the `(`.
void TokenStream::close(Location location) {
  const std::size_t start = unclosed_ - 1;
  tokens_.push_back({.kind = TokenKind::Close,
                     .delimiter = tokens_[start].delimiter,
                     .location = location,
                     .text_offset = text_end()});
  const auto extent = static_cast<std::uint32_t>(tokens_.size() - start);
  unclosed_ = std::exchange(tokens_[start].extent, extent);
}

std::optional<Delimiter> TokenStream::unclosed() const {
  if (unclosed_ == 0) return std::nullopt;
  return tokens_[unclosed_ - 1].delimiter;
}

// `token_` is declared before `text_`, so the size is read before the text is moved away.
Ident::Ident(std::string text, Span span)
    : token_{.location = span.first, .text_size = static_cast<std::uint32_t>(text.size())},
      text_(std::move(text)) {}

// The copied offset belongs to the tree's buffer, while the text here starts at 0 of its own.
Ident::Ident(TokenTree tree) : token_(tree.token()), text_(tree.text()) { token_.text_offset = 0; }

TokenStream Literal::string(std::string_view value, Span span) {
  std::string text = "\"";
  for (const char character : value) append_escaped(text, character);
  text += '"';
  return literal_token(text, span);
}

// `std::to_string` takes the byte as an `int`, so 65 gives `65u8` and not a letter.
TokenStream Literal::u8_suffixed(std::uint8_t value) {
  return literal_token(std::to_string(value) + "u8");
}

TokenStream Literal::usize_suffixed(std::size_t value) {
  return literal_token(std::to_string(value) + "usize");
}

TokenStream Literal::usize_unsuffixed(std::size_t value) {
  return literal_token(std::to_string(value));
}

}  // namespace quarnel
