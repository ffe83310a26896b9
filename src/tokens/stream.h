#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tokens/token.h"

namespace quarnel {

/// An owned sequence of tokens, which grows only at its end. It is two flat buffers, so copying,
/// appending and destroying it are linear and never recurse.
class TokenStream {
 public:
  TokenStream() = default;
  explicit TokenStream(TokenSlice tokens);
  // Out of line, as every generator would otherwise compile its own copies on a user's first build.
  TokenStream(const TokenStream& other);
  TokenStream(TokenStream&& other) noexcept;
  TokenStream& operator=(const TokenStream& other);
  TokenStream& operator=(TokenStream&& other) noexcept;
  ~TokenStream();

  /// Valid until the stream is changed, moved or destroyed.
  operator TokenSlice() const {
    return {tokens_.data(), tokens_.data() + tokens_.size(), text_.data()};
  }
  bool empty() const { return tokens_.empty(); }

  void reserve(std::size_t tokens, std::size_t text);
  /// `tokens` must not be a view of this stream.
  void append(TokenSlice tokens);
  /// Appends an identifier, a punctuation character or a literal.
  void push(TokenKind kind, std::string_view text, Location location, bool joint = false);

  /// What is appended between `open` and the matching `close` becomes one group.
  void open(Delimiter delimiter, Location location);
  void close(Location location);
  /// The delimiter of the innermost group that still awaits its `close`.
  std::optional<Delimiter> unclosed() const;

 private:
  std::uint32_t text_end() const { return static_cast<std::uint32_t>(text_.size()); }

  std::vector<Token> tokens_;
  std::string text_;
  /// One past the index of the innermost unclosed `Open`, or 0. Until it is closed, each `Open`
  /// keeps the previous value in its `extent`, so the stack of open groups needs no storage.
  std::uint32_t unclosed_ = 0;
};

/// An owned identifier. The text of a raw identifier includes its `r#`.
class Ident {
 public:
  Ident(std::string text, Span span);
  explicit Ident(TokenTree tree);

  const std::string& text() const { return text_; }
  Span span() const { return Span::at(token_.location); }
  bool operator==(std::string_view text) const { return text_ == text; }
  operator TokenSlice() const { return {&token_, &token_ + 1, text_.data()}; }

 private:
  Token token_;
  std::string text_;
};

/// Makers of one literal token.
struct Literal {
  static TokenStream string(std::string_view value, Span span = Span::call_site());
  static TokenStream u8_suffixed(std::uint8_t value);
  static TokenStream usize_suffixed(std::size_t value);
  static TokenStream usize_unsuffixed(std::size_t value);
};

}  // namespace quarnel
