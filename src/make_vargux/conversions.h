#pragma once

#include <optional>

#include "make_vargux/layout.h"
#include "utils/companion.h"

namespace quarnel {

/// `KethFrom` and `From`, which make the annotated struct of a borrowed companion. Nothing if an
/// unsized field owns its value; a compile error if the struct has no `lifetime` to borrow for.
TokenStream make_kf_and_from_impl(const Layout& layout, const ParsedItem& item, TypeNames types,
                                  std::optional<TokenSlice> lifetime, bool skip_from);

}  // namespace quarnel
