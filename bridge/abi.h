#pragma once

#include <cstddef>
#include <cstdint>

#include "tokens/token.h"

// The C interface through which the Rust side calls the macros. `abi.rs` mirrors it.

namespace quarnel::bridge {

enum class Macro : std::uint8_t { GuxDerive, VarGuxDerive, MakeGux, MakeVarGux };

/// Borrowed token records, and the UTF-8 buffer that their offsets refer to.
struct Tokens {
  const Token* records;
  std::size_t count;
  const char* text;
  std::size_t text_size;
};

struct Storage;

/// The result of one macro use, to be handed to `quarnel_release`.
struct Expansion {
  /// After a panic there are no records, and the text is its message.
  Tokens output;
  bool panicked;
  Storage* storage;
};

extern "C" {

/// A derive ignores `argument`.
Expansion quarnel_expand(Macro macro, Tokens argument, Tokens item) noexcept;
void quarnel_release(Storage* storage) noexcept;
}

}  // namespace quarnel::bridge
