/*
 * Renders tokens as one line by deciding, for each pair of neighbouring visible tokens, whether a
 * space goes between them. `to_string` walks the records and remembers the last visible one, and
 * in `needs_space` the first rule that fits wins.
 */
#include "tokens/printer.h"

namespace quarnel {
namespace {

/// A visible token, as far as spacing cares.
struct Printed {
  TokenKind kind;
  std::string_view text;
  bool joint;
  /// The second colon of `::`.
  bool ends_path_separator;
};

std::string_view spelling(TokenSlice tokens, const Token& token) {
  // The enum's value is the index into these strings, so their characters must keep the order of
  // `Delimiter`.
  const auto delimiter = static_cast<std::size_t>(token.delimiter);
  if (token.kind == TokenKind::Open) return std::string_view(" ([{").substr(delimiter, 1);
  if (token.kind == TokenKind::Close) return std::string_view(" )]}").substr(delimiter, 1);
  return tokens.text_of(token);
}

bool is_one_of(const Printed& token, std::string_view characters) {
  return token.text.size() == 1 && characters.find(token.text[0]) != std::string_view::npos;
}

bool needs_space(const Printed& left, const Printed& right) {
  if (is_one_of(left, "(['") || is_one_of(right, ")],;")) return false;
  // Here a space decides which tokens the text reads back as.
  if (left.kind == TokenKind::Punct && right.kind == TokenKind::Punct && right.text != "'") {
    return !left.joint;
  }
  // Without the space, `1`, `.` and `0` would read back as the one number `1.0`.
  if (left.kind == TokenKind::Literal && right.text == ".") return true;

  if (left.ends_path_separator || is_one_of(left, ".&#!<")) return false;
  if (is_one_of(right, ".?:<>")) return false;
  // A joint `!` starts an operator such as `!=`, which keeps its space before it.
  const bool calls = right.text == "(" || (right.text == "!" && !right.joint);
  return !(calls && (left.kind == TokenKind::Ident || left.text == ">"));
}

}  // namespace

std::string to_string(TokenSlice tokens) {
  std::string out;
  Printed previous{};
  for (const Token& token : tokens) {
    // `previous` is left alone here, so spacing ignores the ends of undelimited groups.
    if (!is_visible(token)) continue;
    const std::string_view text = spelling(tokens, token);
    const Printed current{token.kind, text, token.joint,
                          text == ":" && previous.text == ":" && previous.joint};
    if (!out.empty() && needs_space(previous, current)) out += ' ';
    out += text;
    previous = current;
  }
  return out;
}

}  // namespace quarnel
