#pragma once

#include <optional>

#include "make_vargux/layout.h"
#include "utils/companion.h"
#include "utils/local_names.h"

namespace quarnel {

/// `EncodeAsVarGUX` for the annotated struct, and for a reference to it.
TokenStream make_encode_impl(const Layout& layout, TypeNames types,
                             std::optional<TokenSlice> lifetime, const LocalNames& names);

}  // namespace quarnel
