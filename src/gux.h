#pragma once

#include <vector>

#include "syntax/item.h"
#include "utils/offsets.h"

namespace quarnel::gux {

/// `derive(GUX)`: the implementation, or a compile error.
TokenStream derive_impl(const ParsedItem& item);

/// Statements that validate `fields` at the start of the slice `bytes_one`. They belong in a method
/// that returns `Result<_, GuxError>`.
OffsetChain generate_gux_validators(const std::vector<FieldInfo>& fields, const LocalNames& names);

/// A companion's declaration of each field, in its GUX form and without its attributes.
std::vector<TokenStream> make_gux_fields(const std::vector<FieldInfo>& fields);

}  // namespace quarnel::gux
