//! Sequences that are read in place.

use alloc::{boxed::Box, vec, vec::Vec};
use core::{marker::PhantomData, ops::Range, ptr};

use crate::gux::{AsGUX, EncodeAsVarGUX, GuxError, VarGUX, GUX};

/// How many little-endian bytes each entry of an index takes.
pub trait VarQuarnelFormat: 'static {
    const WIDTH: usize;
}

pub struct Index16;
pub struct Index32;

impl VarQuarnelFormat for Index16 {
    const WIDTH: usize = 2;
}

impl VarQuarnelFormat for Index32 {
    const WIDTH: usize = 4;
}

/// Slots of varying length: an index that holds where each one ends, then their bytes.
#[derive(Clone, Copy)]
struct Slots {
    count: usize,
    width: usize,
}

impl Slots {
    fn encoded_len(self, lengths: &[usize]) -> usize {
        self.count * self.width + lengths.iter().sum::<usize>()
    }

    fn write_index(self, lengths: &[usize], bytes: &mut [u8]) {
        assert_eq!(bytes.len(), self.encoded_len(lengths));
        let mut end = 0;
        for (entry, length) in bytes.chunks_mut(self.width).zip(lengths) {
            end += *length as u64;
            assert!(end >> (8 * self.width) == 0, "too long for the index format");
            entry.copy_from_slice(&end.to_le_bytes()[..self.width]);
        }
    }

    /// Where a slot starts, which is where the one before it ends.
    fn start(self, bytes: &[u8], slot: usize) -> usize {
        let entry = &bytes[slot.saturating_sub(1) * self.width..slot * self.width];
        let offset = entry.iter().rev().fold(0, |offset, &byte| offset << 8 | usize::from(byte));
        offset.saturating_add(self.count * self.width)
    }

    fn range(self, bytes: &[u8], slot: usize) -> Range<usize> {
        assert!(slot < self.count);
        self.start(bytes, slot)..self.start(bytes, slot + 1)
    }

    fn are_valid(self, bytes: &[u8]) -> bool {
        bytes.len() >= self.count * self.width
            && self.start(bytes, self.count) == bytes.len()
            && (0..self.count).all(|slot| self.start(bytes, slot) <= self.start(bytes, slot + 1))
    }
}

/// `N` values of different unsized types, which only its user knows.
#[repr(transparent)]
pub struct MultiFieldsGUX<const N: usize, F>(PhantomData<F>, [u8]);

impl<const N: usize, F: VarQuarnelFormat> MultiFieldsGUX<N, F> {
    const SLOTS: Slots = Slots { count: N, width: F::WIDTH };

    pub fn compute_encoded_len_for(lengths: [usize; N]) -> usize {
        Self::SLOTS.encoded_len(&lengths)
    }

    pub fn new_from_lengths_partially_initialized(
        lengths: [usize; N],
        bytes: &mut [u8],
    ) -> &mut Self {
        Self::SLOTS.write_index(&lengths, bytes);
        // SAFETY: `Self` is a transparent wrapper of bytes.
        unsafe { &mut *(ptr::from_mut(bytes) as *mut Self) }
    }

    /// # Safety
    ///
    /// `T` must be the type that the slot is read as.
    pub unsafe fn set_field_at<T, S>(&mut self, slot: usize, value: &S)
    where
        T: VarGUX + ?Sized,
        S: EncodeAsVarGUX<T> + ?Sized,
    {
        let range = Self::SLOTS.range(&self.1, slot);
        value.encode_var_gux_write(&mut self.1[range]);
    }

    /// # Safety
    ///
    /// `slot` must be less than `N`.
    pub unsafe fn validate_field<T: VarGUX + ?Sized>(&self, slot: usize) -> Result<(), GuxError> {
        T::validate_bytes(&self.1[Self::SLOTS.range(&self.1, slot)])
    }

    /// # Safety
    ///
    /// The slot must hold a valid `T`.
    pub unsafe fn get_field<T: VarGUX + ?Sized>(&self, slot: usize) -> &T {
        // SAFETY: the caller's promise.
        unsafe { T::from_bytes_unchecked(&self.1[Self::SLOTS.range(&self.1, slot)]) }
    }
}

