//! The four macros at work. Run it with `cargo run --example tour`.

use std::borrow::Cow;

use quarnel::gux::{encode_vargux_to_box, AsGUX, VarGUX, GUX};
use quarnel_derive::{make_gux, make_vargux, VarGUX, GUX};

// The attributes give an ordinary type a companion that can be read at any address.

#[make_gux(SkyGUX)]
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord)]
#[repr(u8)]
enum Sky {
    Clear = 1,
    Cloudy = 2,
}

#[make_vargux(ReportGUX)]
#[quarnel::derive(Debug)]
#[derive(Debug, PartialEq, Eq, PartialOrd, Ord)]
struct Report<'a> {
    place: Cow<'a, str>,
    altitude: u16,
    sky: Sky,
}

// The derives are for a type that is laid out without alignment already.

#[derive(Clone, Copy, GUX)]
#[repr(C, packed)]
struct Header {
    version: u8,
    urgent: bool,
}

#[derive(VarGUX)]
#[repr(C, packed)]
struct Message {
    header: Header,
    report: ReportGUX,
}

fn main() {
    let report = Report { place: "Quito".into(), altitude: 2850, sky: Sky::Cloudy };
    let encoded: Box<ReportGUX> = encode_vargux_to_box(&report);
    let header = [Header { version: 1, urgent: false }];
    let mut bytes = [Header::slice_as_bytes(&header), encoded.as_bytes()].concat();
    println!("value:    {report:?}");
    println!("bytes:    {bytes:02x?}");

    let message = Message::parse_bytes(&bytes).expect("the bytes are valid");
    println!("in place: version {}, {:?}", message.header.version, &message.report);
    assert_eq!(Sky::from_unaligned(message.report.sky), Sky::Cloudy);
    assert_eq!(Report::from(&message.report), report);

    bytes[4] = Sky::Clear as u8;
    println!("changed:  {:?}", &Message::parse_bytes(&bytes).expect("still valid").report);
    bytes[4] = 7;
    println!("damaged:  {}", Message::validate_bytes(&bytes).expect_err("7 is no sky"));
    println!("too few:  {}", Message::validate_bytes(&bytes[..3]).expect_err("half an altitude"));
}
