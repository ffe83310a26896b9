#pragma once

#include <vector>

#include "syntax/item.h"
#include "utils/offsets.h"

namespace quarnel::gux {

/// `derive(GUX)`: the implementation. Throws a `MacroError` if the item does not suit it.
TokenStream derive_impl(const ParsedItem& item);

/// Statements that validate `fields` at the start of the slice `bytes_one`. They belong in a method
/// that returns `Result<_, GuxError>`.
OffsetChain generate_gux_validators(const std::vector<FieldInfo>& fields, const LocalNames& names);

/// A companion's declaration of each field, in its GUX form and without its attributes.
std::vector<TokenStream> make_gux_fields(const std::vector<FieldInfo>& fields);

/// The initialiser of each field of the annotated struct, from its GUX form in `companion`.
std::vector<TokenStream> from_unaligned_inits(const std::vector<FieldInfo>& fields,
                                              TokenSlice companion);

}  // namespace quarnel::gux
