#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/item.h"

namespace quarnel {

/// One field of a struct, as the generators see it.
struct FieldInfo {
  /// What names the field after `self.`: its identifier, or its position.
  TokenStream accessor;
  const ParsedField& field;
  /// The position among all the struct's fields.
  std::size_t index;

  static FieldInfo new_for_field(const ParsedField& field, std::size_t index);
  static std::vector<FieldInfo> make_list(const ParsedFields& fields);
  /// Only the first `count` fields.
  static std::vector<FieldInfo> make_list(const ParsedFields& fields, std::size_t count);

  /// The name of the field's getter: its own, or `field_<index>`.
  TokenStream getter() const;
  /// What precedes the field's value or type in a field list: `name:`, or nothing.
  TokenStream setter() const;
  /// The phrase that names the field in its getter's documentation.
  std::string getter_doc_name() const;
};

std::string to_debug_string(const FieldInfo& info);

/// `<stem>_<number>`
Ident suffixed_ident(std::string_view stem, std::size_t number, Span span);

/// Initialisers or declarations as one group, in the braces or parentheses that `fields` has.
TokenStream wrap_field_inits(const std::vector<TokenStream>& inits, const ParsedFields& fields);

/// The semicolon that ends a tuple struct, or nothing.
TokenStream semi_for(const ParsedFields& fields);

}  // namespace quarnel
