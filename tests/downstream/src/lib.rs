//! What the tests of this package share.

use quarnel::gux::{encode_vargux_to_box, EncodeAsVarGUX, VarGUX};

/// The README's examples are compiled and run as documentation tests.
#[cfg(doctest)]
#[doc = include_str!("../../../README.md")]
struct Readme;

/// Encodes a value, and reads it back in place from an odd address. The buffer is leaked.
#[track_caller]
pub fn view_at_odd_address<T: VarGUX + ?Sized>(value: &impl EncodeAsVarGUX<T>) -> &'static T {
    let encoded = encode_vargux_to_box(value);
    let buffer = vec![0; size_of_val(&*encoded) + 1].leak();
    let start = 1 - buffer.as_ptr() as usize % 2;
    let bytes = &mut buffer[start..][..size_of_val(&*encoded)];
    bytes.copy_from_slice(encoded.as_bytes());

    let view = T::parse_bytes(bytes).unwrap();
    assert!(std::ptr::eq(view.as_bytes(), bytes), "the view covers exactly the bytes");
    view
}

/// A hasher that keeps what it is given, one entry for each write.
#[derive(Default)]
struct Recorder(Vec<Vec<u8>>);

impl std::hash::Hasher for Recorder {
    fn write(&mut self, bytes: &[u8]) {
        self.0.push(bytes.to_vec());
    }

    fn finish(&self) -> u64 {
        0
    }
}

/// The writes that hashing a value makes.
pub fn hashed(value: &(impl std::hash::Hash + ?Sized)) -> Vec<Vec<u8>> {
    let mut recorder = Recorder::default();
    value.hash(&mut recorder);
    recorder.0
}
