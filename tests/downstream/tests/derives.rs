use quarnel::gux::{GuxError, VarGUX, GUX};
use quarnel_derive::{VarGUX, GUX};

#[derive(Clone, Copy, GUX)]
#[repr(C, packed)]
struct Pixel {
    level: [u8; 2],
    lit: bool,
    r#größe: u8,
}

#[derive(VarGUX)]
#[repr(C, packed)]
struct Row {
    id: u8,
    shown: bool,
    pixels: [Pixel],
}

#[test]
fn gux_validates_every_field_of_every_element() {
    assert_eq!(Pixel::validate_bytes(&[]), Ok(()));
    assert_eq!(Pixel::validate_bytes(&[9, 9, 1, 9, 9, 9, 0, 9]), Ok(()));
    assert_eq!(Pixel::validate_bytes(&[9, 9, 1, 9, 9, 9, 2, 9]), Err(GuxError::parse::<bool>()));
    assert_eq!(Pixel::validate_bytes(&[0; 5]), Err(GuxError::length::<Pixel>(5)));
}

#[test]
fn vargux_views_the_bytes_in_place() {
    let bytes = [7, 1, 1, 2, 0, 3, 4, 5, 1, 6];
    let row = Row::parse_bytes(&bytes).unwrap();
    assert_eq!((row.id, row.shown, row.pixels.len()), (7, true, 2));
    assert_eq!(row.pixels[1].level, [4, 5]);
    assert!(std::ptr::eq(row.as_bytes(), &bytes[..]));
}

#[test]
fn vargux_validates_the_prefix_and_the_last_field() {
    assert_eq!(Row::validate_bytes(&[7, 1]), Ok(()));
    assert_eq!(Row::validate_bytes(&[7]), Err(GuxError::parse::<Row>()));
    assert_eq!(Row::validate_bytes(&[7, 2]), Err(GuxError::parse::<bool>()));
    assert_eq!(Row::validate_bytes(&[7, 1, 0]), Err(GuxError::length::<Pixel>(1)));
}

#[test]
fn vargux_takes_a_raw_name_and_a_single_field() {
    #[allow(non_camel_case_types)]
    #[derive(VarGUX)]
    #[repr(transparent)]
    struct r#type(str);

    assert_eq!(&r#type::parse_bytes(b"hi").unwrap().0, "hi");
    assert!(r#type::validate_bytes(b"\xff").is_err());
    assert_eq!(__IMPL_VarGUX_FOR_type_GUX_SIZE, 0);
}

#[test]
fn a_struct_of_zero_size_accepts_only_the_empty_slice() {
    #[derive(Clone, Copy, GUX)]
    #[repr(transparent)]
    struct Marker([u8; 0]);

    #[derive(Clone, Copy, GUX)]
    #[repr(C, packed)]
    struct Marked(Marker, bool);

    assert_eq!(Marker::validate_bytes(&[]), Ok(()));
    assert_eq!(Marker::validate_bytes(&[0]), Err(GuxError::length::<Marker>(1)));
    assert_eq!(Marked::validate_bytes(&[1]), Ok(()));
    assert!(Marked::validate_bytes(&[2]).is_err());
}

#[test]
fn the_users_constants_keep_their_meaning() {
    const SIZE: usize = 4;
    const SIZE_0: usize = 2;
    const ZERO: usize = 2;

    #[derive(Clone, Copy, GUX)]
    #[repr(C, packed)]
    struct Whole([u8; SIZE], bool);

    #[derive(Clone, Copy, GUX)]
    #[repr(C, packed)]
    struct Numbered(u8, [u8; SIZE_0], bool);

    #[derive(VarGUX)]
    #[repr(C, packed)]
    struct InTheTail(u8, [[u8; ZERO]]);

    assert_eq!(Whole::validate_bytes(&[9, 9, 9, 9, 1]), Ok(()));
    assert_eq!(Numbered::validate_bytes(&[9, 9, 9, 1]), Ok(()));
    assert!(Numbered::validate_bytes(&[0, 0, 0, 2]).is_err());
    assert_eq!(InTheTail::validate_bytes(&[9, 9, 9]), Ok(()));
    assert!(InTheTail::validate_bytes(&[9, 9]).is_err());
}

#[test]
fn a_constant_behind_a_macro_call_keeps_its_meaning() {
    const SIZE_1: usize = 4;
    const ZERO_: usize = 1;
    macro_rules! length {
        () => {
            SIZE_1
        };
        (underscored) => {
            ZERO_
        };
    }

    #[derive(Clone, Copy, GUX)]
    #[repr(C, packed)]
    struct Hidden([u8; length!()], bool);

    #[derive(Clone, Copy, GUX)]
    #[repr(C, packed)]
    struct Underscored([bool; length!(underscored)]);

    assert_eq!(Hidden::validate_bytes(&[9, 9, 9, 9, 1]), Ok(()));
    assert!(Hidden::validate_bytes(&[0, 0, 0, 0, 2]).is_err());
    assert_eq!(Underscored::validate_bytes(&[1]), Ok(()));
    assert_eq!(Underscored::validate_bytes(&[7]), Err(GuxError::parse::<bool>()));
}

#[test]
fn a_users_type_named_like_the_views_helper_keeps_its_meaning() {
    type FatPtr = [u8; 32];

    #[derive(VarGUX)]
    #[repr(transparent)]
    struct Pointers([[u8; size_of::<FatPtr>()]]);

    assert_eq!(size_of_val(Pointers::parse_bytes(&[0; 32]).unwrap()), 32);
}
