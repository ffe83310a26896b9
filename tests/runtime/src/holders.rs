//! The types that hold an unsized field, and how they borrow it from a companion.

use alloc::borrow::{Cow, ToOwned};
use core::ops::Deref;

use crate::{KethSlice, VarKethSlice};

/// Makes a value that borrows from a `C`.
pub trait KethFrom<'a, C: ?Sized> {
    fn keth_from(other: &'a C) -> Self;
}

impl<'a, T: ?Sized> KethFrom<'a, T> for &'a T {
    fn keth_from(other: &'a T) -> Self {
        other
    }
}

impl<'a, T: ToOwned + ?Sized> KethFrom<'a, T> for Cow<'a, T> {
    fn keth_from(other: &'a T) -> Self {
        Cow::Borrowed(other)
    }
}

/// A holder that only ever borrows, which is all that generated code asks of any of the three.
pub struct Holder<'a, T: ?Sized>(pub &'a T);

pub type Quarnel<'a, T> = Holder<'a, KethSlice<T>>;
pub type VarQuarnel<'a, T> = Holder<'a, VarKethSlice<T>>;
pub type VarKethCow<'a, T> = Holder<'a, T>;

impl<T: ?Sized> Deref for Holder<'_, T> {
    type Target = T;

    fn deref(&self) -> &T {
        self.0
    }
}

impl<'a, T: ?Sized> KethFrom<'a, T> for Holder<'a, T> {
    fn keth_from(other: &'a T) -> Self {
        Self(other)
    }
}
