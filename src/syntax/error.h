#pragma once

#include <string>

#include "tokens/stream.h"

namespace quarnel {

/// A mistake in the user's code. Checks throw it, and `catch_error` turns it into tokens.
struct MacroError {
  Span span;
  std::string message;

  /// A `compile_error!` that the compiler reports with the whole span underlined.
  TokenStream to_compile_error_tokens() const;
};

/// What `generate` returns, or the compile error that stopped it.
template <typename Generator>
TokenStream catch_error(Generator generate) {
  try {
    return generate();
  } catch (const MacroError& error) {
    return error.to_compile_error_tokens();
  }
}

}  // namespace quarnel
