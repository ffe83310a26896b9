// Feeds all four macros. The first line of an input is the argument, and the rest is the item.
// A panic is an uncaught exception here, which the fuzzer reports like a crash.

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "lib.h"
#include "syntax/error.h"
#include "syntax/item.h"
#include "tokens/lexer.h"

namespace quarnel {
namespace {

void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "violated: %s\n", property);
  std::abort();
}

bool identical(TokenSlice left, TokenSlice right) {
  if (left.size() != right.size()) return false;
  const Token* other = right.begin();
  for (const Token& token : left) {
    if (token.kind != other->kind || token.delimiter != other->delimiter ||
        token.joint != other->joint || token.location != other->location ||
        token.extent != other->extent || left.text_of(token) != right.text_of(*other)) {
      return false;
    }
    ++other;
  }
  return true;
}

void check_prints_back(TokenSlice item) {
  try {
    require(identical(parse_item(item).to_tokens(), item), "a parsed item prints back unchanged");
  } catch (const MacroError& error) {
    require(error.message.find("expected") != std::string::npos, "an error says what was expected");
  }
}

void fuzz(std::string_view input) {
  const std::string_view first_line = input.substr(0, input.find('\n'));
  const std::optional<TokenStream> argument = lex(first_line);
  const std::optional<TokenStream> item = lex(input.substr(first_line.size()));
  if (!argument || !item) return;

  check_prints_back(*item);
  for (const TokenStream& output : {gux_derive(*item), vargux_derive(*item),
                                    make_gux(*argument, *item), make_vargux(*argument, *item)}) {
    require(!output.empty(), "the output is never empty");
  }
}

}  // namespace
}  // namespace quarnel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  quarnel::fuzz({reinterpret_cast<const char*>(data), size});
  return 0;
}
