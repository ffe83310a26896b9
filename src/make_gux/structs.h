#pragma once

#include "syntax/item.h"
#include "utils/companion.h"
#include "utils/options.h"

namespace quarnel {

/// The companion of a struct and the conversions to and from it, or a compile error.
TokenStream make_gux_struct_impl(TypeNames types, const ParsedItem& item,
                                 const QuarnelAttrs& attrs);

}  // namespace quarnel
