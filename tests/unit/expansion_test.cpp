/*
 * Expands macro uses written as text and checks the tokens that come out, at three levels of
 * detail. Whole expansions are laid out by `print_lines` and compared with files under
 * `EXPECTED_DIR`, which a run can also rewrite. Single options and rules go through `expect_code`,
 * which looks for one fragment that must be there and one that must not. The last test reads the
 * tokens directly, because neither textual form carries their locations.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "support.h"
#include "syntax/cursor.h"
#include "tokens/printer.h"

namespace quarnel::testing {
namespace {

/// A line for each attribute, statement and brace, so that an expected file can be read.
void print_lines(TokenSlice code, const std::string& indent, std::ostream& out) {
  for (Cursor input(code); !input.at_end();) {
    const Cursor start = input;
    // A `#` without brackets after it is consumed here all the same, but `start` was copied before
    // it, so it still appears in the printed line.
    const bool attribute = input.consume_if("#") && input.consume_if(Delimiter::Bracket);
    while (!attribute && !input.at_end() && !input.peek(Delimiter::Brace)) {
      if (input.next().text() == ";") break;
    }
    const std::string line = to_string(input.since(start));
    out << indent << line;
    // After a `;` the next brace opens a line of its own: in `a; { b }` it must not be printed as
    // the body of `a;`. An empty line means that the brace came first, so no space precedes it.
    if (!attribute && !line.ends_with(';') && input.peek(Delimiter::Brace)) {
      out << (line.empty() ? "{\n" : " {\n");
      print_lines(input.next().contents(), indent + "    ", out);
      // Takes a `;` right after the brace along, which would otherwise become a line by itself.
      out << indent << (input.consume_if(";") ? "};" : "}");
    }
    out << '\n';
  }
}

/// Each file holds a macro use, a dividing line and the expansion. Set `UPDATE_EXPECTED=1` to
/// rewrite the expansions.
class Expansion : public ::testing::TestWithParam<const char*> {};

TEST_P(Expansion, MatchesItsExpectedFile) {
  constexpr std::string_view DIVIDER = "// ---- expands to ----\n";
  const std::string path = std::string(EXPECTED_DIR "/") + GetParam() + ".rs";
  const std::string file = (std::stringstream() << std::ifstream(path).rdbuf()).str();
  // Without a divider `find` gives `npos` and the whole file is the source, so a new file can
  // start as just the macro use and get the rest from an update run.
  const std::string source = file.substr(0, file.find(DIVIDER));

  std::stringstream actual;
  actual << source << DIVIDER << '\n';
  print_lines(expand(source), "", actual);
  // `file` was read before this write, so an update run that changes an expansion still fails the
  // comparison below. The next run compares with the new text.
  if (std::getenv("UPDATE_EXPECTED") != nullptr) std::ofstream(path) << actual.str();
  EXPECT_EQ(actual.str(), file);
}

// Each value is both the file name without `.rs` and the suffix of the test name, so it must be
// unique and keep to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, Expansion,
                         ::testing::Values("derive_gux", "derive_vargux", "make_gux_struct",
                                           "make_gux_enum", "make_vargux_single",
                                           "make_vargux_several"),
                         [](const auto& file) { return file.param; });

/// Expects the expansion of `source` to hold `wanted` and to lack `unwanted`.
void expect_code(const std::string& source, const std::string& wanted, const char* unwanted) {
  // All three texts take the same spelling, so spacing in the fragments is free. The search is by
  // characters, not whole tokens: an unwanted `Ord` is also found within `PartialOrd`, while
  // `Serialize` is not found within `Deserialize`, whose `s` is small.
  const std::string output = spelled(expand(source));
  EXPECT_NE(output.find(spelled(tokens(wanted))), std::string::npos) << source << "\n" << output;
  EXPECT_EQ(output.find(spelled(tokens(unwanted))), std::string::npos) << source << "\n" << output;
}

TEST(Options, EachSwitchesOffItsOwnCode) {
  const char* const gux_struct = "#[make_gux(X)] #[quarnel::skip_derive(%)] struct A(u8);";
  const char* const gux_enum = "#[make_gux(X)] #[quarnel::skip_derive(%)] #[repr(u8)] enum A {B=1}";
  const char* const vargux = "#[make_vargux(X)] #[quarnel::skip_derive(%)] struct A<'a>(&'a str);";
  const std::tuple<std::string, const char*, const char*> cases[] = {
      {gux_struct, "Ord", "KethMapKV"}, {gux_struct, "KethMapKV", "PartialOrd"},
      {gux_enum, "Ord", "KethMapKV"},   {vargux, "Ord", "KethMapKV"},
      {vargux, "KethMapKV", "ToOwned"}, {vargux, "ToOwned", "> From"},
  };
  // The tuple is copied because `replace` edits `source` in place: `skip_derive(%)` becomes
  // `skip_derive(Ord)`, and then `Ord` must be gone from the output, the attribute included.
  for (auto [source, skipped, kept] : cases) {
    expect_code(source.replace(source.find('%'), 1, skipped), kept, skipped);
  }
  expect_code("#[make_vargux(X)] #[quarnel::skip_derive(From)] struct A<'a>(&'a str);",
              "fn keth_from", "> From");
  expect_code("#[make_vargux(X)] #[quarnel::derive(Serialize)] struct A<'a>(&'a str);", "Serialize",
              "Deserialize");
  expect_code("#[make_vargux(X)] #[quarnel::derive(Deserialize)] struct A<'a>(&'a str);",
              "Deserialize", "Serialize");
  expect_code("#[make_gux(X)] #[quarnel::derive(Hash)] struct A(u8);", "Hash for X", "Debug");
}

TEST(Options, LeaveOtherAttributesWhereTheyStand) {
  // The wanted text is one unbroken run, so it also proves that the neighbours of the removed
  // `derive()` keep their order and close up.
  expect_code(
      "#[make_gux(X)] #[quarnel] #[quarnel::derive()] #[quarnel::a::b] struct A(#[quarnel::x] u8);",
      "#[quarnel] #[quarnel::a::b] struct A(#[quarnel::x] u8);", "quarnel::derive");
  expect_code("#[make_vargux(X)] #[rustfmt::skip] #[quarnel::derive()] struct A(#[a::b] String);",
              "#[rustfmt::skip] struct A(#[a::b] String);", "quarnel::derive");
}

TEST(Conversions, AreLeftOutWhenAnyUnsizedFieldOwnsItsData) {
  expect_code(
      "#[make_vargux(X)] #[quarnel::skip_derive(Ord)] struct A<'a> { a: &'a str, b: String }",
      "EncodeAsVarGUX<X> for A<'a>", "From");
}

TEST(Format, IsIgnoredForOneUnsizedFieldAndMayBeEmpty) {
  expect_code("#[make_vargux(X)] #[quarnel::format(not a type)] struct A(String);",
              "struct X(str);", "not");
  // With two unsized fields the argument does count, and an empty one leaves just the field count
  // in the generic list.
  expect_code("#[make_vargux(X)] #[quarnel::format()] struct A(String, String);",
              "#[allow(missing_docs)] struct X(quarnel::gux::MultiFieldsGUX::<2usize,>);",
              "Index16");
}

TEST(ConditionalVariants, GetArmsThatBearOnlyTheirConditions) {
  // The first arm drops `default` and the invisible group around `cfg(b)`. In the second,
  // `default` and `x` go, while the conditions nested in `cfg_attr` keep their structure.
  // Unwanting `|` rules out two values sharing an arm.
  expect_code(R"(#[make_gux(X)] #[repr(u8)] enum A {
                     #[cfg(a)] #[default] #[«cfg(b)»] B = 2,
                     #[cfg_attr(a, default, cfg_attr(b, «cfg(c)», x), cfg(d))] C = 1,
                 })",
              R"(match *byte {
                     #[cfg(a)] #[cfg(b)] 2u8 => {}
                     #[cfg_attr(a, cfg_attr(b, cfg(c)), cfg(d))] 1u8 => {}
                     _ => return Err(quarnel::gux::GuxError::parse::<Self>())
                 })",
              "|");
}

TEST(Constants, AreRenamedOnlyWhenAFieldTypeMentionsOne) {
  // `SIZE` is merely the field's name here, and `SIZE_` and `SIZE_X` are different identifiers, so
  // the plain names stay.
  expect_code("#[derive(GUX)] #[repr(transparent)] struct A { SIZE: [SIZE_; SIZE_X] }",
              "const SIZE: usize", "const ZEROQUARNEL7F3A9C");
  // The type already uses the name with one suffix, so the constant carries two. The colon in the
  // unwanted text matters: without it, the name with one suffix would match as the start of the
  // longer one.
  expect_code("#[derive(GUX)] #[repr(transparent)] struct A([SIZEQUARNEL7F3A9C; r#OFFSET_12]);",
              "const SIZEQUARNEL7F3A9CQUARNEL7F3A9C: usize", "const SIZEQUARNEL7F3A9C:");
  // The type given to `format` counts as a mention too.
  expect_code("#[make_vargux(X)] #[quarnel::format(F<ZERO>)] struct A(String, String);",
              "const ZEROQUARNEL7F3A9C:", "const ZERO:");
}

TEST(Spans, AreTheUsersOrTheFieldsOrTheCallSite) {
  const std::string source = "#[make_vargux(X)] struct A<'b>(#[x] u8, pub String, &'b [T]);";
  const TokenStream output = expand(source);
  std::set<std::string> placed;
  for (const Token& token : TokenSlice(output)) {
    if (token.kind != TokenKind::Ident || token.location == Location::CallSite) continue;
    const std::string_view text = TokenSlice(output).text_of(token);
    // Locations count from one, hence the subtraction. If the source at that place starts with the
    // identifier, the user wrote it there; otherwise three characters of the place are recorded,
    // as in `field_2 at &'b` for a generated name that points to the third field.
    const std::string there = source.substr(static_cast<std::size_t>(token.location) - 1);
    placed.insert(std::string(text) + (there.starts_with(text) ? "" : " at " + there.substr(0, 3)));
  }
  EXPECT_EQ(placed, std::set<std::string>({"X", "struct", "A", "b", "x", "u8", "pub", "String", "T",
                                           "SIZE_0 at #[x", "OFFSET_0 at #[x", "field_1 at pub",
                                           "field_2 at &'b"}));
}

}  // namespace
}  // namespace quarnel::testing
