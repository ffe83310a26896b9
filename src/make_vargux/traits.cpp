#include "make_vargux/traits.h"

#include "tokens/quote.h"

namespace quarnel {
namespace {

TokenStream serde_path() { return quote("quarnel::__quarnel_internal_reexport::serde"); }

TokenStream box_path() { return quote("quarnel::__quarnel_internal_reexport::boxed::Box"); }

TokenStream restore_by_keth_from(TypeNames types, TokenSlice reference) {
  return quote(R"(
    <$name as quarnel::__quarnel_internal_reexport::KethFrom<$companion>>::keth_from($reference)
  )",
               {{"name", types.name}, {"companion", types.companion}, {"reference", reference}});
}

TokenStream eq_impls(const Ident& companion) {
  return quote(R"(
    impl core::cmp::PartialEq for $companion {
        fn eq(&self, other: &Self) -> bool {
            <Self as quarnel::gux::VarGUX>::as_bytes(&self)
                == <Self as quarnel::gux::VarGUX>::as_bytes(&other)
        }
    }

    impl core::cmp::Eq for $companion {}
  )",
               {{"companion", companion}});
}

TokenStream vargux_map_impl(const Ident& companion) {
  return quote(R"(
    impl<'a> quarnel::maps::KethMapKV<'a> for $companion {
        type Container = quarnel::VarQuarnel<'a, $companion>;
        type Slice = quarnel::VarKethSlice<$companion>;
        type GetType = $companion;
        type OwnedType = $box<$companion>;
    }
  )",
               {{"companion", companion}, {"box", box_path()}});
}

TokenStream serialize_impl(TypeNames types) {
  return quote(R"(
    impl $serde::Serialize for $companion {
        fn serialize<S>(&self, serializer: S) -> Result<S::Ok, S::Error>
        where
            S: $serde::Serializer
        {
            if serializer.is_human_readable() {
                let this = $restore_self;
                <$name as $serde::Serialize>::serialize(&this, serializer)
            } else {
                serializer.serialize_bytes(quarnel::gux::VarGUX::as_bytes(self))
            }
        }
    }
  )",
               {{"serde", serde_path()},
                {"name", types.name},
                {"companion", types.companion},
                {"restore_self", restore_by_keth_from(types, quote("self"))}});
}

TokenStream deserialize_impls(TypeNames types) {
  const std::string message =
      "&" + types.companion.text() + " can only deserialize in zero-copy ways";
  return quote(R"(
    impl<'de> $serde::Deserialize<'de> for $box<$companion> {
        fn deserialize<D>(deserializer: D) -> Result<Self, D::Error>
        where
            D: $serde::Deserializer<'de>
        {
            if deserializer.is_human_readable() {
                let this = <$name as $serde::Deserialize>::deserialize(deserializer)?;
                Ok(quarnel::gux::encode_vargux_to_box(&this))
            } else {
                let deserialized = <&$companion>::deserialize(deserializer)?;
                Ok(quarnel::gux::VarGUX::to_boxed(deserialized))
            }
        }
    }

    impl<'a, 'de: 'a> $serde::Deserialize<'de> for &'a $companion {
        fn deserialize<D>(deserializer: D) -> Result<Self, D::Error>
        where
            D: $serde::Deserializer<'de>
        {
            if !deserializer.is_human_readable() {
                let bytes = <&[u8]>::deserialize(deserializer)?;
                <$companion as quarnel::gux::VarGUX>::parse_bytes(bytes)
                    .map_err($serde::de::Error::custom)
            } else {
                Err($serde::de::Error::custom($message))
            }
        }
    }
  )",
               {{"serde", serde_path()},
                {"box", box_path()},
                {"name", types.name},
                {"companion", types.companion},
                {"message", Literal::string(message)}});
}

TokenStream to_owned_impl(const Ident& companion) {
  return quote(R"(
    impl quarnel::__quarnel_internal_reexport::borrow::ToOwned for $companion {
        type Owned = $box<Self>;
        fn to_owned(&self) -> Self::Owned {
            quarnel::gux::encode_vargux_to_box(self)
        }
    }
  )",
               {{"companion", companion}, {"box", box_path()}});
}

TokenStream vargux_hash_impl(const Ident& companion) {
  return hash_impl(companion, quote("<$companion as quarnel::gux::VarGUX>::as_bytes(&self)",
                                    {{"companion", companion}}));
}

}  // namespace

TokenStream getters_impl(const Ident& companion, const UnsizedFields& unsized) {
  const std::optional<TokenStream> getters = unsized.maybe_multi_getters();
  if (!getters) return {};
  return quote("impl $companion { $getters }", {{"companion", companion}, {"getters", *getters}});
}

TokenStream companion_trait_impls(TypeNames types, const QuarnelAttrs& attrs) {
  return concat({
      attrs.skip_ord ? TokenStream() : ord_impls(types, restore_by_keth_from),
      eq_impls(types.companion),
      attrs.skip_kv ? TokenStream() : vargux_map_impl(types.companion),
      attrs.serialize ? serialize_impl(types) : TokenStream(),
      attrs.deserialize ? deserialize_impls(types) : TokenStream(),
      attrs.debug ? debug_impl(types, restore_by_keth_from) : TokenStream(),
      attrs.skip_toowned ? TokenStream() : to_owned_impl(types.companion),
      attrs.hash ? vargux_hash_impl(types.companion) : TokenStream(),
  });
}

}  // namespace quarnel
