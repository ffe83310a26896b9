/*
 * Expands `make_vargux` in two stages: the checks and the layout, then `generate`, which joins the
 * item, its companion and their impls. `Layout` links the stages by parting the sized fields from
 * the unsized tail, which becomes the companion's single last field. The tail's validator and the
 * local names come from the annotated struct and are handed to the VarGUX derive, which itself
 * runs on the companion.
 */
#include "make_vargux/driver.h"

#include "gux.h"
#include "make_vargux/conversions.h"
#include "make_vargux/encoder.h"
#include "make_vargux/layout.h"
#include "make_vargux/traits.h"
#include "syntax/error.h"
#include "tokens/quote.h"
#include "utils/options.h"
#include "vargux.h"

namespace quarnel {
namespace {

// No parameters is fine. `<'a, 'b>` fails on the count and `<T>` on the kind.
void check_at_most_a_lifetime(const ParsedGenerics& generics) {
  const std::vector<GenericParameter>& parameters = generics.parameters;
  if (parameters.empty()) return;
  if (parameters.size() > 1 || parameters.front().kind != GenericParameter::Kind::Lifetime) {
    throw MacroError{generics.tokens.span(),
                     "#[make_vargux] must be applied to a struct without any type or const "
                     "parameters and at most one lifetime"};
  }
}

// Looks at the first parameter alone, so `check_at_most_a_lifetime` must have passed.
std::optional<TokenSlice> checked_lifetime(const ParsedGenerics& generics) {
  if (generics.parameters.empty()) return std::nullopt;
  if (generics.parameters.front().has_bounds) {
    throw MacroError{generics.tokens.span(),
                     "#[make_vargux] must be applied to a struct without lifetime bounds"};
  }
  return generics.parameters.front().name;
}

void check_struct_with_fields(const ParsedItem& item) {
  if (item.kind != ParsedItem::Kind::Struct) {
    throw MacroError{item.span(), "#[make_vargux] must be applied to a struct"};
  }
  if (item.fields.list.empty()) {
    throw MacroError{item.span(),
                     "#[make_vargux] must be applied to a struct with at least one field"};
  }
}

// Each sized field keeps a field of its own, while the unsized ones share the last, the one place
// where Rust lets a struct hold an unsized type. No derives are passed, since `Copy` and `Clone`
// need a sized type.
TokenStream vargux_companion(TypeNames types, const ParsedItem& item, const Layout& layout) {
  const std::string link = "[`" + types.name.text() + "`]";
  const std::string doc =
      "[`VarGUX`](quarnel::gux::VarGUX) type for " + link + ". See " + link + " for documentation.";
  const UnsizedFields& tail = layout.unsized;
  std::vector<TokenStream> fields = gux::make_gux_fields(layout.sized);
  fields.push_back(concat({tail.vargux_vis(), tail.vargux_setter(), tail.vargux_ty()}));
  return companion_struct(item, types.companion, /*derives=*/{}, doc, fields);
}

TokenStream generate(TypeNames types, const ParsedItem& item, const Layout& layout,
                     std::optional<TokenSlice> lifetime, const QuarnelAttrs& attrs) {
  const UnsizedFields& tail = layout.unsized;
  // Chosen for the annotated struct: the companion does not show the types inside its tail's slots.
  const LocalNames names(item, tail.vargux_ty());
  // Emitted as the declaration and also parsed back as the input of the derive, so both see the
  // same fields.
  const TokenStream companion = vargux_companion(types, item, layout);
  return concat({
      item.to_tokens(),
      companion,
      getters_impl(types.companion, tail),
      make_encode_impl(layout, types, lifetime, names),
      make_kf_and_from_impl(layout, item, types, lifetime, attrs.skip_from),
      vargux::derive_impl(parse_generated_item(companion), tail.vargux_validator(), names),
      companion_trait_impls(types, attrs),
  });
}

}  // namespace

TokenStream make_vargux_impl(const Ident& companion, ParsedItem item) {
  check_at_most_a_lifetime(item.generics);
  // Takes the options out of `item.attrs`, so the item that `generate` emits no longer carries
  // them. It also has to precede the layout, which depends on `attrs.format`.
  const QuarnelAttrs attrs = extract_attributes_common(item.attrs, item.span(), /*is_var=*/true);
  const std::optional<TokenSlice> lifetime = checked_lifetime(item.generics);
  check_struct_with_fields(item);
  const Layout layout = lay_out_fields(item.fields, attrs.format);
  return generate({item.ident, companion}, item, layout, lifetime, attrs);
}

}  // namespace quarnel
