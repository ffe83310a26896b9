#pragma once

#include <optional>
#include <vector>

#include "make_vargux/tail.h"
#include "syntax/item.h"
#include "utils/fields.h"

namespace quarnel {

/// A struct's fields in the order of its companion: the fixed-size ones, then the tail.
struct Layout {
  std::vector<FieldInfo> sized;
  UnsizedFields unsized;
};

/// Takes the option attribute off each field and sorts the fields by their types. `fields` must not
/// be empty. Throws a `MacroError` if they cannot make a companion.
Layout lay_out_fields(ParsedFields& fields, std::optional<TokenStream> format);

}  // namespace quarnel
