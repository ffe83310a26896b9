/*
 * Tests the parser and the integer reader on small pieces of source. Valid items are printed back
 * and compared token by token, while types and discriminants are placed in front of a sibling to
 * show where the parser ends them. Malformed items go through a whole macro expansion, which must
 * yield the right message at the marked place. Two further tests approach the nesting limit from
 * both sides.
 */
#include <gtest/gtest.h>

#include "support.h"
#include "syntax/item.h"
#include "syntax/literal.h"
#include "tokens/printer.h"

namespace quarnel::testing {
namespace {

TEST(Parser, PrintsItemsBackWithTheirSpans) {
  for (const char* source : {
           "struct A;",
           "/// Doc\n#[doc = concat!(\"a\")] #[unsafe(x)] #[a::b{}] pub(crate) struct r#A<> {}",
           "pub(in a::b) union union<T: Copy> where T: Sized, { union: T, async: u8, }",
           "struct A<#[x] 'a: 'b + 'static, 'b:, T: ?Sized + (B) + for<'c> C<'c> + = u8>(&'a T);",
           "struct A<const N: usize = 3, const M: i8 = -1, const K: u8 = { 1 }, T: B<u8>= u8>;",
           "struct A<T>(T) where for<'a> &'a T: B<C = u8, D: E>, 'a: 'b, T:, [T]: Sized;",
           "pub(super) struct A(u8) where u8: ::core::marker::Copy;",
           "enum A<T> where T: Fn(u8) -> u8 + Send { #[x] B, C(u8) = 1, D { a: T }, }",
           "#[«doc = \"\"»] #[«a::b»(c)] «» struct A<«'a»: «'b», T: «a::B»> { «pub» a: «u8» }",
       }) {
    const TokenStream written = tokens(source);
    const TokenStream printed = parse_item(written).to_tokens();
    // Must hold before the loop below, which advances `original` without checking for the end. It
    // also catches dropped details such as an empty `<>`, a trailing comma or an invisible group.
    ASSERT_EQ(spelled(printed), spelled(written));
    const Token* original = TokenSlice(written).begin();
    for (const Token& token : TokenSlice(printed)) EXPECT_EQ(token.location, original++->location);
  }
}

TEST(Parser, FindsTheEndOfEveryFormOfType) {
  for (const std::string type : {
           "&&'a mut [u8]",
           "*const *mut !",
           "(u8, (), (u8,), _)",
           "[[u8; N * 2]; f::<A, B>()]",
           "::a::B::<'a, u8, 1, -1, true, { N }, C = u8, D<'a> = u8, E: F + G,>::H",
           "Vec<Vec<<u8 as T<A, B>>::U>>",
           "<<u8>::A as B>::C",
           "m!(a, b)",
           "a::m![]",
           "for<'a> unsafe extern \"C\" fn(#[x] a: u8, _: &'a u8, a::B, ...) -> fn() -> u8",
           "Box<dyn for<'a> Fn(&'a u8, u8) -> u8 + Send + 'static>",
           "&(dyn A +)",
           "dyn 'a + ::A",
           "impl A + use<'a, T>",
           "A + Send",
           "for<'a> A<'a> + B",
           "dyn",
           "Self",
           "crate::A",
           "&«'a» «str»",
           "A<«'a», «1 + 1», «u8»>",
           "<A as «a::B»>::C",
           "dyn «A» + «'a»",
           "«m»!()",
       }) {
    // The field `b` shows where the type ended: stopping early or running past the comma changes
    // the field count or the tokens. The space keeps the colon apart from a type that starts with
    // `::`.
    const TokenStream source = tokens("struct A { a:" + (" " + type) + ", b: u8 }");
    const ParsedItem item = parse_item(source);
    ASSERT_EQ(item.fields.list.size(), 2) << type;
    EXPECT_EQ(spelled(item.fields.list[0].ty.tokens), spelled(tokens(type)));
  }
}

TEST(Parser, FindsTheEndOfEveryFormOfDiscriminant) {
  for (const std::string expression : {
           "f::<u8, u8>()",
           "<u8 as T<u8, u8>>::V",
           "1 << 2",
           "1 + <A<B, C>>::D >> -!1",
           "if 1 < 2 { 1 } else if a > b { 2 } else { 3 }",
           "a as B<C, D> as u8 <= 1",
           "match A { _ => 1 }",
           "A { a: 1 }.a.0.f::<A, B>()?[0]",
           "m!(a) != n![b]",
           "if let 1..=2 | A::<B, C>::D = a && &raw const b == &mut c { 1 } else { 2 }",
           "'a: loop { break 1 }",
           "unsafe { 1 } + const { 2 }",
           "for a in 0.. {}",
           "..",
           "a..=b",
           "move |a, b: A<B, C>| -> u8 { 1 }",
           "|| return",
           "#[x] 1",
           "«1 + 1» * «a::B» { }",
       }) {
    // The `>` in the second variant is deliberate bait. If a comparison or shift were read as
    // opening a generic list, it could close there, swallow the comma and leave one variant.
    const TokenStream source = tokens("enum A { B = " + expression + ", C = 2 > 1 }");
    const ParsedItem item = parse_item(source);
    ASSERT_EQ(item.variants.size(), 2) << expression;
    EXPECT_EQ(spelled(item.variants[0].discriminant.value()), spelled(tokens(expression)));
  }
}

TEST(Parser, TellsARestrictedVisibilityFromATupleType) {
  // Parentheses after `pub` belong to the visibility in `pub(crate)` and `pub(in a::b)`, but
  // `(crate::K)` is a type. When `pub` sits in an invisible group, the visibility is complete, so
  // even `(self)` is the type. An empty group is an empty visibility.
  const TokenStream source = tokens(R"(struct A(
      pub (u8, u8), pub (crate::K), pub(crate) (u8,), pub(in a::b) u8, «pub» (self), «» u8, «u8»
  );)");
  std::string split;
  for (const ParsedField& field : parse_item(source).fields.list) {
    split += to_string(field.vis) + "|" + to_string(field.ty.tokens) + " ";
  }
  EXPECT_EQ(split,
            "pub|(u8, u8) pub|(crate::K) pub(crate)|(u8,) pub(in a::b)|u8 pub|(self) |u8 |u8 ");
}

TEST(Parser, SaysWhatItExpectedAtTheOffendingToken) {
  // Input that ends at the top level has no token to point to, so those rows carry no marks and
  // expect the call site. Input that ends inside a group is reported at the closing delimiter, as
  // in `struct A { a: ⟦}⟧`.
  const Rejected cases[] = {
      {"", "unexpected end of input, expected `struct`, `enum` or `union`"},
      {"pub ⟦fn⟧ f() {}", "expected `struct`, `enum` or `union`"},
      {"#⟦!⟧[a] struct A;", "expected `[`"},
      {"#[a ⟦b⟧] struct A;", "expected an argument list, `=` or `]`"},
      {"struct ⟦fn⟧;", "expected identifier, found keyword `fn`"},
      {"struct A", "unexpected end of input, expected `where`, `{`, `(` or `;`"},
      {"struct A(u8)", "unexpected end of input, expected `;`"},
      {"struct A {} ⟦;⟧", "expected nothing after the definition"},
      {"struct A<T ⟦U⟧>;", "expected `,` or `>`"},
      {"struct A { a ⟦u8⟧ }", "expected `:`"},
      {"struct A { a: ⟦}⟧", "unexpected end of input, expected a type"},
      {"struct A { a: u8 ⟦b⟧: u8 }", "expected `,`"},
      {"struct A { a: Vec<u8 ⟦}⟧", "unexpected end of input, expected `,` or `>`"},
      {"struct A(*⟦u8⟧);", "expected `const` or `mut`"},
      {"struct A([u8⟦,⟧ 2]);", "expected `;` or `]`"},
      {"union A⟦(u8)⟧;", "expected `{`"},
      {"enum A { B = 1 +⟦,⟧ }", "expected an expression"},
      {"enum A { B = 1 ⟦C⟧ = 2 }", "expected `,`"},
  };
  // The attribute is there for `invoke`, which needs it to choose the macro. It is part of the
  // marked source too, so the offsets agree.
  for (const auto& [item, message] : cases) expect_rejected({"#[derive(GUX)] " + item, message});
}

TEST(Parser, RefusesDeepNestingWithoutExhaustingTheStack) {
  // Wraps `middle` in 20,000 levels. `close` is empty for forms that nest by prefix alone, such as
  // `&`. The rows cover types, generic arguments, bounds, expressions and `cfg_attr`, since a
  // recursion without a limit in one of them could overflow the stack and end the whole test run.
  const auto nest = [](const char* open, const char* middle, const char* close) {
    return repeated(open, 20'000) + middle + repeated(close, 20'000);
  };
  for (const std::string& item : {
           "struct A(" + nest("&", "u8", "") + ");",
           "struct A(" + nest("Vec<", "u8", ">") + ");",
           "struct A(" + nest("(", "u8", ")") + ");",
           "struct A(B<" + nest("C = ", "u8", "") + ">);",
           "struct A<T: " + nest("(", "B", ")") + ">;",
           "enum A { B = " + nest("return ", "1", "") + " }",
           "#[repr(u8)] enum A { #[" + nest("cfg_attr(a, ", "cfg(b)", ")") + "] B = 1 }",
       }) {
    EXPECT_NE(to_string(expand("#[make_gux(X)] " + item)).find("nested too deeply"),
              std::string::npos);
  }
}

TEST(Parser, TakesBackACompanionOfTypesNestedToTheLimit) {
  // The references and the final `u8` make `NESTING_LIMIT` types, one inside the other. If the
  // generated companion wrapped the field's type more deeply than the user's item does, parsing it
  // again could exceed a limit that the input itself respects.
  const std::string deepest = repeated("&", NESTING_LIMIT - 1) + "u8";
  for (const std::string macro : {"make_gux", "make_vargux"}) {
    const TokenStream output = expand("#[" + macro + "(X)] struct A(" + deepest + ", String);");
    EXPECT_EQ(to_string(output).find("compile_error"), std::string::npos);
  }
}

TEST(IntegerLiteral, IsReadInAnyRadixUpToSixtyFourBits) {
  // Letters are read according to the radix: `0x1f32` is all digits with no float suffix, and the
  // `E` in `0xE` is 14, not an exponent. Underscores and integer suffixes are dropped, so
  // `0b_101_u8` is 5, and invisible groups are looked through.
  const std::pair<const char*, std::uint64_t> integers[] = {
      {"3u8", 3},  {"0x1f32", 0x1f32}, {"0o17", 15}, {"0b_101_u8", 5},
      {"1_0", 10}, {"««7»»", 7},       {"0xE", 14},  {"18446744073709551615", UINT64_MAX},
  };
  for (const auto& [source, value] : integers) EXPECT_EQ(get_expr_int(tokens(source)), value);

  // A sign or real parentheses already make it an expression, even for `-0`. `0b12` has a digit
  // outside its radix, `0x` has no digits, and the last number is one more than `UINT64_MAX`,
  // which must give no value instead of wrapping to 0.
  for (const char* source : {"-0", "(3)", "A", "1 + 2", "'a'", "b'a'", "true", "\"1\"", "1.0",
                             "1e3", "1f32", "0b12", "0x", "18446744073709551616"}) {
    EXPECT_EQ(get_expr_int(tokens(source)), std::nullopt) << source;
  }
}

}  // namespace
}  // namespace quarnel::testing
