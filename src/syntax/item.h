#pragma once

#include <optional>
#include <vector>

#include "syntax/attribute.h"
#include "syntax/generics.h"
#include "syntax/type.h"

// Every parsed node borrows the tokens it was parsed from. The attributes of an item and of its
// fields may be removed afterwards; spans and printing follow those that remain.

namespace quarnel {

struct ParsedField {
  std::vector<ParsedAttribute> attrs;
  /// All that follows the attributes, and the comma after it if there is one.
  TokenSlice declaration;
  TokenSlice comma;

  TokenSlice vis;
  /// Absent for a tuple field.
  std::optional<Ident> ident;
  ParsedType ty;

  Span span() const;
  /// Without the comma.
  TokenStream to_tokens() const;
};

struct ParsedFields {
  enum class Form { Named, Tuple, Unit };

  Form form = Form::Unit;
  /// The group as written; none for the unit form.
  TokenSlice tokens;
  std::vector<ParsedField> list;
};

struct ParsedVariant {
  std::vector<ParsedAttribute> attrs;
  /// Attributes included.
  TokenSlice tokens;

  Ident ident;
  ParsedFields fields;
  std::optional<TokenSlice> discriminant;

  Span span() const { return tokens.span(); }
};

struct ParsedItem {
  enum class Kind { Struct, Enum, Union };

  std::vector<ParsedAttribute> attrs;
  /// All that follows the attributes.
  TokenSlice definition;

  TokenSlice vis;
  Kind kind;
  Ident ident;
  ParsedGenerics generics;
  /// Of a struct or a union.
  ParsedFields fields;
  /// Of an enum.
  std::vector<ParsedVariant> variants;

  Span span() const;
  TokenStream to_tokens() const;
};

/// The whole of the user's `tokens` as one struct, enum or union. Throws a `MacroError` otherwise.
ParsedItem parse_item(TokenSlice tokens);

/// The same for an item that a generator built from pieces of the user's, which panics on failure.
ParsedItem parse_generated_item(TokenSlice tokens);

}  // namespace quarnel
