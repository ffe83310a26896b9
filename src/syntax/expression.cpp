/*
 * Finds where an expression ends by walking over its tokens. `parse_operation` drives the walk: it
 * takes prefixes, a primary and suffixes, and goes round again while a binary operator follows.
 * Primaries that hold expressions of their own, such as closures and `if` chains, call back into
 * it, while a group that stands as an operand is stepped over whole. The position is handed down
 * these calls, since it decides whether a brace belongs to the expression.
 */
#include "syntax/expression.h"

#include "syntax/attribute.h"
#include "syntax/type.h"

namespace quarnel {
namespace {

/// In the condition of an `if`, `while`, `for` or `match`, a brace after a path starts the body
/// and not a struct literal.
enum class Position { Free, Condition };

void parse_operation(Cursor& input, Position position);

/// Whether something follows a `..`, `return` or `break`, all of which may stand alone.
bool peek_operand(const Cursor& input, Position position) {
  if (input.at_end() || input.peek(",")) return false;
  return position == Position::Free || !input.peek(Delimiter::Brace);
}

/// Skips patterns, up to and including the `terminator` that cannot occur in them.
void skip_patterns_through(Cursor& input, std::string_view terminator) {
  while (!input.at_end() && !input.peek(terminator)) {
    // `..=` is taken whole, or its `=` would end the pattern of `let 0..=9 = x` too early.
    if (!input.consume_if("..=")) input.next();
  }
  input.expect(terminator);
}

void parse_condition_and_body(Cursor& input) {
  parse_operation(input, Position::Condition);
  input.expect(Delimiter::Brace);
}

void parse_if_chain(Cursor& input) {
  while (input.consume_if("if")) {
    parse_condition_and_body(input);
    if (!input.consume_if("else")) return;
  }
  input.expect(Delimiter::Brace);
}

bool consume_closure(Cursor& input, Position position) {
  Cursor ahead = input;
  ahead.consume_if("async");
  ahead.consume_if("move");
  // `|` also matches the first half of `||`, so a closure without parameters leaves the second
  // half as its terminator.
  if (!ahead.consume_if("|")) return false;

  input = ahead;
  skip_patterns_through(input, "|");
  if (input.consume_if("->")) parse_type(input, Plus::Excluded);
  parse_operation(input, position);
  return true;
}

bool consume_keyword_block(Cursor& input) {
  Cursor ahead = input;
  if (!ahead.consume_any({"unsafe", "const", "loop", "async"})) return false;
  ahead.consume_if("move");
  // `input` has not moved yet, so `async move |x| …` is still intact for `consume_closure`.
  if (!ahead.consume_if(Delimiter::Brace)) return false;
  input = ahead;
  return true;
}

bool consume_control_flow(Cursor& input, Position position) {
  if (input.peek("if")) {
    parse_if_chain(input);
  } else if (input.consume_any({"match", "while"})) {
    parse_condition_and_body(input);
  } else if (input.consume_if("for")) {
    skip_patterns_through(input, "in");
    parse_condition_and_body(input);
  } else if (input.consume_if("let")) {
    skip_patterns_through(input, "=");
    parse_operation(input, position);
  } else if (input.consume_any({"return", "break", "continue"})) {
    input.consume_lifetime();
    if (peek_operand(input, position)) parse_operation(input, position);
  } else {
    return false;
  }
  return true;
}

void parse_primary(Cursor& input, Position position) {
  if (input.consume_lifetime()) input.expect(":");
  if (input.consume_if(TokenKind::Literal) || input.consume_if(TokenKind::Open) ||
      input.consume_any({"true", "false", "_"}) || consume_keyword_block(input) ||
      consume_closure(input, position) || consume_control_flow(input, position)) {
    return;
  }
  if (!input.consume_fragment()) {
    if (!peek_path(input)) input.fail_expecting("an expression");
    parse_path(input, PathStyle::Expression);
  }
  // In a condition the brace is left for `parse_condition_and_body`: in `if a == b { … }` it opens
  // the body.
  if (!consume_macro_arguments(input) && position == Position::Free) {
    input.consume_if(Delimiter::Brace);
  }
}

bool consume_prefix(Cursor& input) {
  parse_outer_attributes(input);
  if (!input.consume_if("&")) return input.consume_any({"-", "!", "*"});

  // `raw` is an ordinary name unless `const` or `mut` follows, as in `&raw + 1`.
  if (Cursor raw = input; raw.consume_if("raw") && raw.consume_any({"const", "mut"})) {
    input = raw;
  } else {
    input.consume_if("mut");
  }
  return true;
}

bool consume_suffix(Cursor& input) {
  if (input.consume_if("as")) {
    parse_type(input, Plus::Excluded);
    return true;
  }
  // `.` would also match the start of `..`, which `consume_binary_operator` has to see.
  if (!input.peek("..") && input.consume_if(".")) {
    if (!input.consume_if(TokenKind::Ident) && !input.consume_if(TokenKind::Literal)) {
      input.fail_expecting("a field or method name");
    }
    PathSegment method;
    parse_segment_arguments(input, PathStyle::Expression, method);
    return true;
  }
  return input.consume_if("?") || input.consume_if(Delimiter::Parenthesis) ||
         input.consume_if(Delimiter::Bracket);
}

bool consume_binary_operator(Cursor& input, Position position) {
  // Longer operators are tried first: if `|` matched in `a || b`, the second `|` would be read as
  // the start of a closure.
  if (input.consume_any({"..=", "&&", "||", "!="})) return true;
  // A range may lack its right operand, and then the operation ends here: in `for i in 0.. { … }`
  // the brace is the body.
  if (input.consume_if("..")) return peek_operand(input, position);
  if (!input.consume_any({"<<", ">>", "<", ">", "=", "+", "-", "*", "/", "%", "^", "&", "|"})) {
    return false;
  }
  input.consume_if("=");
  return true;
}

/// Operands, with binary operators between them.
void parse_operation(Cursor& input, Position position) {
  const Cursor::Nested nested(input);
  do {
    while (consume_prefix(input)) continue;
    // A range without a left operand has no primary. `continue` jumps to the loop condition, which
    // consumes the `..`.
    if (input.peek("..")) continue;
    parse_primary(input, position);
    while (consume_suffix(input)) continue;
  } while (consume_binary_operator(input, position));
}

}  // namespace

TokenSlice parse_expression(Cursor& input) {
  const Cursor start = input;
  parse_operation(input, Position::Free);
  return input.since(start);
}

}  // namespace quarnel
