/*
 * Fills quoted Rust templates for the companion struct and the traits it implements. The functions
 * share no state, so they can be called in any order. What differs between the two families of
 * companion comes in through arguments: a `Restore` callback, which is handed the tokens `self` or
 * `other`, or a `bytes` expression.
 */
#include "utils/companion.h"

#include "tokens/quote.h"
#include "utils/fields.h"
#include "utils/repr.h"

namespace quarnel {

TokenStream companion_struct(const ParsedItem& item, const Ident& companion, TokenSlice derives,
                             std::string_view doc, const std::vector<TokenStream>& fields) {
  // A unit struct must be turned away earlier, because `wrap_field_inits` throws a `Panic` for it.
  // `$semi` is filled for the tuple form alone: `struct X(u8);` needs it, `struct X { a: u8 }`
  // does not.
  return quote(R"(
    #[repr($repr)]
    $derives
    #[doc = $doc]
    #[allow(missing_docs)]
    $vis struct $companion $fields $semi
  )",
               {{"repr", repr_for(item.fields)},
                {"derives", derives},
                {"doc", Literal::string(doc)},
                {"vis", item.vis},
                {"companion", companion},
                {"fields", wrap_field_inits(fields, item.fields)},
                {"semi", semi_for(item.fields)}});
}

TokenStream ord_impls(TypeNames types, Restore restore) {
  // `partial_cmp` wraps `cmp`, so the two orders agree. The qualified call reaches the trait's
  // `cmp` even if the type has a method of that name.
  return quote(R"(
    impl core::cmp::PartialOrd for $companion {
        fn partial_cmp(&self, other: &Self) -> Option<core::cmp::Ordering> {
            Some(self.cmp(other))
        }
    }

    impl core::cmp::Ord for $companion {
        fn cmp(&self, other: &Self) -> core::cmp::Ordering {
            let this = $restore_self;
            let other = $restore_other;
            <$name as core::cmp::Ord>::cmp(&this, &other)
        }
    }
  )",
               {{"name", types.name},
                {"companion", types.companion},
                {"restore_self", restore(types, quote("self"))},
                {"restore_other", restore(types, quote("other"))}});
}

TokenStream debug_impl(TypeNames types, Restore restore) {
  return quote(R"(
    impl core::fmt::Debug for $companion {
        fn fmt(&self, f: &mut core::fmt::Formatter) -> core::fmt::Result {
            let this = $restore_self;
            <$name as core::fmt::Debug>::fmt(&this, f)
        }
    }
  )",
               {{"name", types.name},
                {"companion", types.companion},
                {"restore_self", restore(types, quote("self"))}});
}

TokenStream hash_impl(const Ident& companion, TokenSlice bytes) {
  // `$bytes` lands inside the body of `hash`, so it may use `self`, and it must be a byte slice to
  // suit `Hasher::write`.
  return quote(R"(
    #[expect(clippy::derive_hash_xor_eq)]
    impl core::hash::Hash for $companion {
        fn hash<H>(&self, state: &mut H) where H: core::hash::Hasher {
            state.write($bytes);
        }
    }
  )",
               {{"companion", companion}, {"bytes", bytes}});
}

}  // namespace quarnel
