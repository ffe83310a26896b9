use quarnel_derive::make_gux;

#[make_gux(OptionGUX)]
#[quarnel::derive(Debug, Display)]
struct UnknownOption(u8);

#[make_gux(FormatGUX)]
#[quarnel::format(quarnel::vecs::Index32)]
struct Format(u8);

#[make_gux(SumGUX)]
#[quarnel::skip_derive(KethMapKV)]
#[repr(u8)]
enum Sum {
    A = 1 + 2,
}

#[make_gux(DataGUX)]
#[quarnel::skip_derive(KethMapKV)]
#[repr(u8)]
enum Data {
    /// Holds a byte.
    A(u8),
}

fn main() {
    // An enum that is refused is still there.
    let _ = (Sum::A, Data::A(1));
}
