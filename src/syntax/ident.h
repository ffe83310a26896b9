#pragma once

#include "syntax/cursor.h"

namespace quarnel {

/// At an identifier in the strict sense of macro arguments and option lists: no word that the 2018
/// edition reserves, unless it is raw.
bool peek_ident(const Cursor& input);

/// At a name that an item may use. That includes `async`, `await`, `dyn` and `try`, which the 2015
/// edition does not reserve.
bool peek_name(const Cursor& input);
Ident parse_name(Cursor& input);

/// The whole of `tokens` as exactly one identifier, in the strict sense.
Ident parse_lone_ident(TokenSlice tokens);

}  // namespace quarnel
