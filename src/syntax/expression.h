#pragma once

#include "syntax/cursor.h"

namespace quarnel {

/// Finds the end of the expression that starts here and gives its tokens. No tree is built, so
/// precedence plays no role, and what stands inside a group is left to the compiler.
TokenSlice parse_expression(Cursor& input);

}  // namespace quarnel
