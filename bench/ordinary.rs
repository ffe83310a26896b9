// Ordinary uses of the macros: one to a paragraph, and the macro's attribute first.

#[derive(GUX)]
#[derive(Clone, Copy)]
#[repr(C, packed)]
pub struct Header {
    pub version: u8,
    pub urgent: bool,
    pub checksum: [u8; 4],
}

#[derive(VarGUX)]
#[repr(C, packed)]
pub struct Message {
    pub header: Header,
    pub text: str,
}

#[make_gux(SkyGUX)]
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord)]
#[repr(u8)]
pub enum Sky {
    Clear = 0,
    Cloudy = 1,
    Rain = 2,
    Snow = 3,
}

#[make_gux(ReadingGUX)]
#[quarnel::derive(Debug)]
#[derive(Clone, Copy, Debug, PartialEq, Eq, PartialOrd, Ord)]
pub struct Reading {
    /// Seconds since midnight.
    pub time: u32,
    pub pressure: u16,
    pub sky: Sky,
}

#[make_vargux(StationGUX)]
#[derive(Debug, PartialEq, Eq, PartialOrd, Ord)]
pub struct Station<'a> {
    pub altitude: u16,
    pub name: Cow<'a, str>,
}

#[make_vargux(ReportGUX)]
#[quarnel::derive(Debug, Hash)]
#[derive(Debug, PartialEq, Eq, PartialOrd, Ord)]
pub struct Report<'a> {
    pub latest: Reading,
    #[quarnel::vargux(StationGUX)]
    pub station: Station<'a>,
    pub remarks: Cow<'a, str>,
    pub samples: &'a [u8],
}
