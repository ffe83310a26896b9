/*
 * Builds token streams from templates and existing pieces, first adding up sizes and then filling
 * a stream reserved for them. `quote` alternates between lexing the text up to the next `$` and
 * appending what is bound to the name after it. Both go into the same stream, so a group opened
 * before a `$name` can close after it.
 */
#include "tokens/quote.h"

#include "tokens/lexer.h"
#include "tokens/panic.h"

namespace quarnel {
namespace {

/// Adds up what a stream will hold, so that its buffers are allocated once.
struct Capacity {
  std::size_t tokens = 0;
  std::size_t text = 0;

  void add(TokenSlice piece) {
    tokens += piece.size();
    text += piece.text().size();
  }

  TokenStream allocate() const {
    TokenStream out;
    out.reserve(tokens, text);
    return out;
  }
};

TokenSlice bound_to(std::string_view name, std::initializer_list<Binding> bindings) {
  for (const Binding& binding : bindings) {
    if (binding.name == name) return binding.tokens;
  }
  throw Panic{"nothing is bound to $" + std::string(name)};
}

[[noreturn]] void malformed_template(std::string_view text) {
  throw Panic{"malformed template: " + std::string(text)};
}

}  // namespace

TokenStream quote(std::string_view text, std::initializer_list<Binding> bindings) {
  // A generous guess: Rust averages about four characters to a token.
  Capacity capacity{.tokens = text.size() / 2, .text = text.size()};
  for (const Binding& binding : bindings) capacity.add(binding.tokens);
  TokenStream out = capacity.allocate();

  std::size_t position = 0;
  while (true) {
    const std::size_t dollar = text.find('$', position);
    // Each stretch is lexed by itself, so no token can run across a `$`, and a string literal
    // containing one panics. For the last stretch `dollar` is `npos`, and `substr` clamps the
    // length.
    if (!lex_into(out, text.substr(position, dollar - position))) malformed_template(text);
    if (dollar == std::string_view::npos) break;

    // The name is the longest run of word characters: `Vec<$t>` asks for `t`, but `$t_x` asks for
    // `t_x`.
    position = dollar + 1;
    while (position < text.size() && is_word_character(text[position])) ++position;
    out.append(bound_to(text.substr(dollar + 1, position - dollar - 1), bindings));
  }
  if (out.unclosed()) malformed_template(text);
  return out;
}

TokenStream concat(std::initializer_list<TokenSlice> pieces) {
  Capacity capacity;
  for (const TokenSlice piece : pieces) capacity.add(piece);

  TokenStream out = capacity.allocate();
  for (const TokenSlice piece : pieces) out.append(piece);
  return out;
}

TokenStream join(const std::vector<TokenStream>& pieces, std::string_view separator) {
  const TokenStream between = quote(separator);
  Capacity capacity;
  for (const TokenStream& piece : pieces) {
    capacity.add(piece);
    capacity.add(between);
  }

  TokenStream out = capacity.allocate();
  for (const TokenStream& piece : pieces) {
    // Compares addresses, not contents, since a later piece may equal the first.
    if (&piece != &pieces.front()) out.append(between);
    out.append(piece);
  }
  return out;
}

}  // namespace quarnel
