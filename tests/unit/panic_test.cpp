/*
 * Breaks internal preconditions on purpose and checks that the panic message arrives, both as a
 * C++ exception and as the flag and text that `quarnel_expand` returns.
 */
#include <gtest/gtest.h>

#include "abi.h"
#include "make_vargux/tail.h"
#include "support.h"
#include "tokens/panic.h"

namespace quarnel::testing {
namespace {

template <typename Function>
std::string panic_message(Function function) {
  try {
    function();
  } catch (const Panic& panic) {
    return panic.message;
  }
  // Makes a normal return show up as a wrong message. Exceptions other than `Panic` pass through.
  return "no panic";
}

TEST(BrokenInvariant, PanicsWithItsMessage) {
  EXPECT_EQ(panic_message([] { wrap_field_inits({}, ParsedFields()); }),
            "internal error: entered unreachable code: #[make_(var)gux] should have already "
            "checked that there are fields");
  EXPECT_EQ(panic_message([] { return UnsizedFields({}, {}); }),
            "Must have at least one unsized field");
  EXPECT_EQ(panic_message([] { parse_generated_item(tokens("struct A(u8 u8);")); }),
            "expected `,`");
}

TEST(BrokenInvariant, CrossesTheAbiAsAMessage) {
  const bridge::Expansion expansion = bridge::quarnel_expand(static_cast<bridge::Macro>(9), {}, {});
  EXPECT_TRUE(expansion.panicked);
  // The text is read by its size, before the storage is released below.
  EXPECT_EQ(std::string_view(expansion.output.text, expansion.output.text_size), "no such macro");
  bridge::quarnel_release(expansion.storage);
}

}  // namespace
}  // namespace quarnel::testing
