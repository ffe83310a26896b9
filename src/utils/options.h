#pragma once

#include <optional>
#include <vector>

#include "syntax/attribute.h"

// Option attributes are those with a path of the form `quarnel::<kind>`. Every function here takes
// the attributes that it reads out of the list it is given, even when it throws a `MacroError`.

namespace quarnel {

/// The settings of one item.
struct QuarnelAttrs {
  /// The index format of a tail with several unsized fields, as written.
  std::optional<TokenStream> format;
  bool skip_kv = false;
  bool skip_ord = false;
  bool skip_toowned = false;
  bool skip_from = false;
  bool serialize = false;
  bool deserialize = false;
  bool debug = false;
  bool hash = false;
};

/// Reads an item's options: those of `make_vargux` if `is_var`, else the fewer of `make_gux`.
/// `span` is where an option that does not suit the item as a whole is reported.
QuarnelAttrs extract_attributes_common(std::vector<ParsedAttribute>& attrs, Span span, bool is_var);

/// Reads a field's options: the type that its `quarnel::vargux(…)` names, if any.
std::optional<Ident> extract_field_attributes(std::vector<ParsedAttribute>& attrs);

}  // namespace quarnel
