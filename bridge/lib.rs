//! Proc macros for generating `GUX`, `VarGUX` impls and types for the `quarnel` crate

mod abi;
mod transfer;

use proc_macro::TokenStream;

use abi::{Expansion, Macro};
use transfer::Sources;

/// See the documentation of the `quarnel` crate for the full description of this macro.
#[proc_macro_derive(GUX)]
pub fn gux_derive(item: TokenStream) -> TokenStream {
    expand(Macro::GuxDerive, TokenStream::new(), item)
}

/// See the documentation of the `quarnel` crate for the full description of this macro.
#[proc_macro_derive(VarGUX)]
pub fn vargux_derive(item: TokenStream) -> TokenStream {
    expand(Macro::VarGuxDerive, TokenStream::new(), item)
}

/// See the documentation of the `quarnel` crate for the full description of this macro.
#[proc_macro_attribute]
pub fn make_gux(argument: TokenStream, item: TokenStream) -> TokenStream {
    expand(Macro::MakeGux, argument, item)
}

/// See the documentation of the `quarnel` crate for the full description of this macro.
#[proc_macro_attribute]
pub fn make_vargux(argument: TokenStream, item: TokenStream) -> TokenStream {
    expand(Macro::MakeVarGux, argument, item)
}

fn expand(which: Macro, argument: TokenStream, item: TokenStream) -> TokenStream {
    let mut sources = Sources::new();
    let argument = sources.flatten(argument);
    let item = sources.flatten(item);
    // SAFETY: `flatten` makes well-formed arrays.
    let expansion = unsafe { Expansion::new(which, &argument, &item) };
    match expansion.output() {
        Ok((records, text)) => sources.rebuild(records, text),
        Err(message) => panic!("{message}"),
    }
}
