#include "syntax/literal.h"

namespace quarnel {
namespace {

/// Removes the prefix that names a radix, if there is one.
unsigned take_radix(std::string_view& text) {
  const std::string_view prefix = text.substr(0, 2);
  if (prefix != "0x" && prefix != "0o" && prefix != "0b") return 10;
  text.remove_prefix(2);
  if (prefix == "0x") return 16;
  return prefix == "0o" ? 8 : 2;
}

/// Decimal digits are recognised in every radix, so that the 2 of `0b12` is no suffix.
std::optional<unsigned> digit_value(char character, unsigned radix) {
  if (character >= '0' && character <= '9') return character - '0';
  if (radix == 16 && character >= 'a' && character <= 'f') return character - 'a' + 10;
  if (radix == 16 && character >= 'A' && character <= 'F') return character - 'A' + 10;
  return std::nullopt;
}

/// Whether what follows the digits makes a float of them, as in `1.0`, `1e3` and `1f32`.
bool continues_as_float(std::string_view rest) {
  return rest.starts_with('.') || rest.starts_with('e') || rest.starts_with('E') ||
         rest.starts_with('f');
}

}  // namespace

std::optional<std::uint64_t> get_expr_int(TokenSlice tokens) {
  tokens = tokens.unwrapped();
  if (tokens.size() != 1 || tokens.front().kind() != TokenKind::Literal) return std::nullopt;

  std::string_view text = tokens.front().text();
  const unsigned radix = take_radix(text);
  std::optional<std::uint64_t> value;
  for (; !text.empty(); text.remove_prefix(1)) {
    if (text[0] == '_') continue;
    const std::optional<unsigned> digit = digit_value(text[0], radix);
    if (!digit) break;
    if (*digit >= radix || value.value_or(0) > (UINT64_MAX - *digit) / radix) return std::nullopt;
    value = value.value_or(0) * radix + *digit;
  }
  return continues_as_float(text) ? std::nullopt : value;
}

}  // namespace quarnel
