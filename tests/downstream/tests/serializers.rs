#![deny(warnings)]

use std::borrow::Cow;

use downstream::view_at_odd_address;
use quarnel::gux::VarGUX;
use quarnel_derive::make_vargux;
use serde::{Deserialize, Serialize};

#[make_vargux(BookGUX)]
#[quarnel::derive(Serialize, Deserialize, Debug)]
#[derive(Debug, PartialEq, Eq, PartialOrd, Ord, Serialize, Deserialize)]
struct Book<'a> {
    #[serde(borrow)]
    title: Cow<'a, str>,
    year: u16,
    #[serde(borrow, rename = "by")]
    author: Cow<'a, str>,
}

fn book() -> &'static BookGUX {
    view_at_odd_address(&Book { title: "Emma".into(), year: 1815, author: "Austen".into() })
}

#[test]
fn a_readable_format_goes_through_the_annotated_type() {
    let json = serde_json::to_string(book()).unwrap();
    assert_eq!(json, r#"{"title":"Emma","year":1815,"by":"Austen"}"#);
    assert_eq!(&*serde_json::from_str::<Box<BookGUX>>(&json).unwrap(), book());

    let error = serde_json::from_str::<&BookGUX>(&json).unwrap_err();
    assert_eq!(error.to_string(), "&BookGUX can only deserialize in zero-copy ways");
}

#[test]
fn a_binary_format_holds_the_bytes_and_lends_them() {
    let binary = bincode::serialize(book()).unwrap();
    let after_length = &binary[8..];
    assert_eq!(after_length, book().as_bytes());

    let borrowed: &BookGUX = bincode::deserialize(&binary).unwrap();
    assert!(std::ptr::eq(borrowed.as_bytes(), after_length));
    assert_eq!(&*bincode::deserialize::<Box<BookGUX>>(&binary).unwrap(), book());
}

#[test]
fn damaged_binary_input_is_an_error() {
    let mut binary = bincode::serialize(book()).unwrap();
    *binary.last_mut().unwrap() = 0xff;
    let error = bincode::deserialize::<&BookGUX>(&binary).unwrap_err();
    assert_eq!(error.to_string(), "the bytes are no valid str");
    assert!(bincode::deserialize::<Box<BookGUX>>(&binary).is_err());
}
