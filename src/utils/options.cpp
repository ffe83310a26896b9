/*
 * Reads the `quarnel::` attributes of an item or a field into settings. All of them are first
 * moved out of the caller's list into a local one, from which each known kind is then taken in
 * turn, so whatever remains at the end is unknown. The order of these steps decides which error is
 * reported when there are several.
 */
#include "utils/options.h"

#include <utility>

#include "syntax/error.h"
#include "tokens/printer.h"

namespace quarnel {
namespace {

using Attributes = std::vector<ParsedAttribute>;

/// Moves out the option attributes of one kind, or of every kind, and keeps both lists in order.
Attributes extract_quarnel_attributes(Attributes& attrs,
                                      std::optional<std::string_view> kind = {}) {
  Attributes taken;
  // The exchange empties `attrs` before the loop, which then puts back the attributes that do not
  // match. Pushing into the list being iterated would invalidate the iteration.
  for (ParsedAttribute& attribute : std::exchange(attrs, {})) {
    const std::vector<PathSegment>& path = attribute.path.segments;
    // Exactly two segments are needed: `quarnel::derive` matches, while `derive` and
    // `quarnel::a::b` stay with the caller.
    const bool matches =
        path.size() == 2 && path[0].name == "quarnel" && (!kind || path[1].name == *kind);
    (matches ? taken : attrs).push_back(std::move(attribute));
  }
  return taken;
}

MacroError malformed_list(const ParsedAttribute& attribute, std::string_view kind) {
  return {attribute.span(), "#[quarnel::" + std::string(kind) +
                                "(..)] takes in a comma separated list of identifiers"};
}

/// The identifiers of all the attributes of one kind. The last malformed one is the error.
std::vector<Ident> extract_parenthetical_quarnel_attrs(Attributes& options, std::string_view kind) {
  std::vector<Ident> idents;
  std::optional<MacroError> error;
  for (const ParsedAttribute& attribute : extract_quarnel_attributes(options, kind)) {
    if (const std::optional<IdentListAttribute> list = IdentListAttribute::parse(attribute)) {
      for (const Ident& ident : list->idents) idents.push_back(ident);
    } else {
      error = malformed_list(attribute, kind);
    }
  }
  // Throwing after the loop lets a later malformed attribute replace the error of an earlier one.
  // Without errors, `derive(Debug)` and `derive(Hash)` simply add up.
  if (error) throw MacroError(*error);
  return idents;
}

/// The arguments of the one attribute of a kind. The last malformed or surplus one is the error.
std::optional<TokenSlice> extract_single_tt_attr(Attributes& options, std::string_view kind) {
  std::optional<TokenSlice> tokens;
  std::optional<MacroError> error;
  for (const ParsedAttribute& attribute : extract_quarnel_attributes(options, kind)) {
    // Once one attribute has supplied arguments, any further one is surplus, even if malformed. A
    // malformed one ahead of it does not take the slot, so `format` followed by `format(F)` is
    // reported as malformed.
    if (tokens) {
      error = {attribute.span(),
               "Can only specify a single VarQuarnelFormat via #[quarnel::format(..)]"};
    } else if (attribute.arguments) {
      // Empty parentheses count as arguments, so `format()` yields an empty slice and not the
      // absence of a format.
      tokens = attribute.arguments;
    } else {
      error = malformed_list(attribute, kind);
    }
  }
  if (error) throw MacroError(*error);
  return tokens;
}

std::string macro_name(bool is_var) { return is_var ? "#[make_vargux]" : "#[make_gux]"; }

MacroError unknown_option(const char* kind, TokenSlice option, bool is_var) {
  return {option.span(), "Found unknown derive attribute for " + macro_name(is_var) +
                             ": #[quarnel::" + kind + "(" + to_string(option) + ")]"};
}

// Returns a reference for the caller to set, so naming a trait twice does no harm. `Serialize` and
// `Deserialize` are accepted here for both macros; `extract_attributes_common` rejects them for
// `make_gux` with a message of its own.
bool& derive_flag(QuarnelAttrs& settings, const Ident& trait, bool is_var) {
  if (trait == "Serialize") return settings.serialize;
  if (trait == "Deserialize") return settings.deserialize;
  if (trait == "Debug") return settings.debug;
  if (trait == "Hash") return settings.hash;
  throw unknown_option("derive", trait, is_var);
}

bool& skip_flag(QuarnelAttrs& settings, const Ident& trait, bool is_var) {
  if (trait == "KethMapKV") return settings.skip_kv;
  if (trait == "Ord") return settings.skip_ord;
  // For `make_gux` these two names fall through to the unknown option error.
  if (trait == "ToOwned" && is_var) return settings.skip_toowned;
  if (trait == "From" && is_var) return settings.skip_from;
  throw unknown_option("skip_derive", trait, is_var);
}

}  // namespace

QuarnelAttrs extract_attributes_common(Attributes& attrs, Span span, bool is_var) {
  Attributes options = extract_quarnel_attributes(attrs);
  const std::vector<Ident> derives = extract_parenthetical_quarnel_attrs(options, "derive");
  const std::vector<Ident> skips = extract_parenthetical_quarnel_attrs(options, "skip_derive");
  const std::optional<TokenSlice> format = extract_single_tt_attr(options, "format");
  // Leftovers are checked before the words inside the lists, so an unknown attribute is reported
  // ahead of an unknown trait in `derive`.
  if (!options.empty()) {
    throw MacroError{options.front().span(),
                     "Found unknown or duplicate attribute for " + macro_name(is_var)};
  }

  QuarnelAttrs settings;
  for (const Ident& trait : derives) derive_flag(settings, trait, is_var) = true;
  for (const Ident& trait : skips) skip_flag(settings, trait, is_var) = true;
  if (format) {
    // `make_gux` has its `format` attribute parsed like any other and refused only here, after the
    // trait names, so the message can quote its arguments.
    if (!is_var) throw unknown_option("format", *format, is_var);
    settings.format.emplace(*format);
  }
  if ((settings.serialize || settings.deserialize) && !is_var) {
    throw MacroError{span,
                     "#[make_gux] does not support #[quarnel::derive(Serialize, Deserialize)]"};
  }
  return settings;
}

std::optional<Ident> extract_field_attributes(Attributes& attrs) {
  Attributes options = extract_quarnel_attributes(attrs);
  const std::vector<Ident> types = extract_parenthetical_quarnel_attrs(options, "vargux");
  // Identifiers are counted, not attributes: `vargux(B, C)` fails just like `vargux(B)` with
  // `vargux(C)`, at `C` both times. `vargux()` counts as none, so the field ends up without a
  // named type.
  if (types.size() > 1) {
    throw MacroError{types[1].span(), "Found multiple #[quarnel::vargux()] on one field"};
  }
  if (!options.empty()) {
    throw MacroError{
        options.front().span(),
        "Found unusable #[quarnel::] attrs on field, only #[quarnel::vargux()] supported"};
  }
  if (types.empty()) return std::nullopt;
  return types.front();
}

}  // namespace quarnel
