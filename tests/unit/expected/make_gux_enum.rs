#[make_gux(ShadeGUX)]
#[quarnel::derive(Hash)]
#[repr(u8)]
pub enum Shade {
    Grey = 0x10,
    #[cfg(feature = "dark")]
    Black = 0,
    #[cfg_attr(test, default)]
    White = 3u8,
    Ivory = 3,
}

// ---- expands to ----

#[repr(u8)]
pub enum Shade {
    Grey = 0x10, #[cfg(feature = "dark")] Black = 0, #[cfg_attr(test, default)] White = 3u8, Ivory = 3,
}
#[repr(transparent)]
#[derive(Copy, Clone, PartialEq, Eq)]
#[derive(Ord, PartialOrd)]
#[doc = "[`GUX`](quarnel::gux::GUX) type for Shade"]
pub struct ShadeGUX(u8);
unsafe impl quarnel::gux::GUX for ShadeGUX {
    #[inline]
    fn validate_bytes(bytes: &[u8]) -> Result<(), quarnel::gux::GuxError> {
        for byte in bytes {
            match * byte {
                3u8 | 16u8 => {
                }
                #[cfg(feature = "dark")]
                0u8 => {
                }
                _ => return Err(quarnel::gux::GuxError::parse::<Self>())
            }
        }
        Ok(())
    }
}
impl quarnel::gux::AsGUX for Shade {
    type GUX = ShadeGUX;
    fn to_unaligned(self) -> Self::GUX {
        ShadeGUX(self as u8)
    }
    fn from_unaligned(other: Self::GUX) -> Self {
        unsafe {
            ::core::mem::transmute::<u8, Self>(other.0)
        }
    }
}
impl Shade {
    #[doc = r" Attempt to construct the value from its corresponding integer,"]
    #[doc = r" returning `None` if not possible"]
    pub(crate) fn new_from_u8(value: u8) -> Option<Self> {
        if<ShadeGUX as quarnel::gux::GUX>::validate_bytes(&[value]).is_ok() {
            Some(quarnel::gux::AsGUX::from_unaligned(ShadeGUX(value)))
        }
        else {
            None
        }
    }
}
#[expect(clippy::derive_hash_xor_eq)]
impl core::hash::Hash for ShadeGUX {
    fn hash<H>(&self, state: &mut H) where H: core::hash::Hasher {
        state.write(<ShadeGUX as quarnel::gux::GUX>::slice_as_bytes(&[* self]));
    }
}
impl<'a> quarnel::maps::KethMapKV<'a> for Shade {
    type Container = quarnel::Quarnel<'a, Shade>;
    type Slice = quarnel::KethSlice<Shade>;
    type GetType = ShadeGUX;
    type OwnedType = Shade;
}
