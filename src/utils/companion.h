#pragma once

#include <string_view>
#include <vector>

#include "syntax/item.h"

// The code that has the same shape for fixed-size and variable-size companions.

namespace quarnel {

/// The annotated type and the companion generated for it.
struct TypeNames {
  const Ident& name;
  const Ident& companion;
};

/// The companion of the struct `item`, with its visibility and form, and these field declarations.
TokenStream companion_struct(const ParsedItem& item, const Ident& companion, TokenSlice derives,
                             std::string_view doc, const std::vector<TokenStream>& fields);

/// The expression that turns `reference`, to a companion, back into a value of the annotated type.
using Restore = TokenStream (*)(TypeNames types, TokenSlice reference);

/// `PartialOrd` and `Ord` for the companion, by the annotated type's own `Ord`.
TokenStream ord_impls(TypeNames types, Restore restore);

/// `Debug` for the companion, by the annotated type's own.
TokenStream debug_impl(TypeNames types, Restore restore);

/// `Hash` for the companion, over the expression `bytes`.
TokenStream hash_impl(const Ident& companion, TokenSlice bytes);

}  // namespace quarnel
