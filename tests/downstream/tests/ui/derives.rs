use quarnel_derive::{VarGUX, GUX};

#[derive(GUX)]
#[repr(C)]
struct Padded {
    a: u8,
}

#[derive(GUX)]
#[repr(transparent)]
struct Generic<'a, T>(&'a T);

#[derive(VarGUX)]
#[repr(C, packed)]
union Union {
    a: u8,
}

#[derive(VarGUX)]
#[repr(transparent)]
struct Empty;

fn main() {}
