/*
 * Parses a struct, enum or union into nodes that borrow its tokens, and prints items and fields
 * back. `parse_whole_item` reads attributes, visibility, keyword, name and generics in that order,
 * then picks the body grammar by the keyword. Parsing a node records slices by comparing the
 * cursor before and after a step. Printing reuses those slices and rebuilds only the field group,
 * so that attributes removed from the nodes vanish from the output.
 */
#include "syntax/item.h"

#include <utility>

#include "syntax/error.h"
#include "syntax/expression.h"
#include "syntax/ident.h"
#include "tokens/panic.h"

namespace quarnel {
namespace {

/// In `pub (u8, u8)` and `pub (crate::Key)` the parentheses are a tuple field's type.
bool is_restriction(Cursor inside) {
  // `crate`, `self` and `super` must stand alone: `(crate)` restricts the visibility, but
  // `(crate::Key)` has tokens left over and is a type.
  return inside.peek("in") || (inside.consume_any({"crate", "self", "super"}) && inside.at_end());
}

TokenSlice parse_visibility(Cursor& input) {
  const Cursor start = input;
  Cursor ahead = input;
  if (const std::optional<Cursor> fragment = ahead.consume_fragment()) {
    // A `$vis` fragment may be empty, and it is consumed even so. Any other fragment, such as a
    // tuple field's type, stays where it is and the visibility is empty.
    if (fragment->at_end() || fragment->peek("pub")) input = ahead;
  } else if (input.consume_if("pub")) {
    ahead = input;
    const std::optional<Cursor> inside = ahead.consume_if(Delimiter::Parenthesis);
    // `input` already stands behind `pub`; it moves past the parentheses only if they belong to
    // the visibility.
    if (inside && is_restriction(*inside)) input = ahead;
  }
  return input.since(start);
}

ParsedField parse_field(Cursor& input, ParsedFields::Form form) {
  ParsedField field;
  field.attrs = parse_outer_attributes(input);
  const Cursor start = input;
  field.vis = parse_visibility(input);
  if (form == ParsedFields::Form::Named) {
    field.ident = parse_name(input);
    input.expect(":");
  }
  field.ty = parse_type(input);
  field.declaration = input.since(start);

  // The comma is kept apart from the declaration, and is an empty slice if the last field has
  // none. `rebuild_group` puts it back as it was written.
  const Cursor end = input;
  input.expect_comma_or_end();
  field.comma = input.since(end);
  return field;
}

ParsedFields parse_fields(Cursor& input, ParsedFields::Form form) {
  const Cursor start = input;
  Cursor list =
      input.expect(form == ParsedFields::Form::Named ? Delimiter::Brace : Delimiter::Parenthesis);
  ParsedFields fields{form, input.since(start), {}};
  while (!list.at_end()) fields.list.push_back(parse_field(list, form));
  return fields;
}

ParsedFields parse_any_fields(Cursor& input) {
  if (input.peek(Delimiter::Brace)) return parse_fields(input, ParsedFields::Form::Named);
  if (input.peek(Delimiter::Parenthesis)) return parse_fields(input, ParsedFields::Form::Tuple);
  return {};
}

ParsedVariant parse_variant(Cursor& input) {
  const Cursor start = input;
  std::vector<ParsedAttribute> attrs = parse_outer_attributes(input);
  // A visibility is accepted on a variant but gets no field of its own; it remains part of
  // `tokens`.
  parse_visibility(input);
  Ident ident = parse_name(input);
  ParsedFields fields = parse_any_fields(input);
  std::optional<TokenSlice> discriminant;
  if (input.consume_if("=")) discriminant = parse_expression(input);
  return {std::move(attrs), input.since(start), std::move(ident), std::move(fields), discriminant};
}

std::vector<ParsedVariant> parse_variants(Cursor list) {
  std::vector<ParsedVariant> variants;
  while (!list.at_end()) {
    variants.push_back(parse_variant(list));
    list.expect_comma_or_end();
  }
  return variants;
}

ParsedFields parse_struct_body(Cursor& input) {
  // A tuple struct has its `where` clause behind the fields and needs a `;`. In the other forms
  // the clause comes first, and a brace group ends the item without a `;`.
  if (input.peek(Delimiter::Parenthesis)) {
    ParsedFields fields = parse_fields(input, ParsedFields::Form::Tuple);
    consume_where_clause(input);
    input.expect(";");
    return fields;
  }
  const bool after_where = consume_where_clause(input);
  if (input.peek(Delimiter::Brace)) return parse_fields(input, ParsedFields::Form::Named);
  if (input.consume_if(";")) return {};
  input.fail_expecting(after_where ? "`{` or `;`" : "`where`, `{`, `(` or `;`");
}

ParsedItem::Kind parse_item_keyword(Cursor& input) {
  if (input.consume_if("struct")) return ParsedItem::Kind::Struct;
  if (input.consume_if("enum")) return ParsedItem::Kind::Enum;
  if (input.consume_if("union")) return ParsedItem::Kind::Union;
  input.fail_expecting("`struct`, `enum` or `union`");
}

ParsedItem parse_whole_item(Cursor input) {
  // The members are initialised in order, which is the order of the grammar.
  ParsedItem item{.attrs = parse_outer_attributes(input),
                  .definition = input.rest(),
                  .vis = parse_visibility(input),
                  .kind = parse_item_keyword(input),
                  .ident = parse_name(input),
                  .generics = parse_generics(input),
                  .fields = {},
                  .variants = {}};
  if (item.kind == ParsedItem::Kind::Struct) {
    item.fields = parse_struct_body(input);
  } else if (item.kind == ParsedItem::Kind::Union) {
    consume_where_clause(input);
    item.fields = parse_fields(input, ParsedFields::Form::Named);
  } else {
    consume_where_clause(input);
    item.variants = parse_variants(input.expect(Delimiter::Brace));
  }
  // The whole input must be one item, so leftover tokens are an error.
  input.expect_end("nothing after the definition");
  return item;
}

Span span_with_attributes(const std::vector<ParsedAttribute>& attrs, TokenSlice rest) {
  Span span = rest.span();
  // Looks at the attributes that are left, so the span shrinks if the first one is removed.
  if (!attrs.empty()) span.first = attrs.front().span().first;
  return span;
}

TokenStream print_attributes(const std::vector<ParsedAttribute>& attrs) {
  TokenStream out;
  for (const ParsedAttribute& attribute : attrs) out.append(attribute.tokens);
  return out;
}

TokenStream rebuild_group(const ParsedFields& fields) {
  // The delimiter and both of its locations come from the group as written, so errors about the
  // rebuilt group still point at the user's code. The fields must not have the unit form, which
  // has no group.
  const TokenTree written = fields.tokens.unwrapped().front();
  TokenStream out;
  out.open(written.token().delimiter, written.token().location);
  for (const ParsedField& field : fields.list) {
    out.append(field.to_tokens());
    out.append(field.comma);
  }
  out.close(written.close().location);
  return out;
}

}  // namespace

Span ParsedField::span() const { return span_with_attributes(attrs, declaration); }

TokenStream ParsedField::to_tokens() const {
  TokenStream out = print_attributes(attrs);
  out.append(declaration);
  return out;
}

Span ParsedItem::span() const { return span_with_attributes(attrs, definition); }

TokenStream ParsedItem::to_tokens() const {
  TokenStream out = print_attributes(attrs);
  // An enum takes this branch as well, because its `fields` are never filled. Its variants are
  // therefore printed as written, whatever was changed in `variants`.
  if (fields.form == ParsedFields::Form::Unit) {
    out.append(definition);
  } else {
    out.append(definition.before(fields.tokens));
    out.append(rebuild_group(fields));
    // What follows the group is kept, such as the `where` clause and `;` of a tuple struct.
    out.append(definition.after(fields.tokens));
  }
  return out;
}

ParsedItem parse_item(TokenSlice tokens) { return parse_whole_item(Cursor(tokens)); }

ParsedItem parse_generated_item(TokenSlice tokens) {
  // A generator wraps the user's types, which may already be nested up to the limit.
  constexpr int ROOM_FOR_WRAPPING = 8;
  try {
    return parse_whole_item(Cursor(tokens, NESTING_LIMIT + ROOM_FOR_WRAPPING));
  } catch (const MacroError& error) {
    // Only the message survives; the span of the error is dropped.
    throw Panic{error.message};
  }
}

}  // namespace quarnel
