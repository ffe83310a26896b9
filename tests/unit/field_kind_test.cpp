/*
 * Checks which kind of unsized field a type is taken for, judged from its tokens alone. `detect`
 * parses a type and turns either outcome, a kind or a refusal, into a string, so that one table
 * can hold both. The last test builds a whole field from a parsed item instead.
 */
#include <gtest/gtest.h>

#include "make_vargux/tail.h"
#include "support.h"

namespace quarnel::testing {
namespace {

/// The debug rendering of the kind of `type`, or the message that says why it has none.
std::string detect(const char* type, std::optional<Ident> custom = {}) {
  const TokenStream source = tokens(type);
  Cursor input(source);
  const ParsedType parsed = parse_type(input);
  const Detected<UnsizedFieldKind> kind = UnsizedFieldKind::new_(parsed, std::move(custom));
  // A string in the result is the refusal; the other alternative is the kind.
  const auto* message = std::get_if<std::string>(&kind);
  return message != nullptr ? *message : to_debug_string(std::get<UnsizedFieldKind>(kind));
}

TEST(FieldKind, GoesByTheSpellingOfTheType) {
  const std::string only = "Can only automatically detect corresponding VarGUX types for path ";
  const std::string identity =
      only + "types that are Cow, Quarnel, VarQuarnel, Box, String, or Vec";
  const std::string generics = only +
                               "types with at most one lifetime and at most one generic parameter. "
                               "VarQuarnelFormat\n" +
                               std::string(12, ' ') + "types are not currently supported";
  const std::string cannot = "Cannot automatically detect corresponding VarGUX type for ";
  // A known name with the wrong arguments, such as `Cow<str>` without its lifetime, gets the same
  // message as an unknown name like `u32`. Lifetimes may follow the type argument. Invisible
  // groups are accepted around the arguments of `Cow` and `Quarnel`, but not around a whole type
  // or the `str` in `VarKethCow`.
  const std::pair<const char*, std::string> cases[] = {
      {"Cow<'a, str>", "Cow(Str)"},
      {"Cow<[u16], «'a»>", "Cow(Slice(u16))"},
      {"VarKethCow<'a, str>", "VarKethCow(Str)"},
      {"Quarnel<'a, «u32»>", "Quarnel(u32)"},
      {"VarQuarnel<'a, str>", "VarQuarnel(str)"},
      {"::String", "Growable(Str)"},
      {"Vec::<(u8, u8)>", "Growable(Slice((u8, u8)))"},
      {"Box<[u8]>", "Boxed(Slice(u8))"},
      {"&'a mut str", "Ref(Str)"},
      {"u32", identity},
      {"Cow<str>", identity},
      {"Vec<'a, u8>", identity},
      {"VarQuarnel<'a, str, Index32>", generics},
      {"Cow<'a, 'b, str>", generics},
      {"Cow<'a>", generics},
      {"Vec<u8, 1>", generics},
      {"Vec<Item = u8>", generics},
      {"String<>", generics},
      {"std::string::String", only + "types with a single path segment"},
      {"Fn(u8)", only + "types with none or angle bracketed generics"},
      {"[u8]", only + "and reference types"},
      {"«String»", only + "and reference types"},
      {"(String)", only + "and reference types"},
      {"Cow<'a, String>", cannot + "non-str path type inside a Cow"},
      {"Box<::str>", cannot + "non-str path type inside a Box"},
      {"VarKethCow<'a, «str»>", cannot + "non-slice/path type inside a VarKethCow"},
      {"&[u8; 2]", cannot + "non-slice/path type inside a reference"},
  };
  for (const auto& [type, expected] : cases) EXPECT_EQ(detect(type), expected) << type;
}

TEST(FieldKind, TakesACustomTypeOnlyForAPath) {
  const Ident custom("X", Span::call_site());
  EXPECT_EQ(detect("String", custom), "Custom(String, X)");
  // A custom type lifts the limits on segments and generics that apply to automatic detection.
  EXPECT_EQ(detect("<A as B>::C<'a, 1>", custom), "Custom(<A as B>::C<'a, 1>, X)");
  // A reference is detected as usual and the custom type has no effect.
  EXPECT_EQ(detect("&'a str", custom), "Ref(Str)");
  // Comparing two calls shows that the custom type does not change the outcome for an array.
  EXPECT_EQ(detect("[u8; 2]", custom), detect("[u8; 2]"));
}

TEST(UnsizedField, HasADebugRendering) {
  const TokenStream source = tokens("struct A(u8, pub String);");
  const ParsedItem item = parse_item(source);
  // The position passed along must match the element taken from the list. For a tuple struct it
  // also appears as the accessor, here `1`. `std::get` throws if detection was refused.
  EXPECT_EQ(to_debug_string(std::get<UnsizedField>(UnsizedField::new_(item.fields.list[1], 1, {}))),
            "UnsizedField { kind: Growable(Str), "
            "field: FieldInfo { accessor: 1, field: pub String, index: 1 } }");
}

}  // namespace
}  // namespace quarnel::testing
