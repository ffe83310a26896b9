/*
 * Turns parsed fields into the token pieces that generators paste: accessors, getter names,
 * initialiser prefixes and the group around a field list. A `FieldInfo` refers to its parsed field
 * instead of owning it, so the parsed item must outlive the list.
 */
#include "utils/fields.h"

#include "tokens/panic.h"
#include "tokens/printer.h"
#include "tokens/quote.h"

namespace quarnel {

FieldInfo FieldInfo::new_for_field(const ParsedField& field, std::size_t index) {
  // The position is an unsuffixed literal because Rust accepts `self.0` but not `self.0usize`.
  return {field.ident ? TokenStream(*field.ident) : Literal::usize_unsuffixed(index), field, index};
}

std::vector<FieldInfo> FieldInfo::make_list(const ParsedFields& fields) {
  return make_list(fields, fields.list.size());
}

std::vector<FieldInfo> FieldInfo::make_list(const ParsedFields& fields, std::size_t count) {
  std::vector<FieldInfo> list;
  list.reserve(count);
  // `count` is not compared with the length of the list, so the caller must keep it within bounds.
  for (std::size_t i = 0; i < count; ++i) list.push_back(new_for_field(fields.list[i], i));
  return list;
}

TokenStream FieldInfo::getter() const {
  // A bare number cannot name a method, so the tuple field at index 2 gets `field_2`.
  return field.ident ? accessor : TokenStream(suffixed_ident("field", index, field.span()));
}

TokenStream FieldInfo::setter() const {
  return field.ident ? quote("$name:", {{"name", accessor}}) : TokenStream();
}

std::string FieldInfo::getter_doc_name() const {
  if (field.ident) return "the unsized `" + field.ident->text() + "` field";
  return "tuple struct field #" + std::to_string(index);
}

std::string to_debug_string(const FieldInfo& info) {
  return "FieldInfo { accessor: " + to_string(info.accessor) +
         ", field: " + to_string(info.field.to_tokens()) +
         ", index: " + std::to_string(info.index) + " }";
}

Ident suffixed_ident(std::string_view stem, std::size_t number, Span span) {
  return {std::string(stem) + "_" + std::to_string(number), span};
}

TokenStream wrap_field_inits(const std::vector<TokenStream>& inits, const ParsedFields& fields) {
  // A unit struct has no delimiters to wrap anything in, so reaching this point with one is a
  // broken precondition, not a user error.
  if (fields.form == ParsedFields::Form::Unit) {
    throw Panic{"internal error: entered unreachable code: "
                "#[make_(var)gux] should have already checked that there are fields"};
  }
  // For the named form the entries must already start with what `setter` returns: `a: u8` and `b:
  // u8` become `{ a: u8, b: u8 }`, while a tuple struct gets `(u8, u8)`.
  return quote(fields.form == ParsedFields::Form::Named ? "{ $inits }" : "($inits)",
               {{"inits", join(inits, ",")}});
}

TokenStream semi_for(const ParsedFields& fields) {
  return fields.form == ParsedFields::Form::Tuple ? quote(";") : TokenStream();
}

}  // namespace quarnel
