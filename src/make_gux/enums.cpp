/*
 * Gives a dataless `#[repr(u8)]` enum a one-byte companion whose validator accepts the enum's
 * discriminants and no other byte. After the checks, `accepting_arms` turns the variants into
 * match arms, which `byte_companion` places in the validator. The `transmute` in
 * `enum_conversions` relies on that validator, because a byte without a variant would be an
 * invalid enum value. A `MacroError` is caught at the end of this path, so it replaces the
 * companion code but not the enum itself.
 */
#include "make_gux/enums.h"

#include <cstdint>

#include "make_gux/conditions.h"
#include "make_gux/traits.h"
#include "syntax/error.h"
#include "syntax/literal.h"
#include "tokens/quote.h"
#include "utils/repr.h"

namespace quarnel {
namespace {

// The conversions cast to `u8` and transmute back, which needs an enum of exactly one byte.
void check_enum(const ParsedItem& item) {
  if (!ReprInfo::compute(item.attrs).repr_u8) {
    throw MacroError{item.span(), "#[make_gux] can only be applied to #[repr(u8)] enums"};
  }
  if (item.variants.empty()) {
    throw MacroError{item.span(), "#[make_gux] cannot be applied to empty enums"};
  }
}

// Gives the byte of a variant or throws. An implicit discriminant is refused, as nothing here
// counts on from the variant before.
std::uint8_t checked_discriminant(const ParsedVariant& variant) {
  if (variant.fields.form != ParsedFields::Form::Unit) {
    throw MacroError{variant.span(),
                     "#[make_gux] can only be applied to enums with dataless variants"};
  }
  if (!variant.discriminant) {
    throw MacroError{variant.span(),
                     "#[make_gux] must be applied to enums with explicit discriminants"};
  }
  const std::optional<std::uint64_t> value = get_expr_int(*variant.discriminant);
  if (!value) {
    throw MacroError{variant.discriminant->span(),
                     "#[make_gux] must be applied to enums with explicit integer discriminants"};
  }
  // Must precede the cast, which would turn 256 into 0.
  if (*value > UINT8_MAX) {
    throw MacroError{variant.span(), "#[make_gux] only supports discriminants from 0 to 255"};
  }
  return static_cast<std::uint8_t>(*value);
}

// The empty body lets the validator's loop go on to the next byte. Without conditions the arm
// stands bare.
TokenStream accepting_arm(TokenSlice conditions, TokenSlice pattern) {
  return quote("$conditions $pattern => {}", {{"conditions", conditions}, {"pattern", pattern}});
}

/// Checks the variants and gives the match arms that accept their bytes: one for all that always
/// exist, then one for each that may be compiled out, which is compiled out with it.
TokenStream accepting_arms(const std::vector<ParsedVariant>& variants) {
  // Indexed by byte, so the shared arm lists its values in ascending order, whatever the order of
  // declaration.
  bool always_valid[UINT8_MAX + 1] = {};
  TokenStream conditional_arms;
  for (const ParsedVariant& variant : variants) {
    const std::uint8_t value = checked_discriminant(variant);
    const TokenStream conditions = cfg_conditions(variant.attrs);
    if (conditions.empty()) {
      always_valid[value] = true;
    } else {
      // An attribute can switch off a whole arm but not one alternative of a pattern, so this
      // variant cannot join the shared arm.
      conditional_arms.append(accepting_arm(conditions, Literal::u8_suffixed(value)));
    }
  }

  // For `A = 3`, `B = 1` and a `cfg` variant `C = 7`, the shared arm matches 1 or 3, and a second
  // arm under that `cfg` matches 7.
  std::vector<TokenStream> values;
  // The counter is wider than a byte, since a `uint8_t` never exceeds 255 and the loop would not
  // end.
  for (unsigned value = 0; value <= UINT8_MAX; ++value) {
    if (always_valid[value]) values.push_back(Literal::u8_suffixed(value));
  }
  // When all variants are conditional, a shared arm would have an empty pattern, which Rust
  // rejects.
  if (values.empty()) return conditional_arms;
  return concat({accepting_arm({}, join(values, "|")), conditional_arms});
}

// The derived order compares the stored byte, so companions sort by discriminant. The validator
// checks each byte of the slice by itself, and an empty slice passes.
TokenStream byte_companion(TypeNames types, TokenSlice vis, TokenSlice arms, bool skip_ord) {
  const std::string doc = "[`GUX`](quarnel::gux::GUX) type for " + types.name.text();
  const TokenStream ord = skip_ord ? TokenStream() : quote("#[derive(Ord, PartialOrd)]");
  return quote(R"(
    #[repr(transparent)]
    #[derive(Copy, Clone, PartialEq, Eq)]
    $ord
    #[doc = $doc]
    $vis struct $companion(u8);

    unsafe impl quarnel::gux::GUX for $companion {
        #[inline]
        fn validate_bytes(bytes: &[u8]) -> Result<(), quarnel::gux::GuxError> {
            for byte in bytes {
                match *byte {
                    $arms
                    _ => return Err(quarnel::gux::GuxError::parse::<Self>())
                }
            }
            Ok(())
        }
    }
  )",
               {{"ord", ord},
                {"doc", Literal::string(doc)},
                {"vis", vis},
                {"companion", types.companion},
                {"arms", arms}});
}

// Both directions keep the byte as it is. `new_from_u8` validates before it builds the companion,
// because the tuple constructor accepts whatever byte it is given.
TokenStream enum_conversions(TypeNames types) {
  return quote(R"(
    impl quarnel::gux::AsGUX for $name {
        type GUX = $companion;
        fn to_unaligned(self) -> Self::GUX {
            $companion(self as u8)
        }
        fn from_unaligned(other: Self::GUX) -> Self {
            unsafe { ::core::mem::transmute::<u8, Self>(other.0) }
        }
    }

    impl $name {
        #[doc = r" Attempt to construct the value from its corresponding integer,"]
        #[doc = r" returning `None` if not possible"]
        pub(crate) fn new_from_u8(value: u8) -> Option<Self> {
            if <$companion as quarnel::gux::GUX>::validate_bytes(&[value]).is_ok() {
                Some(quarnel::gux::AsGUX::from_unaligned($companion(value)))
            } else {
                None
            }
        }
    }
  )",
               {{"name", types.name}, {"companion", types.companion}});
}

}  // namespace

TokenStream make_gux_enum_impl(TypeNames types, const ParsedItem& item, const QuarnelAttrs& attrs) {
  return catch_error([&] {
    check_enum(item);
    const TokenStream arms = accepting_arms(item.variants);
    return concat({
        byte_companion(types, item.vis, arms, attrs.skip_ord),
        enum_conversions(types),
        attrs.hash ? gux_hash_impl(types.companion) : TokenStream(),
    });
  });
}

}  // namespace quarnel
