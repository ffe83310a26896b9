/*
 * Parses the generic parameters of an item, the `for<…>` binders and the `where` clauses, all on
 * the caller's cursor. Binders go through the same list parser as parameters, and types, bounds
 * and defaults are handed to the type grammar. Only parameter lists leave a result; the other two
 * are just consumed.
 */
#include "syntax/generics.h"

#include "syntax/attribute.h"
#include "syntax/ident.h"
#include "syntax/type.h"

namespace quarnel {
namespace {

GenericParameter parse_generic_parameter(Cursor& input) {
  parse_outer_attributes(input);
  GenericParameter parameter;
  if (const std::optional<TokenSlice> lifetime = input.consume_lifetime()) {
    parameter = {GenericParameter::Kind::Lifetime, *lifetime};
  } else {
    if (input.consume_if("const")) parameter.kind = GenericParameter::Kind::Const;
    // Starts behind `const`, so that `const N: usize` is named `N`.
    const Cursor start = input;
    parse_name(input);
    parameter.name = input.since(start);
  }

  if (parameter.kind == GenericParameter::Kind::Const) {
    input.expect(":");
    parse_type(input);
  } else if (input.consume_if(":")) {
    parameter.has_bounds = true;
    parse_bounds(input);
  }
  if (parameter.kind != GenericParameter::Kind::Lifetime && input.consume_if("=")) {
    parse_generic_argument(input);
  }
  return parameter;
}

void parse_where_predicate(Cursor& input) {
  if (!input.consume_lifetime()) {
    consume_binder(input);
    parse_type(input);
  }
  input.expect(":");
  parse_bounds(input);
}

}  // namespace

ParsedGenerics parse_generics(Cursor& input) {
  const Cursor start = input;
  ParsedGenerics generics;
  if (!input.consume_if("<")) return generics;
  while (!input.consume_if(">")) {
    generics.parameters.push_back(parse_generic_parameter(input));
    input.expect_comma_or_closing_angle();
  }
  generics.tokens = input.since(start);
  return generics;
}

bool consume_binder(Cursor& input) {
  if (!input.consume_if("for")) return false;
  // `parse_generics` accepts a missing list, so a `for` without one has to be refused here.
  if (!input.peek("<")) input.fail_expecting("`<`");
  parse_generics(input);
  return true;
}

bool consume_where_clause(Cursor& input) {
  if (!input.consume_if("where")) return false;
  // Tested before each predicate, which allows an empty clause and a trailing comma.
  while (!input.at_end() && !input.peek(Delimiter::Brace) && !input.peek(";")) {
    parse_where_predicate(input);
    if (!input.consume_if(",")) break;
  }
  return true;
}

}  // namespace quarnel
