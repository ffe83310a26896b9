// Prints the code of `ordinary.rs` as one would have to write it without the macros.

#include <iostream>

#include "invoke.h"
#include "ordinary.h"
#include "tokens/printer.h"

int main() {
  using namespace quarnel;
  for (const TokenStream& use : bench::ordinary_uses()) {
    Cursor input(use);
    input.expect("#");
    const bool keeps_item = input.expect(Delimiter::Bracket).peek("derive");
    if (keeps_item) std::cout << to_string(input.rest()) << '\n';
    std::cout << to_string(testing::invoke(use)) << '\n';
  }
}
