#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "tokens/stream.h"

namespace quarnel {

/// The tokens that stand for `$name` in a template.
struct Binding {
  std::string_view name;
  TokenSlice tokens;
};

/// The tokens of the Rust `text`, at the call site, with each `$name` replaced by its binding,
/// which keeps its own spans. Panics if the text is malformed or a name is not bound.
TokenStream quote(std::string_view text, std::initializer_list<Binding> bindings = {});

/// The pieces, one after another.
TokenStream concat(std::initializer_list<TokenSlice> pieces);

/// The pieces with the Rust text `separator` between each two.
TokenStream join(const std::vector<TokenStream>& pieces, std::string_view separator = "");

/// Repeats a template over a sequence: the list of `piece_for(element)`, ready to `join`.
template <typename Element, typename Function>
std::vector<TokenStream> quote_each(const std::vector<Element>& elements, Function piece_for) {
  std::vector<TokenStream> pieces(elements.size());
  for (std::size_t i = 0; i < elements.size(); ++i) pieces[i] = piece_for(elements[i]);
  return pieces;
}

}  // namespace quarnel
