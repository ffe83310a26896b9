#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

#include "tokens/stream.h"

namespace quarnel {

/// How deep types, bounds and expressions may nest: far more than any real item needs, and little
/// enough for the smallest stack that a macro runs on.
inline constexpr int NESTING_LIMIT = 512;

/// A position in a run of tokens. It is cheap to copy, and looking ahead is advancing a copy.
///
/// An undelimited group around one word, literal or group counts as what it holds.
/// `consume_fragment` serves the grammar rules that a longer `macro_rules!` fragment can stand for.
///
/// The members that expect something throw a `MacroError` at the token they found instead.
class Cursor {
 public:
  explicit Cursor(TokenSlice tokens, int nesting_limit = NESTING_LIMIT)
      : rest_(tokens), nesting_left_(nesting_limit) {}

  bool at_end() const { return rest_.empty(); }
  TokenSlice rest() const { return rest_; }
  /// The tokens consumed since this cursor was `earlier`.
  TokenSlice since(const Cursor& earlier) const { return earlier.rest_.before(rest_); }

  /// `spelling` is a word, or punctuation of one or more characters. More punctuation may follow:
  /// `>` matches the start of `>>` and `>=`.
  bool peek(std::string_view spelling) const { return Cursor(*this).consume_if(spelling); }
  bool consume_if(std::string_view spelling);
  void expect(std::string_view spelling);
  /// Consumes the first of `spellings` that matches.
  bool consume_any(std::initializer_list<std::string_view> spellings);
  bool peek_any(std::initializer_list<std::string_view> spellings) const {
    return Cursor(*this).consume_any(spellings);
  }

  /// `TokenKind::Open` stands for a delimited group.
  bool peek(TokenKind kind) const;
  bool consume_if(TokenKind kind);
  /// The next tree, and the same consumed. The cursor must not be at its end.
  TokenTree current() const;
  TokenTree next();

  bool peek(Delimiter delimiter) const;
  /// Consumes a group and gives a cursor over its contents.
  std::optional<Cursor> consume_if(Delimiter delimiter);
  Cursor expect(Delimiter delimiter);

  /// Consumes an undelimited group, whatever it holds, and gives a cursor over its contents.
  std::optional<Cursor> consume_fragment();
  /// Steps into any undelimited groups that enclose all the remaining tokens.
  void look_through() { rest_ = rest_.unwrapped(); }

  std::optional<TokenSlice> consume_lifetime();

  /// For the end of a list element: consumes its comma, which only the last one may lack.
  void expect_comma_or_end();
  /// The same between angle brackets, where the list ends at a `>` that is left unconsumed.
  void expect_comma_or_closing_angle();
  /// `expected` says what else could have followed.
  void expect_end(std::string_view expected) const;
  [[noreturn]] void fail_expecting(std::string_view expected) const;

  /// Uses up one level of the nesting limit for as long as it lives. Every cycle of calls among the
  /// grammar's functions passes through one.
  class Nested {
   public:
    explicit Nested(Cursor& cursor);
    Nested(const Nested&) = delete;
    Nested& operator=(const Nested&) = delete;
    ~Nested() { ++cursor_.nesting_left_; }

   private:
    Cursor& cursor_;
  };

 private:
  Cursor inside(TokenTree group) const;
  Span here() const;

  TokenSlice rest_;
  /// Where running out of tokens is reported: the closing delimiter, if there is one.
  Location end_ = Location::CallSite;
  int nesting_left_;
};

}  // namespace quarnel
