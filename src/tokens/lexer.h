#pragma once

#include <optional>
#include <string_view>

#include "tokens/stream.h"

namespace quarnel {

/// Cuts Rust source into the tokens that the compiler would hand to a macro, doc comments becoming
/// `#[doc = "…"]`. A token's location is its byte offset plus one. Undelimited groups, which Rust
/// cannot spell, are written «like this». Gives nothing for a bad token or unbalanced delimiters.
std::optional<TokenStream> lex(std::string_view source);

/// Appends the tokens of `text`, all at the call site, and says whether they were well formed.
/// A group may open in one call and close in a later one.
bool lex_into(TokenStream& out, std::string_view text);

/// A character that may stand in an identifier. Any that is not ASCII is taken to be a letter.
constexpr bool is_word_character(char character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
         (character >= '0' && character <= '9') || character == '_' ||
         static_cast<unsigned char>(character) >= 0x80;
}

}  // namespace quarnel
