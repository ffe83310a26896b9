/*
 * Holds the templates by which a fixed-size companion is restored, hashed and tied to its map
 * types.
 */
#include "make_gux/traits.h"

#include "tokens/quote.h"

namespace quarnel {

// The `*` copies the companion out of the reference, which works because struct and enum
// companions both derive `Copy`.
TokenStream restore_from_unaligned(TypeNames types, TokenSlice reference) {
  return quote("<$name as quarnel::gux::AsGUX>::from_unaligned(*$reference)",
               {{"name", types.name}, {"reference", reference}});
}

// `slice_as_bytes` takes a slice, so the value is copied into an array of one.
TokenStream gux_hash_impl(const Ident& companion) {
  return hash_impl(companion, quote("<$companion as quarnel::gux::GUX>::slice_as_bytes(&[*self])",
                                    {{"companion", companion}}));
}

TokenStream gux_map_impl(TypeNames types) {
  return quote(R"(
    impl<'a> quarnel::maps::KethMapKV<'a> for $name {
        type Container = quarnel::Quarnel<'a, $name>;
        type Slice = quarnel::KethSlice<$name>;
        type GetType = $companion;
        type OwnedType = $name;
    }
  )",
               {{"name", types.name}, {"companion", types.companion}});
}

}  // namespace quarnel
