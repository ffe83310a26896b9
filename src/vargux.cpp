/*
 * Generates the `VarGUX` implementation of a struct whose last field is unsized. `derive_impl`
 * checks the item, splits the last field from the sized prefix, and combines a size constant with
 * a validating and an unchecked conversion. Both conversions cut the bytes where the prefix ends:
 * the first uses the end of the offset chain, the second the size constant, and a debug assertion
 * compares the two.
 */
#include "vargux.h"

#include "gux.h"
#include "tokens/panic.h"
#include "tokens/quote.h"
#include "utils/repr.h"

namespace quarnel::vargux {
namespace {

TokenSlice last_field_type(const ParsedFields& fields) {
  // `derive_impl` calls `check_derivable` first, which rejects an empty field list with a proper
  // error, so this guards against a wrong call order.
  if (fields.list.empty()) throw Panic{"Already verified that struct is not empty"};
  return fields.list.back().ty.tokens;
}

TokenStream size_term(const FieldInfo& info) {
  // The leading `+` lets the terms follow the literal `0`, so an empty prefix still gives a valid
  // sum.
  return quote("+ ::core::mem::size_of::<$ty>()", {{"ty", info.field.ty.tokens}});
}

TokenStream default_validator(TokenSlice last_ty) {
  return quote("<$last_ty as quarnel::gux::VarGUX>::validate_bytes(last_field_bytes)?;",
               {{"last_ty", last_ty}});
}

TokenStream validate_bytes(const OffsetChain& prefix, const Ident& size_const,
                           TokenSlice last_validator) {
  // `$last_offset` is used above its declaration in `$validators`, which works because Rust items
  // are visible throughout their block. With a prefix of 5 bytes, 4 bytes of input give the parse
  // error, while 5 leave an empty tail for the last validator to judge.
  return quote(R"(
    #[inline]
    fn validate_bytes(bytes_one: &[u8]) -> Result<(), quarnel::gux::GuxError> {
        debug_assert_eq!($last_offset, $size_const);
        let Some(last_field_bytes) = bytes_one.get($last_offset..) else {
            return Err(quarnel::gux::GuxError::parse::<Self>());
        };
        $validators
        $last_validator
        Ok(())
    }
  )",
               {{"last_offset", prefix.last_offset},
                {"size_const", size_const},
                {"validators", prefix.code},
                {"last_validator", last_validator}});
}

TokenStream from_bytes_unchecked(const Ident& size_const, TokenSlice last_ty,
                                 const Ident& fat_ptr) {
  // A pointer to a struct with an unsized tail carries the tail's metadata, not the length of the
  // whole. For 12 bytes with a 5-byte prefix and a `str` tail, the metadata is 7, so the slice
  // pointer starts at byte 0 with length 7 and the cast yields a struct of 5 + 7 bytes. The
  // constant assertions stop compilation when the last field is sized, as its reference is a
  // single word. `get_unchecked` relies on the input being at least as long as the prefix.
  return quote(R"(
    #[inline]
    #[allow(
        clippy::transmute_undefined_repr,
        reason = "This is the only way to do this until ptr metadata stabilizes"
    )]
    unsafe fn from_bytes_unchecked(bytes: &[u8]) -> &Self {
        #[repr(C)]
        struct $fat_ptr { ptr: usize, metadata: usize }
        const {
            assert!(::core::mem::size_of::<$fat_ptr>() == ::core::mem::size_of::<&$last_ty>());
            assert!(::core::mem::align_of::<$fat_ptr>() == ::core::mem::align_of::<&$last_ty>());
        }
        let unsized_bytes = bytes.get_unchecked($size_const..);
        let unsized_ref = <$last_ty as quarnel::gux::VarGUX>::from_bytes_unchecked(unsized_bytes);
        let $fat_ptr { metadata, .. } = ::core::mem::transmute::<&$last_ty, $fat_ptr>(unsized_ref);
        let entire_struct_as_slice: *const [u8] =
            ::core::ptr::slice_from_raw_parts(bytes.as_ptr(), metadata);
        &*(entire_struct_as_slice as *const Self)
    }
  )",
               {{"size_const", size_const}, {"last_ty", last_ty}, {"fat_ptr", fat_ptr}});
}

}  // namespace

TokenStream derive_impl(const ParsedItem& item, const std::optional<TokenStream>& custom_validator,
                        const LocalNames& names) {
  check_derivable(item, "VarGUX");

  const TokenSlice last_ty = last_field_type(item.fields);
  // The subtraction cannot wrap, because `check_derivable` has ensured at least one field.
  const std::vector<FieldInfo> prefix =
      FieldInfo::make_list(item.fields, item.fields.list.size() - 1);
  // The constant sits next to the implementation, so the type's name keeps several derives in one
  // module apart. `unraw` is needed because `r#` cannot stand in the middle of an identifier.
  const Ident size_const("__IMPL_VarGUX_FOR_" + std::string(unraw(item.ident.text())) + "_GUX_SIZE",
                         Span::call_site());
  const TokenStream validate =
      validate_bytes(gux::generate_gux_validators(prefix, names), size_const,
                     custom_validator ? *custom_validator : default_validator(last_ty));
  return quote(R"(
    const $size_const: usize = 0 $size_terms;

    unsafe impl quarnel::gux::VarGUX for $name {
        $validate_bytes
        $from_bytes_unchecked
    }
  )",
               {{"name", item.ident},
                {"size_const", size_const},
                {"size_terms", join(quote_each(prefix, size_term))},
                {"validate_bytes", validate},
                {"from_bytes_unchecked",
                 from_bytes_unchecked(size_const, last_ty, names.fat_ptr())}});
}

}  // namespace quarnel::vargux
