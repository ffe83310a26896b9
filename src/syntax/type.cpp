/*
 * Parses types, paths, bounds and generic arguments, which refer to each other throughout.
 * `parse_type` records the tokens of a type and leaves the choice of its form to
 * `parse_type_form`. References, slices and plain paths are described in the result, while other
 * types are consumed with little more than their tokens kept. A `Plus` argument tells each level
 * whether a following `+` is its own to consume. Where a prefix is ambiguous, a copy of the cursor
 * goes ahead and is assigned back once the reading is certain.
 */
#include "syntax/type.h"

#include <utility>

#include "syntax/attribute.h"
#include "syntax/expression.h"
#include "syntax/generics.h"
#include "syntax/ident.h"

namespace quarnel {
namespace {

void parse_return_type(Cursor& input) {
  // A `+` behind the return type belongs to the enclosing bounds: `Fn() -> A + Send` is two
  // bounds, not a return type of `A + Send`.
  if (input.consume_if("->")) parse_type(input, Plus::Excluded);
}

void parse_type_list(Cursor list) {
  while (!list.at_end()) {
    parse_type(list);
    list.expect_comma_or_end();
  }
}

// Paths

bool peek_segment(const Cursor& input) {
  return peek_name(input) || input.peek_any({"self", "Self", "super", "crate"});
}

void parse_segments(Cursor& input, PathStyle style, ParsedPath& path) {
  do {
    if (!peek_segment(input)) input.fail_expecting("identifier");
    PathSegment& segment = path.segments.emplace_back();
    segment.name = input.next().text();
    parse_segment_arguments(input, style, segment);
  } while (input.consume_if("::"));
}

/// A path without a qualified self type. One that arrives as a fragment is taken on trust.
ParsedPath parse_trait_path(Cursor& input) {
  ParsedPath path;
  if (input.consume_fragment()) return path;
  path.leading_colon = input.consume_if("::");
  parse_segments(input, PathStyle::Type, path);
  return path;
}

bool peek_const_argument(Cursor input) {
  // Looks inside a fragment just to classify it; the argument is copied, so the caller's cursor
  // stays in front.
  if (const std::optional<Cursor> fragment = input.consume_fragment()) input = *fragment;
  return input.peek(TokenKind::Literal) || input.peek(Delimiter::Brace) ||
         input.peek_any({"-", "true", "false"});
}

void parse_const_argument(Cursor& input) {
  if (input.consume_if("-") && !input.peek(TokenKind::Literal)) input.fail_expecting("a literal");
  // Takes one tree: a literal, a word, a block, or a whole fragment such as one that holds `-1`.
  input.next();
}

// Bounds

bool peek_bound(const Cursor& input) {
  return peek_segment(input) || input.peek_any({"'", "::", "?", "for", "use"}) ||
         input.peek(Delimiter::Parenthesis) || input.peek(Delimiter::None);
}

void parse_bound(Cursor& input) {
  const Cursor::Nested nested(input);
  if (input.consume_lifetime()) return;
  if (std::optional<Cursor> inside = input.consume_if(Delimiter::Parenthesis)) {
    parse_bound(*inside);
    inside->expect_end("`)`");
  } else if (input.consume_if("use")) {
    PathSegment captures;
    parse_segment_arguments(input, PathStyle::Type, captures);
  } else {
    // The binder may stand on either side of the `?`, so both places are tried.
    consume_binder(input);
    input.consume_if("?");
    consume_binder(input);
    parse_trait_path(input);
  }
}

/// Consumes the `+ Bound…` that makes a trait object without `dyn` of what stands before it.
bool consume_further_bounds(Cursor& input, Plus plus) {
  if (plus == Plus::Excluded || !input.consume_if("+")) return false;
  parse_bounds(input);
  return true;
}

// Types

bool peek_function_pointer(const Cursor& input) {
  return input.peek_any({"fn", "unsafe", "extern"});
}

void parse_function_parameter(Cursor& input) {
  parse_outer_attributes(input);
  Cursor named = input;
  // `:` also matches the start of `::`, so without the middle test the path `io::Error` would be
  // taken for a parameter named `io`.
  if (named.consume_if(TokenKind::Ident) && !named.peek("::") && named.consume_if(":")) {
    input = named;
  }
  if (!input.consume_if("...")) parse_type(input);
}

void parse_function_pointer(Cursor& input) {
  input.consume_if("unsafe");
  if (input.consume_if("extern")) input.consume_if(TokenKind::Literal);
  input.expect("fn");
  Cursor parameters = input.expect(Delimiter::Parenthesis);
  while (!parameters.at_end()) {
    parse_function_parameter(parameters);
    parameters.expect_comma_or_end();
  }
  parse_return_type(input);
}

void parse_slice_or_array(Cursor inside, ParsedType& type) {
  ParsedType element = parse_type(inside);
  if (inside.consume_if(";")) {
    parse_expression(inside);
    inside.expect_end("`]`");
  } else {
    inside.expect_end("`;` or `]`");
    // Only a slice is described. For `[u8; 4]` the length is parsed to check the syntax, and
    // `type` keeps its initial form.
    type.form = ParsedType::Form::Slice;
    type.inner.push_back(std::move(element));
  }
}

/// In the 2015 edition `dyn` is the name of a type unless a bound follows it.
bool peek_dyn_keyword(Cursor input) { return input.consume_if("dyn") && peek_bound(input); }

/// The forms that nothing looks into. Returns false if none of them starts here.
bool consume_opaque_type(Cursor& input, Plus plus) {
  if (input.consume_any({"!", "_"})) return true;

  if (input.consume_if("*")) {
    if (!input.consume_any({"const", "mut"})) input.fail_expecting("`const` or `mut`");
    parse_type(input, Plus::Excluded);
  } else if (const std::optional<Cursor> elements = input.consume_if(Delimiter::Parenthesis)) {
    parse_type_list(*elements);
    consume_further_bounds(input, plus);
  } else if (input.peek("impl") || peek_dyn_keyword(input)) {
    input.next();
    if (!peek_bound(input)) input.fail_expecting("a trait");
    parse_bounds(input, plus);
  } else if (consume_binder(input) && !peek_function_pointer(input)) {
    parse_trait_path(input);
    consume_further_bounds(input, plus);
  } else if (peek_function_pointer(input)) {
    parse_function_pointer(input);
  } else {
    return false;
  }
  return true;
}

void parse_type_form(Cursor& input, Plus plus, ParsedType& type) {
  // A lifetime starts a type only as the first bound of a trait object, as in `'a + Trait`.
  // `input` stays in front of it until then, so the error points at the lifetime.
  if (Cursor after = input; after.consume_lifetime()) {
    if (!consume_further_bounds(after, plus)) input.fail_expecting("a type");
    input = after;
  } else if (input.consume_fragment()) {
    if (!consume_macro_arguments(input)) consume_further_bounds(input, plus);
  } else if (input.consume_if("&")) {
    input.consume_lifetime();
    input.consume_if("mut");
    type.form = ParsedType::Form::Reference;
    // The `+` is excluded because `&A + B` does not make `A + B` the referenced type.
    type.inner.push_back(parse_type(input, Plus::Excluded));
  } else if (const std::optional<Cursor> inside = input.consume_if(Delimiter::Bracket)) {
    parse_slice_or_array(*inside, type);
  } else if (peek_path(input) && !peek_dyn_keyword(input)) {
    type.path = parse_path(input, PathStyle::Type);
    if (!consume_macro_arguments(input) && !consume_further_bounds(input, plus)) {
      // Set only for a plain path. For `name!(…)` and `A + B` the `path` is filled too, so check
      // `form` before relying on it.
      type.form = ParsedType::Form::Path;
    }
  } else if (!consume_opaque_type(input, plus)) {
    input.fail_expecting("a type");
  }
}

}  // namespace

bool ParsedPath::is_ident(std::string_view name) const {
  return !leading_colon && segments.size() == 1 && segments[0].name == name &&
         segments[0].form == PathSegment::Arguments::None;
}

ParsedType parse_type(Cursor& input, Plus plus) {
  const Cursor::Nested nested(input);
  const Cursor start = input;
  ParsedType type;
  parse_type_form(input, plus, type);
  type.tokens = input.since(start);
  return type;
}

void parse_bounds(Cursor& input, Plus plus) {
  // Stops at the first token that cannot start a bound, which allows an empty list and a trailing
  // `+`.
  while (peek_bound(input)) {
    parse_bound(input);
    if (plus == Plus::Excluded || !input.consume_if("+")) return;
  }
}

GenericArgument parse_generic_argument(Cursor& input) {
  // With a `+` behind it, the lifetime belongs to a trait object and is left to `parse_type`.
  if (Cursor after = input; after.consume_lifetime() && !after.peek("+")) {
    input = after;
    return {GenericArgument::Kind::Lifetime, {}};
  }
  if (peek_const_argument(input)) {
    parse_const_argument(input);
    return {};
  }
  // What looks like a type may turn out to name an associated item: `Item = T`, `Item<'a>: Bound`.
  ParsedType type = parse_type(input);
  if (type.form == ParsedType::Form::Path && input.consume_if("=")) {
    // The level that `parse_type` took is free again by now, so a chain such as `A = B = C` needs
    // one of its own to stay within the limit.
    const Cursor::Nested nested(input);
    parse_generic_argument(input);
    return {};
  }
  if (type.form == ParsedType::Form::Path && input.consume_if(":")) {
    parse_bounds(input);
    return {};
  }
  return {GenericArgument::Kind::Type, std::move(type)};
}

bool peek_path(const Cursor& input) { return peek_segment(input) || input.peek_any({"::", "<"}); }

ParsedPath parse_path(Cursor& input, PathStyle style) {
  ParsedPath path;
  if (input.consume_if("<")) {
    parse_type(input);
    // The self type is not recorded. Setting this keeps `<T>::Item`, whose only segment is `Item`,
    // from passing `is_ident`. With `as`, the trait's path replaces it: `<T as Iterator>::Item`
    // has the segments `Iterator` and `Item`.
    path.leading_colon = true;
    if (input.consume_if("as")) path = parse_trait_path(input);
    input.expect(">");
    input.expect("::");
  } else {
    path.leading_colon = input.consume_if("::");
  }
  parse_segments(input, style, path);
  return path;
}

void parse_segment_arguments(Cursor& input, PathStyle style, PathSegment& segment) {
  Cursor ahead = input;
  // In an expression, arguments need a leading `::`, since a bare `<` is a comparison and a bare
  // parenthesis is a call. In a type the `::` is optional.
  if (!ahead.consume_if("::") && style == PathStyle::Expression) return;

  // Leaves `<=` alone, so that `x as u8 <= y` remains a comparison. If no arguments follow,
  // `input` has not moved, and a `::` consumed on the copy is still there for `parse_segments`.
  if (!ahead.peek("<=") && ahead.consume_if("<")) {
    segment.form = PathSegment::Arguments::AngleBracketed;
    while (!ahead.consume_if(">")) {
      segment.arguments.push_back(parse_generic_argument(ahead));
      ahead.expect_comma_or_closing_angle();
    }
    input = ahead;
  } else if (const std::optional<Cursor> inputs = ahead.consume_if(Delimiter::Parenthesis)) {
    segment.form = PathSegment::Arguments::Parenthesized;
    parse_type_list(*inputs);
    parse_return_type(ahead);
    input = ahead;
  }
}

bool consume_macro_arguments(Cursor& input) {
  Cursor ahead = input;
  // The group is required, so the `!` of `a != b` is not mistaken for a macro call.
  if (!ahead.consume_if("!") || !ahead.consume_if(TokenKind::Open)) return false;
  input = ahead;
  return true;
}

}  // namespace quarnel
