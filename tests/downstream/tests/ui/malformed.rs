use quarnel_derive::{make_gux, make_vargux};

#[make_gux]
struct NoArgument(u8);

#[make_vargux(FooGUX, Bar)]
struct TwoArguments(String);

#[make_gux(Self)]
struct Keyword(u8);

#[make_gux(FooGUX)]
fn function() {}

#[make_vargux(FooGUX)]
#[quarnel::format(not a type)]
struct Format(String, String);

fn main() {}
