#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quarnel {

/// The place of one token in the user's source. Only whoever made the token can interpret it.
enum class Location : std::uint32_t { CallSite = 0 };

/// A stretch of source. Stable Rust cannot join two spans, so both ends are kept: an error
/// underlines the whole stretch, and a token made with a span stands at its first end.
struct Span {
  Location first = Location::CallSite;
  Location last = Location::CallSite;

  static Span call_site() { return {}; }
  static Span at(Location location) { return {location, location}; }
};

enum class TokenKind : std::uint8_t { Ident, Punct, Literal, Open, Close };

/// `None` is the invisible delimiter that `macro_rules!` puts around a fragment such as `$t:ty`.
enum class Delimiter : std::uint8_t { None, Parenthesis, Bracket, Brace };

/// One record of a flat token array, in which a group is an `Open`, its contents and a `Close`.
/// The texts of the array's tokens stand back to back in one buffer beside it.
/// These records cross the C ABI as they are: `bridge/abi.rs` mirrors the layout.
struct Token {
  TokenKind kind = TokenKind::Ident;
  Delimiter delimiter = Delimiter::None;
  /// This punctuation character is directly followed by another, or starts a lifetime.
  bool joint = false;
  /// The tree that starts here is exactly the one that the compiler sent for `location`.
  bool original = false;
  Location location = Location::CallSite;
  std::uint32_t text_offset = 0;
  std::uint32_t text_size = 0;
  /// How many records the tree that starts here takes up: more than one only for an `Open`.
  std::uint32_t extent = 1;
};

class TokenTree;

/// A borrowed run of whole token trees. Iterating it visits every record, at any depth.
class TokenSlice {
 public:
  TokenSlice() = default;
  TokenSlice(const Token* begin, const Token* end, const char* text)
      : begin_(begin), end_(end), text_(text) {}

  const Token* begin() const { return begin_; }
  const Token* end() const { return end_; }
  bool empty() const { return begin_ == end_; }
  std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }

  std::string_view text_of(const Token& token) const {
    return {text_ + token.text_offset, token.text_size};
  }
  /// The texts of all the tokens, run together.
  std::string_view text() const;

  /// The first tree, and all that follows it. The slice must not be empty.
  TokenTree front() const;
  TokenSlice drop_front() const { return {begin_ + begin_->extent, end_, text_}; }

  /// What stands before and after `inner`, a run of this slice's own trees.
  TokenSlice before(TokenSlice inner) const { return {begin_, inner.begin_, text_}; }
  TokenSlice after(TokenSlice inner) const { return {inner.end_, end_, text_}; }

  /// The same tokens without any undelimited groups that enclose all of them.
  TokenSlice unwrapped() const;

  /// From the first visible token to the last; the call site when there is none.
  Span span() const;

 private:
  const Token* begin_ = nullptr;
  const Token* end_ = nullptr;
  const char* text_ = nullptr;
};

/// A borrowed identifier, punctuation character, literal or whole group.
class TokenTree {
 public:
  TokenTree(const Token& token, const char* text) : token_(&token), text_(text) {}

  const Token& token() const { return *token_; }
  TokenKind kind() const { return token_->kind; }
  std::string_view text() const { return tokens().text_of(*token_); }
  TokenSlice tokens() const { return {token_, token_ + token_->extent, text_}; }

  bool is_group(Delimiter delimiter) const {
    return kind() == TokenKind::Open && token_->delimiter == delimiter;
  }
  /// For a group: what it holds, and its closing delimiter.
  TokenSlice contents() const { return {token_ + 1, &close(), text_}; }
  const Token& close() const { return token_[token_->extent - 1]; }

 private:
  const Token* token_;
  const char* text_;
};

inline TokenTree TokenSlice::front() const { return {*begin_, text_}; }

/// False for the two ends of an undelimited group, which have no spelling.
bool is_visible(const Token& token);

/// An identifier's text without the `r#` of a raw one: the name as the compiler resolves it.
std::string_view unraw(std::string_view ident);

}  // namespace quarnel
