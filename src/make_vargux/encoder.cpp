/*
 * Generates the encoder that writes an annotated struct straight into the byte form of its
 * companion. The length is the sum of the sized fields' sizes and the tail's length. The write
 * copies the sized fields one after another at running offsets and leaves the rest of the buffer
 * to the tail. Both methods must count the same bytes, which the generated code asserts in debug
 * builds.
 */
#include "make_vargux/encoder.h"

#include "tokens/quote.h"
#include "utils/offsets.h"

namespace quarnel {
namespace {

// Each term ends in `+`, so the tail's length must follow to complete the sum. Without sized
// fields the tail's length stands alone.
TokenStream length_term(const FieldInfo& info) {
  return quote("::core::mem::size_of::<$gux>() +", {{"gux", gux_form(info)}});
}

// Copies one field into its range. The value goes through an array of one because `slice_as_bytes`
// takes a slice, and `copy_from_slice` panics unless both sides have the same length. As `self` is
// borrowed here, passing the field by value needs a `Copy` type.
TokenStream copy_field(const FieldInfo& info, const Ident& start, const Ident& size) {
  return quote(
      R"(
    #[expect(clippy::indexing_slicing)]
    let out = &mut dst[$start..$start + $size];
    let unaligned = quarnel::gux::AsGUX::to_unaligned(self.$field);
    let unaligned_slice = &[unaligned];
    let src = <$gux as quarnel::gux::GUX>::slice_as_bytes(unaligned_slice);
    out.copy_from_slice(src);
  )",
      {{"start", start}, {"size", size}, {"field", info.accessor}, {"gux", gux_form(info)}});
}

}  // namespace

TokenStream make_encode_impl(const Layout& layout, TypeNames types,
                             std::optional<TokenSlice> lifetime, const LocalNames& names) {
  const TokenStream generics =
      lifetime ? quote("<$lifetime>", {{"lifetime", *lifetime}}) : TokenStream();
  // True here, as the fields still have their annotated types, whereas the validators pass false
  // for fields that are GUX types already.
  const OffsetChain copies =
      generate_per_field_offsets(layout.sized, /*fields_are_asgux=*/true, names, copy_field);
  // The second impl lets a reference be encoded like the struct: its `&self` is a reference to a
  // reference, hence the double dereference. In the first, the tail's slice is called `out`, the
  // name given to `encode_write` below.
  return quote(R"(
    unsafe impl $generics quarnel::gux::EncodeAsVarGUX<$companion> for $name $generics {
        fn encode_var_gux_as_slices<R>(&self, cb: impl FnOnce(&[&[u8]]) -> R) -> R {
            unreachable!("other two methods implemented")
        }
        fn encode_var_gux_len(&self) -> usize {
            $sized_lengths $tail_length
        }
        fn encode_var_gux_write(&self, mut dst: &mut [u8]) {
            debug_assert_eq!(self.encode_var_gux_len(), dst.len());
            $copy_sized_fields
            #[expect(clippy::indexing_slicing)]
            let out = &mut dst[$last_offset..];
            $write_tail
        }
    }

    unsafe impl $generics quarnel::gux::EncodeAsVarGUX<$companion> for &'_ $name $generics {
        fn encode_var_gux_as_slices<R>(&self, cb: impl FnOnce(&[&[u8]]) -> R) -> R {
            unreachable!("other two methods implemented")
        }
        fn encode_var_gux_len(&self) -> usize {
            (**self).encode_var_gux_len()
        }
        fn encode_var_gux_write(&self, mut dst: &mut [u8]) {
            (**self).encode_var_gux_write(dst)
        }
    }
  )",
               {{"generics", generics},
                {"name", types.name},
                {"companion", types.companion},
                {"sized_lengths", join(quote_each(layout.sized, length_term))},
                {"tail_length", layout.unsized.encode_len()},
                {"copy_sized_fields", copies.code},
                {"last_offset", copies.last_offset},
                {"write_tail", layout.unsized.encode_write(quote("out"))}});
}

}  // namespace quarnel
