use downstream::hashed;
use quarnel::gux::{AsGUX, GuxError, GUX};
use quarnel_derive::make_gux;

#[make_gux(SuitGUX)]
#[::quarnel::derive(Debug, Hash)]
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord)]
#[repr(align(1))]
#[repr(u8)]
enum Suit {
    Hearts = 0xff,
    Clubs = 0,
    Spades = 1_0u8,
}

#[make_gux(RankGUX)]
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord)]
struct Rank(i32);

#[make_gux(CardGUX)]
#[quarnel::derive(Debug, Hash)]
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord)]
struct Card {
    rank: Rank,
    suit: Suit,
    r#type: u16,
}

const CARD: Card = Card { rank: Rank(-2), suit: Suit::Spades, r#type: 0x0102 };
const CARD_BYTES: [u8; 7] = [0xfe, 0xff, 0xff, 0xff, 10, 2, 1];

fn accepted_bytes<T: GUX>() -> Vec<u8> {
    (0..=255).filter(|&byte| T::validate_bytes(&[byte]).is_ok()).collect()
}

#[test]
fn a_struct_goes_to_its_companion_and_back() {
    let companion = CARD.to_unaligned();
    assert_eq!(align_of::<CardGUX>(), 1);
    assert_eq!(CardGUX::slice_as_bytes(&[companion]), CARD_BYTES);
    assert_eq!(Card::from_unaligned(companion), CARD);

    assert_eq!(CardGUX::validate_bytes(&CARD_BYTES), Ok(()));
    assert_eq!(CardGUX::validate_bytes(&[9; 7]), Err(GuxError::parse::<SuitGUX>()));
}

#[test]
fn a_companion_orders_as_its_type_and_not_as_its_bytes() {
    let ascending = [-1, 1, 256].map(|rank| Rank(rank).to_unaligned());
    assert!(ascending[0] < ascending[1] && ascending[1] < ascending[2]);
    assert!(Suit::Spades.to_unaligned() < Suit::Hearts.to_unaligned());
}

#[test]
fn a_companion_prints_as_its_type_and_hashes_as_its_bytes() {
    assert_eq!(format!("{:?}", CARD.to_unaligned()), format!("{CARD:?}"));
    assert_eq!(format!("{:?}", Suit::Clubs.to_unaligned()), "Clubs");
    assert_eq!(hashed(&CARD.to_unaligned()), [CARD_BYTES]);
    assert_eq!(hashed(&Suit::Hearts.to_unaligned()), [[0xff]]);
}

#[test]
fn an_enum_accepts_exactly_its_discriminants() {
    assert_eq!(accepted_bytes::<SuitGUX>(), [0, 10, 255]);
    assert!(SuitGUX::validate_bytes(&[0, 10, 11]).is_err());
    for byte in 0..=255 {
        let expected =
            [Suit::Clubs, Suit::Spades, Suit::Hearts].into_iter().find(|&s| s as u8 == byte);
        assert_eq!(Suit::new_from_u8(byte), expected);
    }
}

#[test]
fn a_variant_that_is_compiled_out_is_refused() {
    #[make_gux(SparseGUX)]
    #[derive(Clone, Copy, Debug, Default, PartialEq)]
    #[repr(u8)]
    enum Sparse {
        Always = 0,
        #[cfg(not(test))]
        Out = 1,
        #[cfg(test)]
        In = 2,
        #[cfg_attr(test, doc = "", cfg_attr(test, cfg(not(test))))]
        OutIndirectly = 3,
        #[cfg_attr(not(test), cfg(not(test)))]
        #[cfg_attr(test, default, cfg(test))]
        InIndirectly = 4,
        #[r#cfg(not(test))]
        OutRaw = 5,
        #[cfg(not(test))]
        OutTwin = 2,
    }

    assert_eq!(accepted_bytes::<SparseGUX>(), [0, 2, 4]);
    assert_eq!([0, 1, 2].map(Sparse::new_from_u8), [Some(Sparse::Always), None, Some(Sparse::In)]);
}

#[test]
fn a_tuple_struct_needs_no_ord_when_it_is_skipped() {
    #[make_gux(PlainGUX)]
    #[quarnel::skip_derive(Ord, KethMapKV)]
    #[derive(Clone, Copy)]
    struct Plain(u8, u16);

    assert_eq!(Plain(1, 2).to_unaligned().1, [2, 0]);
}
