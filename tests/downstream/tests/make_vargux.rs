use std::borrow::Cow;

use downstream::{hashed, view_at_odd_address};
use quarnel::gux::{AsGUX, VarGUX};
use quarnel::{Holder, KethSlice, Quarnel, VarKethCow, VarKethSlice, VarQuarnel};
use quarnel_derive::make_vargux;

#[make_vargux(PersonGUX)]
#[quarnel::derive(Debug, Hash)]
#[derive(Clone, Debug, PartialEq, Eq, PartialOrd, Ord)]
struct Person<'a> {
    age: u16,
    name: Cow<'a, str>,
    adult: bool,
}

const ADA: Person = Person { age: 0x0102, name: Cow::Borrowed("Ada"), adult: true };

#[make_vargux(TeamGUX)]
#[derive(Debug, PartialEq, Eq, PartialOrd, Ord)]
struct Team<'t> {
    title: &'t str,
    active: bool,
    #[quarnel::vargux(PersonGUX)]
    lead: Person<'t>,
    id: u8,
    flags: Cow<'t, [bool]>,
}

const TEAM: Team =
    Team { title: "é", active: true, lead: ADA, id: 7, flags: Cow::Borrowed(&[true]) };

#[test]
fn one_unsized_field_becomes_the_tail() {
    let view: &PersonGUX = view_at_odd_address(&ADA);
    assert_eq!(view.as_bytes(), b"\x02\x01\x01Ada");
    assert_eq!((view.age, view.adult, &view.name), ([2, 1], true, "Ada"));
    assert_eq!(view, view_at_odd_address::<PersonGUX>(&&ADA));

    let back = Person::from(view);
    assert_eq!(back, ADA);
    assert!(std::ptr::eq(&*back.name, &view.name), "it borrows from the companion");
}

#[test]
fn several_unsized_fields_share_the_tail() {
    let view: &TeamGUX = view_at_odd_address(&TEAM);
    assert_eq!(view.as_bytes(), b"\x01\x07\x02\0\x08\0\x09\0\xc3\xa9\x02\x01\x01Ada\x01");
    assert_eq!((view.title(), &view.lead().name, view.flags()), ("é", "Ada", &[true][..]));
    assert_eq!(Team::from(view), TEAM);
}

#[test]
fn the_runtimes_holders_borrow_from_a_tuple_companion() {
    #[make_vargux(HeldGUX)]
    #[quarnel::skip_derive(Ord)]
    struct Held<'a>(u8, Quarnel<'a, u32>, VarQuarnel<'a, str>, VarKethCow<'a, [u8]>);

    let numbers = [1_u32, 70_000].map(AsGUX::to_unaligned);
    let words = VarKethSlice::new(&["a", "", "bc"]);
    let held =
        Held(9, Holder(KethSlice::from_unaligned(&numbers)), Holder(&words), Holder(&[4, 5]));

    let view: &HeldGUX = view_at_odd_address(&held);
    assert_eq!(view.field_3(), [4, 5]);
    let back = Held::from(view);
    assert_eq!((back.0, &*back.3), (9, &[4, 5][..]));
    assert!(back.1.iter().eq([1, 70_000]));
    assert!(back.2.iter().eq(["a", "", "bc"]));
}

#[test]
fn owning_fields_are_encoded_in_the_chosen_format() {
    #[make_vargux(OwnedGUX)]
    #[quarnel::skip_derive(Ord)]
    #[quarnel::format(quarnel::vecs::Index32)]
    struct Owned(String, Vec<u8>, Box<str>, Box<[bool]>);

    let owned = Owned("a".repeat(70_000), vec![1, 2], "".into(), [true].into());
    let view: &OwnedGUX = view_at_odd_address(&owned);
    assert_eq!(view.as_bytes()[..4], 70_000_u32.to_le_bytes());
    assert_eq!((view.field_0(), view.field_1()), (&*owned.0, &*owned.1));
    assert_eq!((view.field_2(), view.field_3()), (&*owned.2, &*owned.3));
}

#[test]
fn a_companion_may_have_a_raw_name_and_wrap_another() {
    #[make_vargux(r#Outer)]
    #[derive(Debug, PartialEq, Eq, PartialOrd, Ord)]
    struct Wrapper<'a>(#[quarnel::vargux(PersonGUX)] Person<'a>);

    let view: &r#Outer = view_at_odd_address(&Wrapper(ADA));
    assert_eq!(Wrapper::from(view), Wrapper(ADA));
}

#[test]
fn truncated_and_damaged_bytes_are_refused() {
    let bytes = view_at_odd_address::<TeamGUX>(&TEAM).as_bytes();
    for length in 0..bytes.len() {
        assert!(TeamGUX::validate_bytes(&bytes[..length]).is_err(), "{length} bytes");
    }

    let takes_any_byte = [1, 10, 11];
    for position in 0..bytes.len() {
        let mut damaged = bytes.to_vec();
        for value in 0..=255 {
            damaged[position] = value;
            // Whatever is accepted must be a value: one that encodes to the same bytes.
            if let Ok(view) = TeamGUX::parse_bytes(&damaged) {
                assert!(view == view_at_odd_address(&Team::from(view)));
            }
        }
        let accepted = TeamGUX::validate_bytes(&damaged).is_ok();
        assert_eq!(accepted, takes_any_byte.contains(&position), "0xff at {position}");
    }
}

#[test]
fn a_companion_orders_and_prints_as_its_type_and_is_otherwise_its_bytes() {
    let ada: &PersonGUX = view_at_odd_address(&ADA);
    let younger: &PersonGUX = view_at_odd_address(&Person { age: 0xff, ..ADA });
    assert!(younger < ada && younger.as_bytes() > ada.as_bytes());
    assert_eq!(format!("{ada:?}"), format!("{ADA:?}"));

    let owned: Box<PersonGUX> = ada.to_owned();
    assert!(*owned == *ada && younger != ada);
    assert_eq!(hashed(ada), [ada.as_bytes()]);
}

#[test]
fn the_users_constants_keep_their_meaning() {
    const SIZE_0: usize = 3;
    const OFFSET_0: usize = 2;

    #[make_vargux(InThePrefixGUX)]
    #[quarnel::skip_derive(Ord)]
    struct InThePrefix(u8, [u8; SIZE_0], String);

    #[make_vargux(InASlotGUX)]
    #[quarnel::skip_derive(Ord)]
    struct InASlot(u8, String, Vec<[u8; OFFSET_0]>);

    let prefix: &InThePrefixGUX = view_at_odd_address(&InThePrefix(1, [2, 3, 4], "a".into()));
    assert_eq!(prefix.as_bytes(), b"\x01\x02\x03\x04a");

    let slot: &InASlotGUX = view_at_odd_address(&InASlot(1, "".into(), vec![[2, 3]]));
    assert_eq!(slot.field_2(), [[2, 3]]);
    assert!(InASlotGUX::validate_bytes(&[1, 0, 0, 1, 0, 2]).is_err(), "half an element");
}
