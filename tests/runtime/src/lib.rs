//! A stand-in for the runtime crate, so that generated code can be compiled and run.
//! It holds the least that such code calls, and its byte formats are its own.

#![no_std]

extern crate alloc;

pub mod gux;
mod holders;
mod primitives;
pub mod vecs;

pub use holders::{Holder, Quarnel, VarKethCow, VarQuarnel};
pub use vecs::{KethSlice, VarKethSlice};

pub mod maps {
    /// The types under which a map would hold a value.
    pub trait KethMapKV<'a> {
        type Container;
        type Slice: ?Sized;
        type GetType: ?Sized;
        type OwnedType;
    }
}

#[doc(hidden)]
pub mod __quarnel_internal_reexport {
    pub use crate::holders::KethFrom;
    pub use alloc::{borrow, boxed};
    #[cfg(feature = "serde")]
    pub use serde;
}
