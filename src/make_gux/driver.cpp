/*
 * Expands `make_gux` by checking the item, taking out its options and joining the item with the
 * code for its companion. Structs and enums have separate generators, while the `Debug` and map
 * impls are common to both.
 */
#include "make_gux/driver.h"

#include "make_gux/enums.h"
#include "make_gux/structs.h"
#include "make_gux/traits.h"
#include "syntax/error.h"
#include "tokens/quote.h"
#include "utils/options.h"

namespace quarnel {
namespace {

// Changes `item.attrs`, so it must run before `to_tokens`, or the options would be emitted with
// the item.
QuarnelAttrs check_item_and_take_options(ParsedItem& item) {
  if (!item.generics.parameters.empty()) {
    throw MacroError{item.generics.tokens.span(),
                     "#[make_gux] must be applied to a struct without any generics"};
  }
  QuarnelAttrs attrs = extract_attributes_common(item.attrs, item.span(), /*is_var=*/false);
  if (item.kind == ParsedItem::Kind::Union) {
    throw MacroError{item.span(), "#[make_gux] must be applied to a struct"};
  }
  return attrs;
}

}  // namespace

TokenStream make_gux_impl(const Ident& companion, ParsedItem item) {
  const QuarnelAttrs attrs = check_item_and_take_options(item);
  const TypeNames types{item.ident, companion};
  // The item comes first and is kept even when a generator returns a compile error as tokens.
  return concat({
      item.to_tokens(),
      item.kind == ParsedItem::Kind::Struct ? make_gux_struct_impl(types, item, attrs)
                                            : make_gux_enum_impl(types, item, attrs),
      attrs.debug ? debug_impl(types, restore_from_unaligned) : TokenStream(),
      attrs.skip_kv ? TokenStream() : gux_map_impl(types),
  });
}

}  // namespace quarnel
