#pragma once

#include <vector>

#include "utils/fields.h"
#include "utils/local_names.h"

namespace quarnel {

struct OffsetChain {
  /// Statements for the body of a function or a loop.
  TokenStream code;
  /// The constant that holds the end of the last field, which is the sum of all the sizes.
  Ident last_offset;
};

/// The statements for one field, given the constants that hold its start offset and its size.
using PerFieldCode = TokenStream (*)(const FieldInfo& field, const Ident& start, const Ident& size);

/// Lays `fields` out back to back: for each, constants for its size and its end, then its code.
/// With `fields_are_asgux` a field takes the size of its GUX form instead of its own.
OffsetChain generate_per_field_offsets(const std::vector<FieldInfo>& fields, bool fields_are_asgux,
                                       const LocalNames& names, PerFieldCode per_field_code);

/// The unaligned type that stands for the field's type.
TokenStream gux_form(const FieldInfo& field);

}  // namespace quarnel
