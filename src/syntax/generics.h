#pragma once

#include <vector>

#include "syntax/cursor.h"

namespace quarnel {

struct GenericParameter {
  enum class Kind { Lifetime, Type, Const };

  Kind kind = Kind::Type;
  /// The lifetime or the identifier alone, without the parameter's attributes.
  TokenSlice name;
  /// True for a colon with nothing behind it, too.
  bool has_bounds = false;
};

struct ParsedGenerics {
  /// From `<` to `>`, or none. A `where` clause is not included.
  TokenSlice tokens;
  std::vector<GenericParameter> parameters;
};

/// A parameter list in angle brackets, if one starts here.
ParsedGenerics parse_generics(Cursor& input);

/// Consumes a `for<'a, …>`.
bool consume_binder(Cursor& input);

/// Consumes a `where` clause, which ends before a `{`, a `;` or the end of the input.
bool consume_where_clause(Cursor& input);

}  // namespace quarnel
