#pragma once

#include "syntax/item.h"

namespace quarnel {

/// `#[make_vargux(companion)]`: the item without its option attributes, then the generated code.
/// Throws the `MacroError`s that replace the whole output.
TokenStream make_vargux_impl(const Ident& companion, ParsedItem item);

}  // namespace quarnel
