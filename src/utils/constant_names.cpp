/*
 * Chooses names for generated constants that do not capture names in the user's types. The
 * constructor scans those types once and settles one suffix, which every name built later carries,
 * so names from one object always match each other.
 */
#include "utils/constant_names.h"

#include "tokens/quote.h"
#include "utils/fields.h"

namespace quarnel {
namespace {

bool is_numbered(std::string_view name, std::string_view prefix) {
  // The length check turns away the bare prefix, for which the digit search finds nothing wrong
  // either. `SIZE_12` passes, `SIZE_` and `SIZE_1x` do not.
  return name.starts_with(prefix) && name.size() > prefix.size() &&
         name.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos;
}

bool mentions_constant_name(TokenSlice tokens) {
  for (const Token& token : tokens) {
    const std::string_view name = unraw(tokens.text_of(token));
    if (name == "ZERO" || name == "SIZE") return true;
    if (is_numbered(name, "SIZE_") || is_numbered(name, "OFFSET_")) return true;
  }
  return false;
}

/// A run of underscores that no token ends with.
std::string unused_suffix(TokenSlice tokens) {
  std::string suffix = "_";
  // Doubling never undoes earlier work, because a token that does not end with the short suffix
  // cannot end with the longer one. After `a_` the suffix is `__`, and after a later `b__` it is
  // `____`.
  for (const Token& token : tokens) {
    while (tokens.text_of(token).ends_with(suffix)) suffix += suffix;
  }
  return suffix;
}

}  // namespace

ConstantNames::ConstantNames(const ParsedItem& item, TokenSlice other_types) {
  bool captures = mentions_constant_name(other_types);
  for (const ParsedField& field : item.fields.list) {
    captures = captures || mentions_constant_name(field.ty.tokens);
  }
  // The suffix is checked against the whole item, not just its types. A field `[u8; SIZE]` turns
  // `SIZE_0` into `SIZE_0_` if no token ends with an underscore.
  if (captures) suffix_ = unused_suffix(concat({item.to_tokens(), other_types}));
}

Ident ConstantNames::zero() const { return {"ZERO" + suffix_, Span::call_site()}; }

Ident ConstantNames::size() const { return {"SIZE" + suffix_, Span::call_site()}; }

Ident ConstantNames::field_size(std::size_t position, Span span) const {
  return {suffixed_ident("SIZE", position, span).text() + suffix_, span};
}

Ident ConstantNames::field_end(std::size_t position, Span span) const {
  return {suffixed_ident("OFFSET", position, span).text() + suffix_, span};
}

}  // namespace quarnel
