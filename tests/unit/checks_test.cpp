// Most cases are wrong in a second way too, which a later check would find: they pin the order.

#include <gtest/gtest.h>

#include "support.h"
#include "syntax/cursor.h"
#include "tokens/printer.h"

namespace quarnel::testing {
namespace {

// The invocation and the item are joined by a space, so an invocation may stop before its closing
// bracket and leave the rest to the case. The ⟦⟧ marks enclose the source that the error should
// point at.
void expect_all_rejected(const std::string& invocation, std::initializer_list<Rejected> cases) {
  for (const auto& [item, message] : cases) expect_rejected({invocation + " " + item, message});
}

/// Expects the error in the output, directly after the `spelled` text `before` and directly ahead
/// of the source `after`.
void expect_error_between(const Rejected& rejected, const std::string& before, const char* after) {
  const TokenStream output = expand(unmarked(rejected.source));
  Cursor input(output);
  // This copy keeps the start of the output, from which the part ahead of the error is cut once
  // the error is found.
  const Cursor start = input;
  while (!input.at_end() && !input.peek("compile_error")) input.next();
  // The assertion has to end the helper here, because the steps below read on from the error. It
  // returns from this function only, so the calling test goes on with its next case.
  ASSERT_FALSE(input.at_end()) << rejected.source;
  // Comparing just the end lets the output hold anything ahead of `before`, while still leaving no
  // room between `before` and the error.
  EXPECT_TRUE(spelled(input.since(start)).ends_with(before)) << rejected.source;

  // The error reaches from `compile_error` to its braced group, so what remains in `input`
  // afterwards must begin with `after`.
  const Cursor error = input;
  while (!input.consume_if(Delimiter::Brace)) input.next();
  expect_error(input.since(error), rejected);
  EXPECT_TRUE(to_string(input.rest()).starts_with(after)) << to_string(input.rest());
}

TEST(Argument, IsExactlyOneIdentifier) {
  for (const std::string macro : {"#[make_gux", "#[make_vargux"}) {
    // The first case has no argument at all and so nothing to mark. In the last one both the
    // argument and the item are wrong, and the item's error is expected, which pins that the item
    // is parsed before the argument is judged.
    expect_all_rejected(macro,
                        {
                            {"] struct A;", "unexpected end of input, expected identifier"},
                            {"(⟦Self⟧)] struct A;", "expected identifier, found keyword `Self`"},
                            {"(⟦_⟧)] struct A;", "expected identifier, found keyword `_`"},
                            {"(⟦dyn⟧)] struct A;", "expected identifier, found keyword `dyn`"},
                            {"(⟦\"X\"⟧)] struct A;", "expected identifier"},
                            {"(X⟦,⟧ Y)] struct A;", "unexpected token"},
                            {"(«a⟦:⟧:B»)] struct A;", "unexpected token"},
                            {"(1)] struct A { a ⟦1⟧ }", "expected `:`"},
                        });
  }
}

TEST(Derives, CheckTheShapeOfTheItem) {
  for (const std::string derive : {"derive(GUX)", "derive(VarGUX)"}) {
    const std::string must_be = derive + " must be applied to ";
    const std::string packed = must_be + "a #[repr(C, packed)] or #[repr(transparent)] type";
    // The cases follow the order of `check_derivable`. The first lacks `packed`, has generics, and
    // is an empty enum, yet only its `repr` is reported. `repr(C, align(8))` is no plain list and
    // sets nothing, which leaves `packed` alone. The generics case with `repr[packed,]` and
    // `repr(c)` shows that other brackets, a trailing comma, lower case and a split over two
    // attributes all pass the `repr` check, and `A<>` passes the one for generics.
    expect_all_rejected(
        "#[" + derive + "]",
        {
            {"⟦#[repr(C)] enum A<T> {}⟧", packed},
            {"⟦#[repr(packed)] struct A(u8);⟧", packed},
            {"⟦#[repr(C, align(8))] #[repr(packed)] struct A(u8);⟧", packed},
            {"⟦#[repr(C, packed(2))] struct A(u8);⟧", packed},
            {"⟦#[core::repr(transparent)] #[::repr(transparent)] #[repr] struct A(u8);⟧", packed},
            {"«» ⟦struct A(u8);⟧", packed},
            {"#[repr(transparent)] enum A⟦<'a>⟧ {}", must_be + "a struct without any generics"},
            {"#[repr[packed,]] #[repr(c)] struct A⟦<const N: u8>⟧ where u8: B;",
             must_be + "a struct without any generics"},
            {"⟦#[repr(«C», packed)] union A { a: u8 }⟧", must_be + "a struct"},
            {"⟦#[«repr(transparent)»] struct A<> where u8: B;⟧", must_be + "a non-empty struct"},
            {"⟦#[repr(transparent)] struct A();⟧", must_be + "a non-empty struct"},
        });
  }
}

// The order is that of the reading code, not of the source: malformed `derive`, `skip_derive` and
// `format` lists, then leftover attributes, then unknown names in `derive` and in `skip_derive`.
TEST(Options, AreCheckedInAFixedOrder) {
  const auto list = [](const std::string& kind) {
    return "#[quarnel::" + kind + "(..)] takes in a comma separated list of identifiers";
  };
  for (const std::string macro : {"make_gux", "make_vargux"}) {
    const std::string unknown = "Found unknown derive attribute for #[" + macro + "]: #[quarnel::";
    // In the first case two `derive` attributes are malformed and the last is expected, even
    // though a malformed `skip_derive` follows. A `format` without arguments does not use up the
    // single slot, so the next one is no duplicate; after `format()` both later ones are surplus,
    // and the last is reported. `r#Debug` is unknown because names are compared as spelled. The
    // case with `skip_derive(Ord, Debug)` also has a `format` that `make_gux` refuses, but later.
    expect_all_rejected(
        "#[" + macro + "(X)]",
        {
            {"#[quarnel::derive] ⟦#[quarnel::derive(A B)]⟧ #[quarnel::skip_derive] union A {}",
             list("derive")},
            {"⟦#[quarnel::derive(Debug,,Hash)]⟧ struct A;", list("derive")},
            {"⟦#[::quarnel::derive(Self)]⟧ struct A;", list("derive")},
            {"#[quarnel::format] ⟦#[quarnel::skip_derive = \"Ord\"]⟧ struct A;",
             list("skip_derive")},
            {"#[quarnel::x] ⟦#[quarnel::format]⟧ #[quarnel::format(F)] struct A;", list("format")},
            {"#[quarnel::format()] #[quarnel::format(F)] ⟦#[quarnel::format]⟧ struct A;",
             "Can only specify a single VarQuarnelFormat via #[quarnel::format(..)]"},
            {"#[quarnel::derive(B)] ⟦#[quarnel::vargux(B)]⟧ #[quarnel::Derive] struct A;",
             "Found unknown or duplicate attribute for #[" + macro + "]"},
            {"#[quarnel::skip_derive(B)] #[quarnel::derive(Serialize, ⟦r#Debug⟧, C)] struct A;",
             unknown + "derive(r#Debug)]"},
            {"#[quarnel::format(F)] #[quarnel::skip_derive(Ord, ⟦Debug⟧)] struct A;",
             unknown + "skip_derive(Debug)]"},
        });
  }
}

TEST(MakeGux, RejectsWithoutTheItem) {
  const std::string unknown = "Found unknown derive attribute for #[make_gux]: #[quarnel::";
  const std::string serde =
      "#[make_gux] does not support #[quarnel::derive(Serialize, Deserialize)]";
  // Generics are checked before the options, and the options before the kind of item. `format` is
  // refused ahead of `Serialize`, and `format()` has no argument to mark. The errors about
  // `Serialize` and `Deserialize` cover the item with its option attributes, whereas the last case
  // starts at `#[x]`, because by then the options have been taken out.
  expect_all_rejected("#[make_gux(X)]",
                      {
                          {"#[quarnel::x] union A⟦<'a>⟧ {}",
                           "#[make_gux] must be applied to a struct without any generics"},
                          {"#[quarnel::skip_derive(⟦ToOwned⟧)] struct A;",
                           unknown + "skip_derive(ToOwned)]"},
                          {"#[quarnel::skip_derive(⟦From⟧)] struct A;",
                           unknown + "skip_derive(From)]"},
                          {"#[quarnel::derive(Serialize)] #[quarnel::format(⟦a::F⟧)] struct A;",
                           unknown + "format(a::F)]"},
                          {"#[quarnel::format()] struct A;", unknown + "format()]"},
                          {"⟦#[quarnel::derive(Serialize)] union A {}⟧", serde},
                          {"⟦#[quarnel::derive(Deserialize)] struct A;⟧", serde},
                          {"#[quarnel::derive(Debug)] ⟦#[x] union A {}⟧",
                           "#[make_gux] must be applied to a struct"},
                      });
}

TEST(MakeGux, PutsTheErrorOfAStageBetweenTheItemAndTheTraits) {
  // Variants are checked one by one: `B` without a discriminant is reported although `C` after it
  // holds data. Within a variant data comes first, as `C()` lacks a discriminant too. The last
  // case pins the upper limit, where 255 passes and 256 fails.
  const Rejected cases[] = {
      {"⟦struct A {}⟧", "must be applied to a non-empty struct"},
      {"⟦#[repr(u16)] enum A {}⟧", "can only be applied to #[repr(u8)] enums"},
      {"⟦#[repr(u8)] enum A {}⟧", "cannot be applied to empty enums"},
      {"#[repr(u8)] enum A { B = 1, ⟦#[x] C()⟧ }",
       "can only be applied to enums with dataless variants"},
      {"#[repr(u8)] enum A { ⟦B⟧, C(u8) }", "must be applied to enums with explicit discriminants"},
      {"#[repr(u8)] enum A { B = ⟦1 + 2⟧, C }",
       "must be applied to enums with explicit integer discriminants"},
      {"#[repr(u8)] enum A { B = 255, ⟦C = 256⟧, D }", "only supports discriminants from 0 to 255"},
  };
  // The derived `Debug` gives the output something to continue with after the error, which shows
  // that a failure at this stage does not suppress the traits.
  for (const auto& [item, message] : cases) {
    expect_error_between({"#[make_gux(X)] #[quarnel::derive(Debug, Hash)] " + item,
                          "#[make_gux] " + message},
                         spelled(tokens(unmarked(item))), "impl core::fmt::Debug for X");
  }
}

TEST(MakeVarGux, RejectsWithoutTheItem) {
  const std::string must_be = "#[make_vargux] must be applied to a struct";
  const std::string generics =
      must_be + " without any type or const parameters and at most one lifetime";
  const std::string multiple = "Found multiple #[quarnel::vargux()] on one field";
  // Type parameters and surplus lifetimes are reported before the options, lifetime bounds after
  // them, and even the empty bound in `'a:` counts. Next come the kind of item and the lack of
  // fields. On a field, a malformed `vargux` goes before a second type, and that before other
  // `quarnel` attributes. `vargux()` names no type, so detection runs and fails on the array. The
  // two-`String` tuple is reported at the first unsized field that a sized one follows.
  expect_all_rejected(
      "#[make_vargux(X)]",
      {
          {"#[quarnel::x] enum A⟦<T>⟧ {}", generics},
          {"struct A⟦<const N: u8>⟧;", generics},
          {"struct A⟦<'a: 'b, 'b>⟧;", generics},
          {"⟦#[quarnel::x]⟧ struct A<'a:>;",
           "Found unknown or duplicate attribute for #[make_vargux]"},
          {"enum A⟦<'a:>⟧ {}", must_be + " without lifetime bounds"},
          {"#[quarnel::derive()] ⟦union A {}⟧", must_be},
          {"#[quarnel::derive()] ⟦struct A();⟧", must_be + " with at least one field"},
          {"struct A(#[quarnel::vargux(B, C)] ⟦#[quarnel::vargux]⟧ u8, #[quarnel::vargux] u8);",
           "#[quarnel::vargux(..)] takes in a comma separated list of identifiers"},
          {"struct A(#[quarnel::x] #[quarnel::vargux(B, ⟦C⟧)] u8);", multiple},
          {"struct A(#[quarnel::vargux(B)] #[quarnel::vargux(⟦C⟧)] u8);", multiple},
          {"struct A(String, #[quarnel::vargux(B)] ⟦#[quarnel::derive(Debug)]⟧ #[quarnel::x] u8, "
           "u8);",
           "Found unusable #[quarnel::] attrs on field, only #[quarnel::vargux()] supported"},
          {"struct A { a: u8, #[quarnel::vargux()] ⟦pub b: [u8; 2]⟧, }",
           "Can only automatically detect corresponding VarGUX types for path and reference types"},
          {"struct A(u8, ⟦String⟧, u8, String);",
           "#[make_vargux] requires its unsized fields to be at the end for tuple structs"},
          {"#[quarnel::format(F ⟦G⟧)] struct A(String, String);", "expected `,`"},
          {"#[quarnel::format(F⟦>⟧, G<H)] struct A(String, String);", "expected `,`"},
      });
}

TEST(MakeVarGux, PutsTheLifetimeErrorInThePlaceOfTheConversions) {
  // `skip_derive(From)` does not silence this error. It has to stand between the end of one
  // implementation and the size constant that `derive(VarGUX)` generates for the companion `X`, so
  // the code on both sides is still produced.
  expect_error_between({"#[make_vargux(X)] #[quarnel::skip_derive(From)] ⟦struct A(&'static str);⟧",
                        "Can only generate KethFrom impls for types with lifetimes"},
                       "encode_var_gux_write ( dst ) } }", "const __IMPL_VarGUX_FOR_X_GUX_SIZE");
}

}  // namespace
}  // namespace quarnel::testing
