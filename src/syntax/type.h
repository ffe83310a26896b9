#pragma once

#include <string_view>
#include <vector>

#include "syntax/cursor.h"

namespace quarnel {

struct GenericArgument;

struct PathSegment {
  enum class Arguments { None, AngleBracketed, Parenthesized };

  std::string_view name;
  Arguments form = Arguments::None;
  /// Only angle-bracketed arguments are kept.
  std::vector<GenericArgument> arguments;
};

/// In `<T as a::B>::C` the segments are `a`, `B` and `C`; `<T>::C` counts as `::C`.
struct ParsedPath {
  bool leading_colon = false;
  std::vector<PathSegment> segments;

  /// Whether the path is exactly this identifier: one segment, no arguments, no leading `::`.
  bool is_ident(std::string_view name) const;
};

struct ParsedType {
  /// A type in an undelimited group is `Other`, whatever the group holds.
  enum class Form { Path, Reference, Slice, Other };

  Form form = Form::Other;
  TokenSlice tokens;
  /// Of a `Path`.
  ParsedPath path;
  /// Of a `Reference` or a `Slice`, the one type inside it. A vector only to allow the recursion.
  std::vector<ParsedType> inner;

  const ParsedType& element() const { return inner.front(); }
};

struct GenericArgument {
  /// `Other` is a constant, or a constraint on an associated item.
  enum class Kind { Lifetime, Type, Other };

  Kind kind = Kind::Other;
  /// Of a `Type`.
  ParsedType type;
};

/// Whether a `+` continues the type. After `&`, `->` or `as` it belongs to what is around it.
enum class Plus { Allowed, Excluded };

ParsedType parse_type(Cursor& input, Plus plus = Plus::Allowed);

/// Zero or more lifetime and trait bounds, joined by `+`.
void parse_bounds(Cursor& input, Plus plus = Plus::Allowed);

/// One argument between a path's angle brackets.
GenericArgument parse_generic_argument(Cursor& input);

/// Generic arguments follow a segment directly in a type, but only after `::` in an expression.
enum class PathStyle { Type, Expression };

bool peek_path(const Cursor& input);
ParsedPath parse_path(Cursor& input, PathStyle style);
/// The arguments that follow a segment's name, if there are any.
void parse_segment_arguments(Cursor& input, PathStyle style, PathSegment& segment);

/// Consumes the `!` and the group that make a macro call of the path before them.
bool consume_macro_arguments(Cursor& input);

}  // namespace quarnel
