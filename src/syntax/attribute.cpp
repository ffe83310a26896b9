#include "syntax/attribute.h"

#include "syntax/ident.h"

namespace quarnel {
namespace {

/// Unlike other paths, it has no generic arguments and may hold keywords: `#[unsafe(…)]`.
ParsedPath parse_attribute_path(Cursor& input) {
  ParsedPath path;
  path.leading_colon = input.consume_if("::");
  do {
    if (!input.peek(TokenKind::Ident)) input.fail_expecting("identifier");
    path.segments.emplace_back().name = input.next().text();
  } while (input.consume_if("::"));
  return path;
}

ParsedAttribute parse_attribute_body(Cursor body) {
  ParsedAttribute attribute;
  body.look_through();
  attribute.body = body.rest();
  if (std::optional<Cursor> path = body.consume_if(Delimiter::None)) {
    path->look_through();
    attribute.path = parse_attribute_path(*path);
    path->expect_end("`::`");
  } else {
    attribute.path = parse_attribute_path(body);
  }

  if (body.consume_if("=")) {
    if (body.at_end()) body.fail_expecting("an expression");
  } else if (body.peek(TokenKind::Open)) {
    attribute.arguments = body.next().contents();
    body.expect_end("`]`");
  } else {
    body.expect_end("an argument list, `=` or `]`");
  }
  return attribute;
}

}  // namespace

std::vector<ParsedAttribute> parse_outer_attributes(Cursor& input) {
  std::vector<ParsedAttribute> attributes;
  for (Cursor start = input; input.consume_if("#"); start = input) {
    attributes.push_back(parse_attribute_body(input.expect(Delimiter::Bracket)));
    attributes.back().tokens = input.since(start);
  }
  return attributes;
}

std::optional<IdentListAttribute> IdentListAttribute::parse(const ParsedAttribute& attribute) {
  if (!attribute.arguments) return std::nullopt;
  IdentListAttribute list;
  for (Cursor input(attribute.arguments->unwrapped()); !input.at_end();) {
    if (!peek_ident(input)) return std::nullopt;
    list.idents.emplace_back(input.next());
    if (!input.at_end() && !input.consume_if(",")) return std::nullopt;
  }
  return list;
}

}  // namespace quarnel
