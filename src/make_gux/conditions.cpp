/*
 * Reduces the attributes of a variant to the conditions under which it is compiled. Each body goes
 * through `conditions_in`, which keeps a `cfg` whole, recurses into a `cfg_attr` and drops the
 * rest.
 */
#include "make_gux/conditions.h"

#include "tokens/quote.h"

namespace quarnel {
namespace {

/// Consumes one element of a list, and its comma.
TokenSlice consume_element(Cursor& list) {
  const Cursor start = list;
  while (!list.at_end() && !list.peek(",")) list.next();
  const TokenSlice element = list.since(start);
  // Taking the comma makes progress even on an empty element, so loops over a list end.
  list.consume_if(",");
  return element;
}

/// The conditions in the attribute body that `input` starts with, as a body again, or nothing.
TokenStream conditions_in(Cursor input) {
  const Cursor::Nested nested(input);
  // A body that came through another macro may sit in an invisible group.
  if (input.peek(Delimiter::None)) input = *input.consume_fragment();
  const Cursor start = input;
  const bool is_cfg = input.consume_any({"cfg", "r#cfg"});
  if (!is_cfg && !input.consume_any({"cfg_attr", "r#cfg_attr"})) return {};
  std::optional<Cursor> list = input.consume_if(Delimiter::Parenthesis);
  if (!list) return {};
  if (is_cfg) return TokenStream(input.since(start));

  const TokenSlice predicate = consume_element(*list);
  std::vector<TokenStream> conditions;
  // The recursive call works on a copy of the cursor, so the loop step still has to skip the
  // element.
  for (; !list->at_end(); consume_element(*list)) {
    TokenStream condition = conditions_in(*list);
    if (!condition.empty()) conditions.push_back(std::move(condition));
  }
  if (conditions.empty()) return {};
  // `cfg_attr(unix, inline, cfg(test))` becomes `cfg_attr(unix, cfg(test))`.
  return quote("cfg_attr($predicate, $conditions)",
               {{"predicate", predicate}, {"conditions", join(conditions, ",")}});
}

}  // namespace

TokenStream cfg_conditions(const std::vector<ParsedAttribute>& attrs) {
  TokenStream out;
  for (const ParsedAttribute& attribute : attrs) {
    const TokenStream condition = conditions_in(Cursor(attribute.body));
    if (!condition.empty()) out.append(quote("#[$condition]", {{"condition", condition}}));
  }
  return out;
}

}  // namespace quarnel
