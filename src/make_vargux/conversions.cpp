/*
 * Writes the impls that rebuild the annotated struct from a reference to its companion. Sized
 * fields are converted by value, the unsized ones add their own initialisers to the same list, and
 * `From` merely forwards to `KethFrom`, so the two cannot disagree.
 */
#include "make_vargux/conversions.h"

#include "gux.h"
#include "syntax/error.h"
#include "tokens/quote.h"

namespace quarnel {
namespace {

TokenStream keth_from_impl(const Layout& layout, const ParsedFields& fields, TypeNames types,
                           TokenSlice lifetime) {
  // `other` is the parameter name in the template below, and the two must change together.
  std::vector<TokenStream> inits = gux::from_unaligned_inits(layout.sized, quote("other"));
  layout.unsized.push_kf_setters(lifetime, inits);
  return quote(R"(
    impl<$lt> quarnel::__quarnel_internal_reexport::KethFrom<$lt, $companion> for $name<$lt> {
        fn keth_from(other: &$lt $companion) -> Self {
            Self $inits
        }
    }
  )",
               {{"lt", lifetime},
                {"name", types.name},
                {"companion", types.companion},
                {"inits", wrap_field_inits(inits, fields)}});
}

TokenStream from_impl(TypeNames types, TokenSlice lifetime) {
  return quote(R"(
    impl<$lt> From<&$lt $companion> for $name<$lt> {
        fn from(other: &$lt $companion) -> Self {
            <Self as quarnel::__quarnel_internal_reexport::KethFrom<$lt, $companion>>
                ::keth_from(other)
        }
    }
  )",
               {{"lt", lifetime}, {"name", types.name}, {"companion", types.companion}});
}

}  // namespace

TokenStream make_kf_and_from_impl(const Layout& layout, const ParsedItem& item, TypeNames types,
                                  std::optional<TokenSlice> lifetime, bool skip_from) {
  // Tested before the lifetime, so a struct that gets no conversion is not asked for one.
  if (!layout.unsized.has_kf()) return {};
  if (!lifetime) {
    // Returned as tokens, so the driver still emits the item and its companion beside the error.
    return MacroError{item.span(), "Can only generate KethFrom impls for types with lifetimes"}
        .to_compile_error_tokens();
  }
  return concat({
      keth_from_impl(layout, item.fields, types, *lifetime),
      skip_from ? TokenStream() : from_impl(types, *lifetime),
  });
}

}  // namespace quarnel
