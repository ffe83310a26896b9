/*
 * Reads `repr` attributes and checks on their basis whether an item suits the derives, and picks
 * the `repr` of a companion. Either choice of `repr_for` satisfies the `repr` check in
 * `check_derivable`.
 */
#include "utils/repr.h"

#include "syntax/error.h"
#include "tokens/quote.h"

namespace quarnel {

ReprInfo ReprInfo::compute(const std::vector<ParsedAttribute>& attrs) {
  ReprInfo info;
  for (const ParsedAttribute& attribute : attrs) {
    if (!attribute.path.is_ident("repr")) continue;
    const std::optional<IdentListAttribute> words = IdentListAttribute::parse(attribute);
    if (!words) continue;
    for (const Ident& word : words->idents) {
      // Flags accumulate over all attributes, so `#[repr(C)] #[repr(packed)]` equals `#[repr(C,
      // packed)]`. Words without a flag are ignored.
      info.repr_c |= word == "C" || word == "c";
      info.repr_transparent |= word == "transparent";
      info.repr_packed |= word == "packed";
      info.repr_u8 |= word == "u8";
    }
  }
  return info;
}

TokenStream repr_for(const ParsedFields& fields) {
  // Rust allows `transparent` on a struct with a single field, whereas several fields need `C,
  // packed` to keep their order without padding.
  return quote(fields.list.size() == 1 ? "transparent" : "C, packed");
}

void check_derivable(const ParsedItem& item, std::string_view trait) {
  const auto must_be = [trait](Span span, const char* what) {
    return MacroError{span, "derive(" + std::string(trait) + ") must be applied to " + what};
  };
  // The first failed check wins: `repr`, generics, kind, then fields. An empty enum is thus
  // reported as not being a struct.
  if (!ReprInfo::compute(item.attrs).cpacked_or_transparent()) {
    throw must_be(item.span(), "a #[repr(C, packed)] or #[repr(transparent)] type");
  }
  if (!item.generics.parameters.empty()) {
    throw must_be(item.generics.tokens.span(), "a struct without any generics");
  }
  if (item.kind != ParsedItem::Kind::Struct) throw must_be(item.span(), "a struct");
  if (item.fields.list.empty()) throw must_be(item.span(), "a non-empty struct");
}

}  // namespace quarnel
