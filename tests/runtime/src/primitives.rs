//! The unaligned forms of the language's own types. Integers are little-endian.

use core::{slice, str};

use crate::gux::{AsGUX, GuxError, VarGUX, GUX};

// SAFETY: every byte is a `u8`.
unsafe impl GUX for u8 {
    fn validate_bytes(_: &[u8]) -> Result<(), GuxError> {
        Ok(())
    }
}

// SAFETY: a `bool` is one byte, 0 or 1.
unsafe impl GUX for bool {
    fn validate_bytes(bytes: &[u8]) -> Result<(), GuxError> {
        bytes.iter().all(|&byte| byte <= 1).then_some(()).ok_or(GuxError::parse::<Self>())
    }
}

// SAFETY: arrays add no padding, and whole arrays of valid elements are valid.
unsafe impl<T: GUX, const N: usize> GUX for [T; N] {
    fn validate_bytes(bytes: &[u8]) -> Result<(), GuxError> {
        if bytes.len().checked_rem(size_of::<Self>()).unwrap_or(bytes.len()) != 0 {
            return Err(GuxError::length::<Self>(bytes.len()));
        }
        T::validate_bytes(bytes)
    }
}

macro_rules! as_gux {
    ($($ty:ty => $gux:ty: $to:path, $from:path;)*) => {$(
        impl AsGUX for $ty {
            type GUX = $gux;

            fn to_unaligned(self) -> $gux {
                $to(self)
            }

            fn from_unaligned(unaligned: $gux) -> Self {
                $from(unaligned)
            }
        }
    )*};
}

as_gux! {
    u8 => u8: u8::from, u8::from;
    bool => bool: bool::from, bool::from;
    u16 => [u8; 2]: u16::to_le_bytes, u16::from_le_bytes;
    u32 => [u8; 4]: u32::to_le_bytes, u32::from_le_bytes;
    i32 => [u8; 4]: i32::to_le_bytes, i32::from_le_bytes;
}

impl<T: AsGUX, const N: usize> AsGUX for [T; N] {
    type GUX = [T::GUX; N];

    fn to_unaligned(self) -> Self::GUX {
        self.map(T::to_unaligned)
    }

    fn from_unaligned(unaligned: Self::GUX) -> Self {
        unaligned.map(T::from_unaligned)
    }
}

// SAFETY: a `str` is its UTF-8 bytes.
unsafe impl VarGUX for str {
    fn validate_bytes(bytes: &[u8]) -> Result<(), GuxError> {
        str::from_utf8(bytes).map(drop).map_err(|_| GuxError::parse::<Self>())
    }

    unsafe fn from_bytes_unchecked(bytes: &[u8]) -> &Self {
        // SAFETY: the caller has validated the bytes.
        unsafe { str::from_utf8_unchecked(bytes) }
    }
}

// SAFETY: `GUX` promises all of it for an array of `T`.
unsafe impl<T: GUX> VarGUX for [T] {
    fn validate_bytes(bytes: &[u8]) -> Result<(), GuxError> {
        T::validate_bytes(bytes)
    }

    unsafe fn from_bytes_unchecked(bytes: &[u8]) -> &Self {
        let len = bytes.len().checked_div(size_of::<T>()).unwrap_or(0);
        // SAFETY: the caller has validated the bytes as `len` values, which need no alignment.
        unsafe { slice::from_raw_parts(bytes.as_ptr().cast(), len) }
    }
}
