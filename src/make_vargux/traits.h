#pragma once

#include "make_vargux/tail.h"
#include "utils/companion.h"
#include "utils/options.h"

namespace quarnel {

/// The companion's getters for a tail of several fields, or nothing.
TokenStream getters_impl(const Ident& companion, const UnsizedFields& unsized);

/// The companion's implementations of everything but `VarGUX`, as far as `attrs` wants them.
TokenStream companion_trait_impls(TypeNames types, const QuarnelAttrs& attrs);

}  // namespace quarnel
