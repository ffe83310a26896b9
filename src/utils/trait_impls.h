#pragma once

#include "tokens/stream.h"

// The trait implementations that have the same shape for both families of companion.

namespace quarnel {

/// The annotated type and the companion generated for it.
struct TypeNames {
  const Ident& name;
  const Ident& companion;
};

/// The expression that turns `reference`, to a companion, back into a value of the annotated type.
using Restore = TokenStream (*)(TypeNames types, TokenSlice reference);

/// `PartialOrd` and `Ord` for the companion, by the annotated type's own `Ord`.
TokenStream ord_impls(TypeNames types, Restore restore);

/// `Debug` for the companion, by the annotated type's own.
TokenStream debug_impl(TypeNames types, Restore restore);

/// `Hash` for the companion, over the expression `bytes`.
TokenStream hash_impl(const Ident& companion, TokenSlice bytes);

}  // namespace quarnel