// SAFETY: a transparent wrapper of bytes whose index is validated.
unsafe impl<const N: usize, F: VarQuarnelFormat> VarGUX for MultiFieldsGUX<N, F> {
    fn validate_bytes(bytes: &[u8]) -> Result<(), GuxError> {
        Self::SLOTS.are_valid(bytes).then_some(()).ok_or(GuxError::parse::<Self>())
    }

    unsafe fn from_bytes_unchecked(bytes: &[u8]) -> &Self {
        // SAFETY: `Self` is a transparent wrapper of bytes.
        unsafe { &*(ptr::from_ref(bytes) as *const Self) }
    }
}

/// A slice of fixed-size values in their unaligned form.
#[repr(transparent)]
pub struct KethSlice<T: AsGUX>([T::GUX]);

impl<T: AsGUX> KethSlice<T> {
    pub fn from_unaligned(values: &[T::GUX]) -> &Self {
        // SAFETY: `Self` is a transparent wrapper of the slice.
        unsafe { &*(ptr::from_ref(values) as *const Self) }
    }

    pub fn iter(&self) -> impl Iterator<Item = T> + '_ {
        self.0.iter().copied().map(T::from_unaligned)
    }
}

// SAFETY: a transparent wrapper of a slice that is `VarGUX`.
unsafe impl<T: AsGUX + 'static> VarGUX for KethSlice<T> {
    fn validate_bytes(bytes: &[u8]) -> Result<(), GuxError> {
        T::GUX::validate_bytes(bytes)
    }

    unsafe fn from_bytes_unchecked(bytes: &[u8]) -> &Self {
        // SAFETY: the caller has validated the bytes.
        Self::from_unaligned(unsafe { <[T::GUX]>::from_bytes_unchecked(bytes) })
    }
}

/// A slice of variable-size values: one byte that counts them, then their slots.
#[repr(transparent)]
pub struct VarKethSlice<T: ?Sized>(PhantomData<T>, [u8]);

fn counted_slots(count: u8) -> Slots {
    Slots { count: count.into(), width: Index16::WIDTH }
}

impl<T: VarGUX + ?Sized> VarKethSlice<T> {
    pub fn new(values: &[&T]) -> Box<Self> {
        let count = u8::try_from(values.len()).expect("too many values");
        let slots = counted_slots(count);
        let lengths: Vec<usize> = values.iter().map(|value| value.as_bytes().len()).collect();
        let mut bytes = vec![count; 1 + slots.encoded_len(&lengths)];
        let body = &mut bytes[1..];
        slots.write_index(&lengths, body);
        for (slot, value) in values.iter().enumerate() {
            let range = slots.range(body, slot);
            body[range].copy_from_slice(value.as_bytes());
        }
        Self::parse_bytes(&bytes).expect("just encoded").to_boxed()
    }

    pub fn iter(&self) -> impl Iterator<Item = &T> {
        let (slots, body) = (counted_slots(self.1[0]), &self.1[1..]);
        // SAFETY: every slot was validated as a `T`.
        (0..slots.count)
            .map(move |i| unsafe { T::from_bytes_unchecked(&body[slots.range(body, i)]) })
    }
}

// SAFETY: a transparent wrapper of bytes whose index and values are validated.
unsafe impl<T: VarGUX + ?Sized> VarGUX for VarKethSlice<T> {
    fn validate_bytes(bytes: &[u8]) -> Result<(), GuxError> {
        let (&count, body) = bytes.split_first().ok_or(GuxError::parse::<Self>())?;
        let slots = counted_slots(count);
        if !slots.are_valid(body) {
            return Err(GuxError::parse::<Self>());
        }
        (0..slots.count).try_for_each(|slot| T::validate_bytes(&body[slots.range(body, slot)]))
    }

    unsafe fn from_bytes_unchecked(bytes: &[u8]) -> &Self {
        // SAFETY: `Self` is a transparent wrapper of bytes.
        unsafe { &*(ptr::from_ref(bytes) as *const Self) }
    }
}
