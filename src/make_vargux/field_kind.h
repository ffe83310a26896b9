#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "syntax/type.h"

// `new` being a keyword here, the functions that can refuse to make a value are called `new_`.

namespace quarnel {

/// What was detected, or a message that says why the type is not an unsized field's.
template <typename T>
using Detected = std::variant<T, std::string>;

/// The unsized value that a string, vector, box, reference or copy-on-write holder contains.
struct OwnGUXTy {
  enum Variant { Str, Slice };

  Variant variant = Str;
  /// Of a `Slice`.
  const ParsedType* element = nullptr;

  /// `context` names the holder of `ty` in the message.
  static Detected<OwnGUXTy> new_(const ParsedType& ty, std::string_view context);

  TokenStream vargux_ty() const;
};

/// How an unsized field holds its value. It borrows from the field's type.
struct UnsizedFieldKind {
  enum Variant { Cow, VarKethCow, Quarnel, VarQuarnel, Custom, Growable, Boxed, Ref };

  Variant variant;
  /// Of all but `Quarnel`, `VarQuarnel` and `Custom`.
  OwnGUXTy own = {};
  /// The element type of `Quarnel` and `VarQuarnel`, or the field's whole type for `Custom`.
  const ParsedType* ty = nullptr;
  /// Of `Custom`: the type that the field's `quarnel::vargux(…)` names.
  std::optional<Ident> custom = {};

  /// Goes by how the type is spelled. `custom` counts only if the type is a path.
  static Detected<UnsizedFieldKind> new_(const ParsedType& ty, std::optional<Ident> custom);

  /// The type that the field has in the companion's tail.
  TokenStream vargux_ty() const;
  /// The type whose `EncodeAsVarGUX` encodes the field, and a reference to one, given the field.
  TokenStream encodeable_ty() const;
  TokenStream encodeable_value(TokenSlice value) const;
  /// Whether the field can borrow from the companion, through `KethFrom`.
  bool has_kf() const { return variant != Growable && variant != Boxed; }
};

std::string to_debug_string(const OwnGUXTy& own);
std::string to_debug_string(const UnsizedFieldKind& kind);

}  // namespace quarnel
