#pragma once

#include <vector>

#include "syntax/attribute.h"

namespace quarnel {

/// The attributes that make a match arm exist exactly when a variant with `attrs` does: each `cfg`,
/// and each `cfg_attr` cut down to the `cfg`s it holds, since the rest may not suit an arm.
/// Empty if the variant always exists.
TokenStream cfg_conditions(const std::vector<ParsedAttribute>& attrs);

}  // namespace quarnel
