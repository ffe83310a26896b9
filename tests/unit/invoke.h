#pragma once

#include "lib.h"
#include "syntax/cursor.h"

namespace quarnel::testing {

/// Does the compiler's job: runs the macro that the first attribute of `source` names on the rest.
inline TokenStream invoke(TokenSlice source) {
  Cursor input(source);
  input.expect("#");
  Cursor attribute = input.expect(Delimiter::Bracket);
  const std::string_view name = attribute.next().text();
  const TokenSlice argument = attribute.at_end() ? TokenSlice() : attribute.next().contents();

  if (name == "make_gux") return make_gux(argument, input.rest());
  if (name == "make_vargux") return make_vargux(argument, input.rest());
  return argument.text() == "GUX" ? gux_derive(input.rest()) : vargux_derive(input.rest());
}

}  // namespace quarnel::testing
