//! A macro that prints how long the compiler's interface takes to receive one token.

#![allow(dead_code)]

extern crate proc_macro;

#[path = "../bridge/abi.rs"]
mod abi;
#[path = "../bridge/transfer.rs"]
mod transfer;

use std::time::Instant;

use proc_macro::TokenStream;

use abi::Kind;

#[proc_macro]
pub fn time_receiving(code: TokenStream) -> TokenStream {
    let mut sources = transfer::Sources::new();
    let mut flat = sources.flatten(code);
    // Literals are not made anew: parsing them is slow, and would flatter the comparison.
    for token in &mut flat.records {
        token.original = matches!(token.kind, Kind::Literal);
    }
    let tokens = flat.records.iter().filter(|token| !matches!(token.kind, Kind::Close)).count();

    let times = (0..200).map(|_| {
        let start = Instant::now();
        let _received = sources.rebuild(&flat.records, &flat.text);
        start.elapsed()
    });
    println!("{}", times.min().unwrap().as_nanos() as f64 / tokens as f64);
    TokenStream::new()
}
