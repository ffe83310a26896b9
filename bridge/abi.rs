//! The C++ side as Rust sees it. The layouts mirror `abi.h` and `tokens/token.h`.

use std::ffi::c_void;
use std::{slice, str};

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum Macro {
    GuxDerive,
    VarGuxDerive,
    MakeGux,
    MakeVarGux,
}

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum Kind {
    Ident,
    Punct,
    Literal,
    Open,
    Close,
}

#[repr(u8)]
#[derive(Clone, Copy)]
pub enum Delimiter {
    None,
    Parenthesis,
    Bracket,
    Brace,
}

#[repr(C)]
#[derive(Clone, Copy)]
pub struct Token {
    pub kind: Kind,
    pub delimiter: Delimiter,
    pub joint: bool,
    pub original: bool,
    pub location: u32,
    pub text_offset: u32,
    pub text_size: u32,
    pub extent: u32,
}

const _: () = assert!(size_of::<Token>() == 20);

/// A token stream as a flat array of records and the text that they refer to.
#[derive(Default)]
pub struct Flat {
    pub records: Vec<Token>,
    pub text: String,
}

#[repr(C)]
struct Tokens {
    records: *const Token,
    count: usize,
    text: *const u8,
    text_size: usize,
}

impl Tokens {
    fn borrow(flat: &Flat) -> Self {
        Self {
            records: flat.records.as_ptr(),
            count: flat.records.len(),
            text: flat.text.as_ptr(),
            text_size: flat.text.len(),
        }
    }
}

/// The result of one macro use, in memory that the C++ side owns until this is dropped.
#[repr(C)]
pub struct Expansion {
    output: Tokens,
    panicked: bool,
    storage: *mut c_void,
}

extern "C" {
    fn quarnel_expand(which: Macro, argument: Tokens, item: Tokens) -> Expansion;
    fn quarnel_release(storage: *mut c_void);
}

impl Expansion {
    /// # Safety
    ///
    /// In both inputs the groups must be balanced, with the right extents, and the tokens' texts
    /// must stand back to back in the text buffer.
    pub unsafe fn new(which: Macro, argument: &Flat, item: &Flat) -> Self {
        // SAFETY: the inputs are well formed and outlive the call, which never unwinds.
        unsafe { quarnel_expand(which, Tokens::borrow(argument), Tokens::borrow(item)) }
    }

    /// The records and their text, or the message of a panic.
    pub fn output(&self) -> Result<(&[Token], &str), &str> {
        let output = &self.output;
        // SAFETY: neither a message nor an output is ever empty, so the pointer is not null, and
        // the buffer lives until `drop`.
        let text = unsafe { slice::from_raw_parts(output.text, output.text_size) };
        let text = str::from_utf8(text).expect("token text is UTF-8");
        if self.panicked {
            return Err(text);
        }
        // SAFETY: as for the text. The enums in a record have the same values on both sides.
        let records = unsafe { slice::from_raw_parts(output.records, output.count) };
        Ok((records, text))
    }
}

impl Drop for Expansion {
    fn drop(&mut self) {
        // SAFETY: the storage came from `quarnel_expand`, and nothing borrows from it any more.
        unsafe { quarnel_release(self.storage) }
    }
}
