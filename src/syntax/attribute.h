#pragma once

#include <optional>
#include <vector>

#include "syntax/cursor.h"
#include "syntax/type.h"

namespace quarnel {

/// An outer attribute. A doc comment is one too.
struct ParsedAttribute {
  /// From `#` to `]`, and what stands between the brackets.
  TokenSlice tokens;
  TokenSlice body;

  ParsedPath path;
  /// What the list after the path holds, whatever its delimiters. Absent when the path stands alone
  /// or is followed by `=` and a value.
  std::optional<TokenSlice> arguments;

  Span span() const { return tokens.span(); }
};

std::vector<ParsedAttribute> parse_outer_attributes(Cursor& input);

/// Identifiers separated by commas, with an optional comma after the last.
struct IdentListAttribute {
  std::vector<Ident> idents;

  /// Gives nothing if the attribute has no argument list, or one of another shape.
  static std::optional<IdentListAttribute> parse(const ParsedAttribute& attribute);
};

}  // namespace quarnel
