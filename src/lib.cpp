/*
 * Parses the input of each macro and hands it to the matching generator inside `catch_error`, so a
 * `MacroError` from parsing or generating ends up as a compile error. The attribute macros share
 * `expand_attribute` and differ in the generator they pass.
 */
#include "lib.h"

#include <utility>

#include "gux.h"
#include "make_gux/driver.h"
#include "make_vargux/driver.h"
#include "syntax/error.h"
#include "syntax/ident.h"
#include "syntax/item.h"
#include "vargux.h"

namespace quarnel {
namespace {

using AttributeGenerator = TokenStream (*)(const Ident& companion, ParsedItem item);

TokenStream expand_attribute(TokenSlice argument, TokenSlice item, AttributeGenerator generate) {
  return catch_error([&] {
    // First, so that its error is the one reported when both are malformed.
    ParsedItem parsed = parse_item(item);
    // Moved, since the generator strips the option attributes from the item before emitting it.
    return generate(parse_lone_ident(argument), std::move(parsed));
  });
}

}  // namespace

TokenStream gux_derive(TokenSlice item) {
  return catch_error([&] { return gux::derive_impl(parse_item(item)); });
}

TokenStream vargux_derive(TokenSlice item) {
  return catch_error([&] {
    const ParsedItem parsed = parse_item(item);
    // `make_vargux` calls the same function with a validator and names of its own.
    return vargux::derive_impl(parsed, /*custom_validator=*/std::nullopt, LocalNames(parsed));
  });
}

TokenStream make_gux(TokenSlice argument, TokenSlice item) {
  return expand_attribute(argument, item, make_gux_impl);
}

TokenStream make_vargux(TokenSlice argument, TokenSlice item) {
  return expand_attribute(argument, item, make_vargux_impl);
}

}  // namespace quarnel
