/*
 * Turns source text into tokens and compares the text that comes back. Lexer cases use a spelling
 * with a space at each token boundary, printer cases use to_string, and quote cases also trace
 * spans back to the user's source.
 */
#include <gtest/gtest.h>

#include "support.h"
#include "tokens/lexer.h"
#include "tokens/panic.h"
#include "tokens/printer.h"
#include "tokens/quote.h"

namespace quarnel::testing {
namespace {

TEST(Lexer, CutsSourceWhereTheCompilerDoes) {
  // A dot after digits joins the number unless another dot or a name follows, so `1.` stays whole
  // but `1..2` splits. In `0xe-1` the e is a hex digit, not an exponent.
  const std::pair<const char*, const char*> cases[] = {
      {"a::<r#type,größe>", "a : : < r#type , größe >"},
      {"'a'+'a+'\\''+'é'+b'x'+'_", "'a' + ' a + '\\'' + 'é' + b'x' + ' _"},
      {"1..2,1.max(),1.5e-3f32,1.,0xe-1", "1 . . 2 , 1 . max ( ) , 1.5e-3f32 , 1. , 0xe - 1"},
      {R"("a\"b",r#"a"b"#,br"\",c"x"s)", R"("a\"b" , r#"a"b"# , br"\" , c"x"s)"},
      {"a/* /* */ */b//c\n////d\n/**/", "a b"},
      {"/// \"x\"\n/*! y*/", R"(# [ doc = " \"x\"" ] # ! [ doc = " y" ])"},
      {"«a»[«»]", "« a » [ « » ]"},
  };
  for (const auto& [source, expected] : cases) EXPECT_EQ(spelled(tokens(source)), expected);
}

TEST(Lexer, RefusesMalformedSource) {
  for (const char* source : {"(", ")", "(]", "\"a", "\"a\\", "r#\"a\"", "/* /* */", "'", "`"}) {
    EXPECT_FALSE(lex(source)) << source;
  }
}

TEST(Printer, KeepsJointPunctuationTogetherAndTheRestApart) {
  for (const char* source : {"a::B<'a, [u8; 2]>", "A<B<C>>", "& &a", "f(1 .x, y.0)"}) {
    EXPECT_EQ(to_string(tokens(source)), source);
  }
  // Invisible delimiters print nothing, and the empty pair adds no second space.
  EXPECT_EQ(to_string(tokens("«a» «»b")), "a b");
}

TEST(Literal, EscapesStrings) {
  EXPECT_EQ(to_string(Literal::string("é\"\\\n\r")), R"("é\"\\\n\x0d")");
}

TEST(Quote, SplicesIntoGroupsAndKeepsSpans) {
  const TokenStream user = tokens("x (y)");
  const TokenStream out = quote("f([$it], $it)", {{"it", user}});
  EXPECT_EQ(spelled(out), "f ( [ x ( y ) ] , x ( y ) )");

  // Skips `f` to reach the parenthesised group, whose tokens start at the template's call site.
  const TokenSlice arguments = TokenSlice(out).drop_front().front().contents();
  EXPECT_EQ(arguments.span().first, Location::CallSite);
  EXPECT_EQ(underlined("x (y)", arguments.front().contents().span()), "⟦x (y)⟧");
}

TEST(Quote, NeverJoinsItsPunctuationToWhatIsSpliced) {
  // Without the space, the colons would run together as `a:::b`.
  EXPECT_EQ(to_string(quote("a:$path", {{"path", tokens("::b")}})), "a: ::b");
}

TEST(Quote, PanicsOnABrokenTemplate) {
  for (const char* text : {"$unbound", "{", "}", "\"a"}) EXPECT_THROW(quote(text), Panic) << text;
}

}  // namespace
}  // namespace quarnel::testing
