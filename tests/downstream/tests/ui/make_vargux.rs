use quarnel_derive::make_vargux;

#[make_vargux(BoundedGUX)]
struct Bounded<'a: 'static>(&'a str);

#[make_vargux(SizedGUX)]
struct AllSized {
    a: u32,
    pub b: Result<u8, u8>,
}

#[make_vargux(OrderGUX)]
struct Order(Vec<u8>, u8);

#[make_vargux(TwiceGUX)]
struct Twice(#[quarnel::vargux(A, B)] String);

#[make_vargux(StaticGUX)]
#[quarnel::skip_derive(Ord)]
struct Static(&'static str);

fn main() {
    // Only the conversions are missing.
    let _: Box<StaticGUX> = quarnel::gux::encode_vargux_to_box(&Static(""));
}
