#pragma once

#include <cstdint>
#include <optional>

#include "tokens/token.h"

namespace quarnel {

/// The value of `tokens` if they are exactly one integer literal, in any radix and with any suffix,
/// that is not negative and fits in 64 bits.
std::optional<std::uint64_t> get_expr_int(TokenSlice tokens);

}  // namespace quarnel
