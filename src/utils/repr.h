#pragma once

#include <string_view>
#include <vector>

#include "syntax/item.h"

namespace quarnel {

/// The words found in an item's `repr` attributes.
struct ReprInfo {
  bool repr_c = false;
  bool repr_transparent = false;
  bool repr_u8 = false;
  bool repr_packed = false;

  /// An attribute that is not a plain list of words, such as `repr(C, packed(2))`, sets nothing.
  static ReprInfo compute(const std::vector<ParsedAttribute>& attrs);

  bool cpacked_or_transparent() const { return (repr_c && repr_packed) || repr_transparent; }
};

/// The words inside `#[repr(…)]` for the companion of a struct with these fields.
TokenStream repr_for(const ParsedFields& fields);

/// What both derives demand: a struct without padding or generics, and with at least one field.
/// Throws a `MacroError` that names the derived `trait` otherwise.
void check_derivable(const ParsedItem& item, std::string_view trait);

}  // namespace quarnel
