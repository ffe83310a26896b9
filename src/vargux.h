#pragma once

#include <optional>

#include "syntax/item.h"
#include "utils/local_names.h"

namespace quarnel::vargux {

/// `derive(VarGUX)`: a size constant and the implementation. Throws a `MacroError` if the item does
/// not suit it.
///
/// `custom_validator` replaces the validation of the last field through its own type. Its
/// statements find that field's bytes in `last_field_bytes`, and must not mention any of `names`.
TokenStream derive_impl(const ParsedItem& item, const std::optional<TokenStream>& custom_validator,
                        const LocalNames& names);

}  // namespace quarnel::vargux
