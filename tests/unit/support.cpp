/*
 * Turns source text into tokens, expansions and comparable strings, and checks errors by message
 * and place. `expect_rejected` strips the marks and expands the rest; `expect_error` then puts
 * marks around the reported span and compares the result with the marked source.
 */
#include "support.h"

#include <gtest/gtest.h>

#include "invoke.h"
#include "tokens/lexer.h"
#include "tokens/printer.h"

namespace quarnel::testing {
namespace {

constexpr std::string_view MARK_START = "⟦";
constexpr std::string_view MARK_END = "⟧";

std::size_t offset_of(Location location) { return static_cast<std::size_t>(location) - 1; }

/// Delimiters have no text of their own and are one character long.
std::size_t length_at(TokenSlice all, Location location) {
  for (const Token& token : all) {
    if (token.location == location && token.text_size > 0) return token.text_size;
  }
  return 1;
}

}  // namespace

TokenStream tokens(std::string_view source) { return lex(source).value(); }

TokenStream expand(std::string_view source) { return invoke(tokens(source)); }

std::string spelled(TokenSlice tokens) {
  // Indexed by the value of the delimiter, so the order must follow that enum, with the invisible
  // group first.
  constexpr const char* OPEN[] = {"«", "(", "[", "{"};
  constexpr const char* CLOSE[] = {"»", ")", "]", "}"};
  std::string out;
  for (const Token& token : tokens) {
    if (!out.empty()) out += ' ';
    if (token.kind == TokenKind::Open) out += OPEN[static_cast<int>(token.delimiter)];
    if (token.kind == TokenKind::Close) out += CLOSE[static_cast<int>(token.delimiter)];
    out += tokens.text_of(token);
  }
  return out;
}

std::string underlined(std::string_view source, Span span) {
  std::string out(source);
  if (span.first == Location::CallSite && span.last == Location::CallSite) return out;
  // The end mark goes in first, since the start mark would shift its offset. For `fn` in `pub fn`,
  // that means offset 6 and then offset 4.
  out.insert(offset_of(span.last) + length_at(tokens(source), span.last), MARK_END);
  out.insert(offset_of(span.first), MARK_START);
  return out;
}

std::string unmarked(std::string source) {
  for (const std::string_view mark : {MARK_START, MARK_END}) {
    // Removes one mark of each sort, so a source can mark a single span.
    const std::size_t position = source.find(mark);
    if (position != std::string::npos) source.erase(position, mark.size());
  }
  return source;
}

void expect_rejected(const Rejected& rejected) {
  expect_error(expand(unmarked(rejected.source)), rejected);
}

void expect_error(TokenSlice error, const Rejected& rejected) {
  SCOPED_TRACE(rejected.source);
  // A wrong message returns here, before the span is compared.
  ASSERT_EQ(spelled(error),
            "compile_error ! { " + to_string(Literal::string(rejected.message)) + " }");
  EXPECT_EQ(underlined(unmarked(rejected.source), error.span()), rejected.source);
}

std::string repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

}  // namespace quarnel::testing
