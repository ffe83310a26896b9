//! Items that `macro_rules!` writes arrive with `$crate`, hygiene and undelimited groups in them.

#![deny(warnings)]

use downstream::view_at_odd_address;
use quarnel::gux::{AsGUX, VarGUX, GUX};
use quarnel_derive::{make_gux, make_vargux, GUX};

type Id = u8;

macro_rules! items {
    (
        $(#[$meta:meta])* $vis:vis $field:ident: $ty:ty,
        n = $n:expr, companion = $companion:ty, repr = $repr:ty, lifetime = $lt:lifetime,
        values = $literal:literal $expr:expr, gone = $gone:meta
    ) => {
        $(#[$meta])*
        #[derive(GUX)]
        #[repr(C, packed)]
        $vis struct Packed($vis $crate::Id, [bool; $n * 2], $vis $ty);

        #[make_gux(FixedGUX)]
        #[quarnel::skip_derive(Ord)]
        $(#[$meta])*
        $vis struct Fixed {
            $vis $field: $ty,
            flags: [bool; $n * 2],
        }

        #[make_gux($companion)]
        $(#[$meta])*
        #[repr($repr)]
        $vis enum Choice {
            Literal = $literal,
            Expr = $expr,
            #[$gone]
            Gone = 9,
        }

        #[make_vargux(TextGUX)]
        #[quarnel::skip_derive(Ord)]
        $vis struct Text<$lt> {
            #[quarnel::vargux()]
            $vis $field: [u8; $n * 2],
            id: $crate::Id,
            text: &$lt str,
            rows: &$lt [[$ty; $n - 1]],
        }
    };
}

items! {
    #[derive(Clone, Copy)] first: bool,
    n = 1 + 1, companion = ChoiceGUX, repr = u8, lifetime = 'x,
    values = 3 5, gone = cfg(not(test))
}

#[test]
fn an_expression_fragment_stays_one_operand() {
    assert_eq!(Packed::validate_bytes(&[9, 1, 1, 1, 1, 1]), Ok(()));
    assert!(Packed::validate_bytes(&[9, 1, 1, 1, 1, 2]).is_err());

    let fixed = Fixed { first: true, flags: [false; 4] }.to_unaligned();
    assert_eq!(FixedGUX::slice_as_bytes(&[fixed]), [1, 0, 0, 0, 0]);
    assert!(FixedGUX::validate_bytes(&[1, 0, 0, 0, 2]).is_err());
}

#[test]
fn fragments_are_looked_through_in_an_enum() {
    let accepted = (0..=255).filter(|&byte| Choice::new_from_u8(byte).is_some());
    assert!(accepted.eq([Choice::Literal as u8, Choice::Expr as u8]));
}

#[test]
fn a_field_that_lost_an_option_keeps_its_type() {
    let text = Text { first: [1, 2, 3, 4], id: 5, text: "a", rows: &[[true]] };
    let view: &TextGUX = view_at_odd_address(&text);
    assert_eq!(view.as_bytes()[..5], [1, 2, 3, 4, 5]);
    assert_eq!((view.first, view.text(), view.rows()), ([1, 2, 3, 4], "a", text.rows));
    assert_eq!(Text::from(view).first, text.first);
}
