#pragma once

#include "utils/companion.h"

namespace quarnel {

/// How a fixed-size companion is turned back into the annotated type: a `Restore`.
TokenStream restore_from_unaligned(TypeNames types, TokenSlice reference);

/// `Hash` for a fixed-size companion, over its bytes.
TokenStream gux_hash_impl(const Ident& companion);

/// `KethMapKV` for the annotated type.
TokenStream gux_map_impl(TypeNames types);

}  // namespace quarnel
