/*
 * Picks the names of items declared inside generated functions, away from names that the user's
 * types use or might use. The constructor scans the field types and the extra tokens, then fixes a
 * single suffix, empty when nothing can clash. Code that declares an item and code that refers to
 * it must therefore use names from equal objects.
 */
#include "utils/local_names.h"

#include "tokens/quote.h"
#include "utils/fields.h"

namespace quarnel {
namespace {

bool is_numbered(std::string_view name, std::string_view prefix) {
  // Without the length check a bare `SIZE_` would match, since no character after it could fail
  // the digit test.
  return name.starts_with(prefix) && name.size() > prefix.size() &&
         name.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos;
}

bool is_local_name(std::string_view name) {
  return name == "ZERO" || name == "SIZE" || name == "FatPtr" || is_numbered(name, "SIZE_") ||
         is_numbered(name, "OFFSET_");
}

bool may_mention_local_name(TokenSlice tokens) {
  std::string_view previous;
  for (const Token& token : tokens) {
    const std::string_view text = tokens.text_of(token);
    // A macro call shows as `!` followed by an opening delimiter, as in `[u8; len!()]`. A false
    // match only makes the names longer.
    const bool calls_macro = previous == "!" && token.kind == TokenKind::Open;
    if (calls_macro || is_local_name(unraw(text))) return true;
    previous = text;
  }
  return false;
}

/// A suffix that no token ends with. It is arbitrary, because a macro's expansion cannot be seen
/// from here, and has only capitals and digits, which suit the names of constants and types alike.
std::string unused_suffix(TokenSlice tokens) {
  std::string suffix = "QUARNEL7F3A9C";
  // A token that does not end with the current suffix cannot end with its doubled form, so a
  // single pass over the tokens is enough.
  for (const Token& token : tokens) {
    while (tokens.text_of(token).ends_with(suffix)) suffix += suffix;
  }
  return suffix;
}

}  // namespace

LocalNames::LocalNames(const ParsedItem& item, TokenSlice other_types) {
  bool captures = may_mention_local_name(other_types);
  for (const ParsedField& field : item.fields.list) {
    captures = captures || may_mention_local_name(field.ty.tokens);
  }
  // The search covers the whole item as well as the pasted types, so the suffixed names differ
  // from every token in them.
  if (captures) suffix_ = unused_suffix(concat({item.to_tokens(), other_types}));
}

Ident LocalNames::zero() const { return {"ZERO" + suffix_, Span::call_site()}; }

Ident LocalNames::size() const { return {"SIZE" + suffix_, Span::call_site()}; }

Ident LocalNames::fat_ptr() const { return {"FatPtr" + suffix_, Span::call_site()}; }

Ident LocalNames::field_size(std::size_t position, Span span) const {
  return {suffixed_ident("SIZE", position, span).text() + suffix_, span};
}

Ident LocalNames::field_end(std::size_t position, Span span) const {
  return {suffixed_ident("OFFSET", position, span).text() + suffix_, span};
}

}  // namespace quarnel
