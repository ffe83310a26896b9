/*
 * Generates the Rust `GUX` implementation of a type and the per-field pieces from which the
 * attribute macros build companions. `derive_impl` checks the item, has one validator chained per
 * field at running offsets, and wraps that chain in a loop over chunks of the type's size. The
 * `make_` macros reach the same code by parsing the companion they have just generated.
 */
#include "gux.h"

#include "tokens/quote.h"
#include "utils/repr.h"

namespace quarnel::gux {
namespace {

// Reads with `get`, so a slice too short for the field gives a parse error where indexing would
// panic.
TokenStream validate_field(const FieldInfo& info, const Ident& start, const Ident& size) {
  return quote(R"(
    if let Some(bytes) = bytes_one.get($start..$start + $size) {
        <$ty as quarnel::gux::GUX>::validate_bytes(bytes)?;
    } else {
        return Err(quarnel::gux::GuxError::parse::<Self>());
    }
  )",
               {{"start", start}, {"size", size}, {"ty", info.field.ty.tokens}});
}

}  // namespace

TokenStream derive_impl(const ParsedItem& item) {
  check_derivable(item, "GUX");

  const LocalNames names(item);
  const OffsetChain validators = generate_gux_validators(FieldInfo::make_list(item.fields), names);
  // Size zero is dealt with first, because both the remainder and `chunks_exact` panic on it; such
  // a type accepts just the empty slice. Otherwise a size of 3 splits 6 bytes into two chunks and
  // rejects 7 with a length error.
  return quote(R"(
    unsafe impl quarnel::gux::GUX for $name {
        #[inline]
        fn validate_bytes(bytes_all: &[u8]) -> Result<(), quarnel::gux::GuxError> {
            const $size: usize = ::core::mem::size_of::<$name>();
            if $size == 0 {
                return if bytes_all.is_empty() {
                    Ok(())
                } else {
                    Err(quarnel::gux::GuxError::length::<Self>(bytes_all.len()))
                };
            }
            #[expect(clippy::modulo_one)]
            if bytes_all.len() % $size != 0 {
                return Err(quarnel::gux::GuxError::length::<Self>(bytes_all.len()));
            }
            #[expect(clippy::indexing_slicing)]
            for bytes_one in bytes_all.chunks_exact($size) {
                $validators
                debug_assert_eq!($last_offset, $size);
            }
            Ok(())
        }
    }
  )",
               {{"name", item.ident},
                {"size", names.size()},
                {"validators", validators.code},
                {"last_offset", validators.last_offset}});
}

OffsetChain generate_gux_validators(const std::vector<FieldInfo>& fields, const LocalNames& names) {
  return generate_per_field_offsets(fields, /*fields_are_asgux=*/false, names, validate_field);
}

std::vector<TokenStream> make_gux_fields(const std::vector<FieldInfo>& fields) {
  return quote_each(fields, [](const FieldInfo& info) {
    return concat({info.field.vis, info.setter(), gux_form(info)});
  });
}

// With `companion` as `unaligned`, a field `id` is read by `from_unaligned(unaligned.id)`; the
// method is looked up on the annotated field's type, not on its GUX form.
std::vector<TokenStream> from_unaligned_inits(const std::vector<FieldInfo>& fields,
                                              TokenSlice companion) {
  return quote_each(fields, [companion](const FieldInfo& info) {
    return quote("$setter <$ty as quarnel::gux::AsGUX>::from_unaligned($companion.$field)",
                 {{"setter", info.setter()},
                  {"ty", info.field.ty.tokens},
                  {"companion", companion},
                  {"field", info.accessor}});
  });
}

}  // namespace quarnel::gux
