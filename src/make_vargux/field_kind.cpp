#include "make_vargux/field_kind.h"

#include <utility>

#include "tokens/printer.h"
#include "tokens/quote.h"

namespace quarnel {
namespace {

using Kind = UnsizedFieldKind;

constexpr const char* PATH_TYPE_IDENTITY_ERROR =
    "Can only automatically detect corresponding VarGUX types for path types that are Cow, "
    "Quarnel, VarQuarnel, Box, String, or Vec";

constexpr const char* PATH_TYPE_GENERICS_ERROR =
    "Can only automatically detect corresponding VarGUX types for path types with at most one "
    "lifetime and at most one generic parameter. VarQuarnelFormat\n"
    "            types are not currently supported";

Detected<Kind> detect_holder(Kind::Variant holder, const ParsedType& held,
                             std::string_view context) {
  const Detected<OwnGUXTy> own = OwnGUXTy::new_(held, context);
  if (const auto* message = std::get_if<std::string>(&own)) return *message;
  return Kind{.variant = holder, .own = std::get<OwnGUXTy>(own)};
}

Detected<Kind> detect_borrowing(std::string_view name, const ParsedType& argument) {
  if (name == "Quarnel") return Kind{.variant = Kind::Quarnel, .ty = &argument};
  if (name == "VarQuarnel") return Kind{.variant = Kind::VarQuarnel, .ty = &argument};
  if (name == "Cow") return detect_holder(Kind::Cow, argument, name);
  if (name == "VarKethCow") return detect_holder(Kind::VarKethCow, argument, name);
  return PATH_TYPE_IDENTITY_ERROR;
}

Detected<Kind> detect_owning(std::string_view name, const ParsedType& argument) {
  if (name == "Vec") return Kind{.variant = Kind::Growable, .own = {OwnGUXTy::Slice, &argument}};
  if (name == "Box") return detect_holder(Kind::Boxed, argument, name);
  return PATH_TYPE_IDENTITY_ERROR;
}

Detected<Kind> detect_generic(const PathSegment& segment) {
  bool has_lifetime = false;
  const ParsedType* type = nullptr;
  for (const GenericArgument& argument : segment.arguments) {
    if (argument.kind == GenericArgument::Kind::Lifetime && !has_lifetime) {
      has_lifetime = true;
    } else if (argument.kind == GenericArgument::Kind::Type && type == nullptr) {
      type = &argument.type;
    } else {
      return PATH_TYPE_GENERICS_ERROR;
    }
  }
  if (type == nullptr) return PATH_TYPE_GENERICS_ERROR;
  return has_lifetime ? detect_borrowing(segment.name, *type) : detect_owning(segment.name, *type);
}

Detected<Kind> detect_path(const ParsedPath& path) {
  if (path.segments.size() != 1) {
    return "Can only automatically detect corresponding VarGUX types for path types with a single "
           "path segment";
  }
  const PathSegment& segment = path.segments.front();
  if (segment.form == PathSegment::Arguments::AngleBracketed) return detect_generic(segment);
  if (segment.form == PathSegment::Arguments::Parenthesized) {
    return "Can only automatically detect corresponding VarGUX types for path types with none or "
           "angle bracketed generics";
  }
  if (segment.name == "String") return Kind{.variant = Kind::Growable, .own = {OwnGUXTy::Str}};
  return PATH_TYPE_IDENTITY_ERROR;
}

}  // namespace

Detected<OwnGUXTy> OwnGUXTy::new_(const ParsedType& ty, std::string_view context) {
  const bool is_path = ty.form == ParsedType::Form::Path;
  if (is_path && ty.path.is_ident("str")) return OwnGUXTy{Str};
  if (ty.form == ParsedType::Form::Slice) return OwnGUXTy{Slice, &ty.element()};
  return "Cannot automatically detect corresponding VarGUX type for " +
         std::string(is_path ? "non-str path" : "non-slice/path") + " type inside a " +
         std::string(context);
}

TokenStream OwnGUXTy::vargux_ty() const {
  return variant == Str ? quote("str") : quote("[$element]", {{"element", element->tokens}});
}

Detected<Kind> UnsizedFieldKind::new_(const ParsedType& ty, std::optional<Ident> custom) {
  if (ty.form == ParsedType::Form::Path) {
    if (custom) return Kind{.variant = Custom, .ty = &ty, .custom = std::move(custom)};
    return detect_path(ty.path);
  }
  if (ty.form == ParsedType::Form::Reference) return detect_holder(Ref, ty.element(), "reference");
  return "Can only automatically detect corresponding VarGUX types for path and reference types";
}

TokenStream UnsizedFieldKind::vargux_ty() const {
  switch (variant) {
    case Quarnel: return quote("quarnel::KethSlice<$element>", {{"element", ty->tokens}});
    case VarQuarnel: return quote("quarnel::VarKethSlice<$element>", {{"element", ty->tokens}});
    case Custom: return TokenStream(*custom);
    default: return own.vargux_ty();
  }
}

TokenStream UnsizedFieldKind::encodeable_ty() const {
  return variant == Custom ? TokenStream(ty->tokens) : vargux_ty();
}

TokenStream UnsizedFieldKind::encodeable_value(TokenSlice value) const {
  return quote(variant == Custom ? "&$value" : "&*$value", {{"value", value}});
}

std::string to_debug_string(const OwnGUXTy& own) {
  return own.variant == OwnGUXTy::Str ? "Str" : "Slice(" + to_string(own.element->tokens) + ")";
}

std::string to_debug_string(const UnsizedFieldKind& kind) {
  constexpr const char* NAMES[] = {"Cow",    "VarKethCow", "Quarnel", "VarQuarnel",
                                   "Custom", "Growable",   "Boxed",   "Ref"};
  std::string payload = kind.ty != nullptr ? to_string(kind.ty->tokens) : to_debug_string(kind.own);
  if (kind.custom) payload += ", " + kind.custom->text();
  return NAMES[kind.variant] + ("(" + payload + ")");
}

}  // namespace quarnel
