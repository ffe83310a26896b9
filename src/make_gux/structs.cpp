/*
 * Builds the fixed-size companion of a struct, the conversions both ways and the trait impls. One
 * `FieldInfo` list feeds the declaration and both sets of initialisers, which keeps them in step.
 * The finished companion is then parsed again as an item, so that `gux::derive_impl` can write its
 * validator.
 */
#include "make_gux/structs.h"

#include "gux.h"
#include "make_gux/traits.h"
#include "syntax/error.h"
#include "tokens/quote.h"

namespace quarnel {
namespace {

// `Ord` is missing from the derives because `ord_impls` supplies the ordering, using the restored
// original value.
TokenStream gux_companion(TypeNames types, const ParsedItem& item,
                          const std::vector<FieldInfo>& fields) {
  const std::string doc = "[`GUX`](quarnel::gux::GUX) type for [`" + types.name.text() + "`]";
  return companion_struct(item, types.companion, quote("#[derive(Copy, Clone, PartialEq, Eq)]"),
                          doc, gux::make_gux_fields(fields));
}

// Converts through the field's type in the annotated struct, which is the side that implements
// `AsGUX`.
TokenStream to_unaligned_init(const FieldInfo& info) {
  return quote("$setter <$ty as quarnel::gux::AsGUX>::to_unaligned(self.$field)",
               {{"setter", info.setter()}, {"ty", info.field.ty.tokens}, {"field", info.accessor}});
}

TokenStream struct_conversions(TypeNames types, const ParsedItem& item,
                               const std::vector<FieldInfo>& fields) {
  const std::vector<TokenStream> to_inits = quote_each(fields, to_unaligned_init);
  // The quoted name has to match the parameter of `from_unaligned` in the template below.
  const std::vector<TokenStream> from_inits = gux::from_unaligned_inits(fields, quote("unaligned"));
  return quote(R"(
    impl quarnel::gux::AsGUX for $name {
        type GUX = $companion;
        fn to_unaligned(self) -> Self::GUX {
            $companion $to_inits
        }
        fn from_unaligned(unaligned: Self::GUX) -> Self {
            Self $from_inits
        }
    }
  )",
               {{"name", types.name},
                {"companion", types.companion},
                {"to_inits", wrap_field_inits(to_inits, item.fields)},
                {"from_inits", wrap_field_inits(from_inits, item.fields)}});
}

}  // namespace

TokenStream make_gux_struct_impl(TypeNames types, const ParsedItem& item,
                                 const QuarnelAttrs& attrs) {
  if (item.fields.list.empty()) {
    // Returned and not thrown, so the driver still emits the struct beside the error.
    return MacroError{item.span(), "#[make_gux] must be applied to a non-empty struct"}
        .to_compile_error_tokens();
  }
  const std::vector<FieldInfo> fields = FieldInfo::make_list(item.fields);
  // Kept because it is used twice: emitted as the declaration, and parsed as input of the derive,
  // which therefore validates the GUX forms and not the original field types.
  const TokenStream companion = gux_companion(types, item, fields);
  return concat({
      struct_conversions(types, item, fields),
      companion,
      gux::derive_impl(parse_generated_item(companion)),
      attrs.skip_ord ? TokenStream() : ord_impls(types, restore_from_unaligned),
      attrs.hash ? gux_hash_impl(types.companion) : TokenStream(),
  });
}

}  // namespace quarnel
