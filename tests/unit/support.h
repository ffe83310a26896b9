#pragma once

#include <string>
#include <string_view>

#include "tokens/stream.h"

namespace quarnel::testing {

/// Lexes source that is known to be well formed.
TokenStream tokens(std::string_view source);

/// Lexes `source` and `invoke`s it.
TokenStream expand(std::string_view source);

/// The tokens with one space between each two: a form to compare that ignores spacing.
std::string spelled(TokenSlice tokens);

/// `source`, which was lexed by `tokens`, with ⟦ and ⟧ around the span, if it is not the call site.
std::string underlined(std::string_view source, Span span);

/// Source without its ⟦ and ⟧.
std::string unmarked(std::string source);

/// Source in which ⟦ and ⟧ mark where an error must be reported. Without them it is the call site.
struct Rejected {
  std::string source;
  std::string message;
};

/// Expects the whole expansion to be that one compile error.
void expect_rejected(const Rejected& rejected);

/// Expects `error` to be exactly the compile error.
void expect_error(TokenSlice error, const Rejected& rejected);

std::string repeated(std::string_view text, int times);

}  // namespace quarnel::testing
