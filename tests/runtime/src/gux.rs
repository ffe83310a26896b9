//! The traits of unaligned types.

use alloc::{boxed::Box, vec};
use core::{any::type_name, fmt, ptr, slice};

pub use crate::vecs::MultiFieldsGUX;

#[derive(Clone, Copy, Debug, PartialEq, Eq)]
pub enum GuxError {
    Length { ty: &'static str, len: usize },
    Parse { ty: &'static str },
}

impl GuxError {
    pub fn length<T: ?Sized>(len: usize) -> Self {
        Self::Length { ty: type_name::<T>(), len }
    }

    pub fn parse<T: ?Sized>() -> Self {
        Self::Parse { ty: type_name::<T>() }
    }
}

impl fmt::Display for GuxError {
    fn fmt(&self, f: &mut fmt::Formatter) -> fmt::Result {
        match self {
            Self::Length { ty, len } => write!(f, "{len} bytes are no whole number of {ty}"),
            Self::Parse { ty } => write!(f, "the bytes are no valid {ty}"),
        }
    }
}

/// A fixed-size type that can be read in place at any address.
///
/// # Safety
///
/// The type has alignment 1 and no padding, and `validate_bytes` accepts only arrays of valid
/// values.
pub unsafe trait GUX: Copy + 'static {
    fn validate_bytes(bytes: &[u8]) -> Result<(), GuxError>;

    fn slice_as_bytes(values: &[Self]) -> &[u8] {
        values.as_bytes()
    }
}

/// A type with a fixed-size unaligned form.
pub trait AsGUX: Copy {
    type GUX: GUX;

    fn to_unaligned(self) -> Self::GUX;
    fn from_unaligned(unaligned: Self::GUX) -> Self;
}

/// A variable-size type that can be read in place at any address.
///
/// # Safety
///
/// The type has alignment 1 and no padding, `validate_bytes` accepts only a valid value, and
/// `from_bytes_unchecked` gives a reference to exactly the bytes it was given.
pub unsafe trait VarGUX: 'static {
    fn validate_bytes(bytes: &[u8]) -> Result<(), GuxError>;

    /// # Safety
    ///
    /// `validate_bytes` must accept the bytes.
    unsafe fn from_bytes_unchecked(bytes: &[u8]) -> &Self;

    fn parse_bytes(bytes: &[u8]) -> Result<&Self, GuxError> {
        Self::validate_bytes(bytes)?;
        // SAFETY: just validated.
        Ok(unsafe { Self::from_bytes_unchecked(bytes) })
    }

    fn as_bytes(&self) -> &[u8] {
        // SAFETY: without padding, every byte of the value is initialised.
        unsafe { slice::from_raw_parts(ptr::from_ref(self).cast(), size_of_val(self)) }
    }

    fn to_boxed(&self) -> Box<Self> {
        encode_vargux_to_box(self)
    }
}

/// A value that can be written out as the bytes of a `T`.
///
/// # Safety
///
/// The bytes written make a valid `T`.
pub unsafe trait EncodeAsVarGUX<T: VarGUX + ?Sized> {
    fn encode_var_gux_as_slices<R>(&self, cb: impl FnOnce(&[&[u8]]) -> R) -> R;
    fn encode_var_gux_len(&self) -> usize;
    /// `dst` has exactly the encoded length.
    fn encode_var_gux_write(&self, dst: &mut [u8]);
}

// SAFETY: the bytes are those of a `T`.
unsafe impl<T: VarGUX + ?Sized> EncodeAsVarGUX<T> for T {
    fn encode_var_gux_as_slices<R>(&self, cb: impl FnOnce(&[&[u8]]) -> R) -> R {
        cb(&[self.as_bytes()])
    }

    fn encode_var_gux_len(&self) -> usize {
        self.as_bytes().len()
    }

    fn encode_var_gux_write(&self, dst: &mut [u8]) {
        dst.copy_from_slice(self.as_bytes());
    }
}

pub fn encode_vargux_to_box<S, T>(value: &S) -> Box<T>
where
    S: EncodeAsVarGUX<T> + ?Sized,
    T: VarGUX + ?Sized,
{
    let mut bytes = vec![0; value.encode_var_gux_len()].into_boxed_slice();
    value.encode_var_gux_write(&mut bytes);
    let view: *const T = T::parse_bytes(&bytes).expect("an encoder writes valid bytes");

    // The box needs the view's length, but the allocation's own right to write and to free.
    let mut owner = view.cast_mut();
    // SAFETY: a pointer to an unsized type starts with its address, as the generated code also
    // assumes. A `T` of alignment 1 that covers all the bytes has the allocation's layout.
    unsafe {
        ptr::from_mut(&mut owner).cast::<*mut u8>().write(Box::into_raw(bytes).cast());
        Box::from_raw(owner)
    }
}
