//! Compiles, in two editions, only if generated code needs no `std` and raises no warning,
//! whether it is exported or never used.

#![no_std]
#![deny(warnings, missing_docs)]

extern crate alloc;

use alloc::borrow::Cow;
use alloc::string::String;

use quarnel_derive::{make_gux, make_vargux};

/// A packed struct.
#[derive(Clone, Copy, quarnel_derive::GUX)]
#[repr(C, packed)]
pub struct Packed(pub u8, pub bool);

/// An unsized struct.
#[derive(quarnel_derive::VarGUX)]
#[repr(C, packed)]
pub struct Unsized(pub Packed, pub str);

const SIZE: usize = 2;

/// Makes the generated code rename its own items.
#[derive(quarnel_derive::VarGUX)]
#[repr(C, packed)]
pub struct Renamed(pub [u8; SIZE], pub str);

/// An enum.
#[make_gux(LevelGUX)]
#[quarnel::derive(Debug, Hash)]
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord)]
#[repr(u8)]
pub enum Level {
    /// Always there.
    Low = 0,
    /// There under a condition.
    #[cfg(not(test))]
    High = 1,
}

/// A struct.
#[make_gux(ReadingGUX)]
#[quarnel::derive(Debug, Hash)]
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord)]
pub struct Reading {
    /// A public field.
    pub level: Level,
    value: u32,
}

/// A struct with one unsized field.
#[make_vargux(NoteGUX)]
#[quarnel::derive(Debug, Hash)]
#[derive(Debug, PartialEq, Eq, PartialOrd, Ord)]
pub struct Note<'a> {
    /// A public field.
    pub text: Cow<'a, str>,
    reading: Reading,
}

/// Has getters that nothing calls.
#[make_vargux(PrivateGUX)]
#[quarnel::skip_derive(Ord)]
struct Private(u8, String, String);

macro_rules! written_by_a_macro {
    ($name:ident, $companion:ident, $borrowing:ident, $unsized:ident) => {
        /// A fixed-size struct.
        #[make_gux($companion)]
        #[derive(Clone, Copy, PartialEq, Eq, PartialOrd, Ord)]
        pub struct $name(u16);

        /// A struct with several unsized fields.
        #[make_vargux($unsized)]
        #[derive(PartialEq, Eq, PartialOrd, Ord)]
        pub struct $borrowing<'a>($name, &'a str, &'a [u8]);
    };
}

written_by_a_macro!(Id, IdGUX, Record, RecordGUX);

/// Uses `Private`, and nothing that was generated for it.
pub fn total(a: String, b: String) -> usize {
    let Private(start, a, b) = Private(0, a, b);
    usize::from(start) + a.len() + b.len()
}
