#[make_gux(PointGUX)]
/// A place.
#[quarnel::derive(Debug)]
#[derive(Clone)]
#[quarnel::derive(Hash, Debug,)]
pub struct Point {
    /// Across.
    pub(crate) x: u32,
    y: u16,
}

// ---- expands to ----

#[doc = " A place."]
#[derive(Clone)]
pub struct Point {
    #[doc = " Across."]
    pub(crate) x: u32, y: u16,
}
impl quarnel::gux::AsGUX for Point {
    type GUX = PointGUX;
    fn to_unaligned(self) -> Self::GUX {
        PointGUX {
            x: <u32 as quarnel::gux::AsGUX>::to_unaligned(self.x), y: <u16 as quarnel::gux::AsGUX>::to_unaligned(self.y)
        }
    }
    fn from_unaligned(unaligned: Self::GUX) -> Self {
        Self {
            x: <u32 as quarnel::gux::AsGUX>::from_unaligned(unaligned.x), y: <u16 as quarnel::gux::AsGUX>::from_unaligned(unaligned.y)
        }
    }
}
#[repr(C, packed)]
#[derive(Copy, Clone, PartialEq, Eq)]
#[doc = "[`GUX`](quarnel::gux::GUX) type for [`Point`]"]
#[allow(missing_docs)]
pub struct PointGUX {
    pub(crate) x: <u32 as quarnel::gux::AsGUX>::GUX, y: <u16 as quarnel::gux::AsGUX>::GUX
}
unsafe impl quarnel::gux::GUX for PointGUX {
    #[inline]
    fn validate_bytes(bytes_all: &[u8]) -> Result<(), quarnel::gux::GuxError> {
        const SIZE: usize = ::core::mem::size_of::<PointGUX>();
        if SIZE == 0 {
            return if bytes_all.is_empty() {
                Ok(())
            }
            else {
                Err(quarnel::gux::GuxError::length::<Self>(bytes_all.len()))
            };
        }
        #[expect(clippy::modulo_one)]
        if bytes_all.len() % SIZE != 0 {
            return Err(quarnel::gux::GuxError::length::<Self>(bytes_all.len()));
        }
        #[expect(clippy::indexing_slicing)]
        for bytes_one in bytes_all.chunks_exact(SIZE) {
            const ZERO: usize = 0;
            ;
            const SIZE_0: usize = ::core::mem::size_of::< <u32 as quarnel::gux::AsGUX>::GUX>();
            const OFFSET_0: usize = ZERO + SIZE_0;
            if let Some(bytes) = bytes_one.get(ZERO..ZERO + SIZE_0) {
                < <u32 as quarnel::gux::AsGUX>::GUX as quarnel::gux::GUX>::validate_bytes(bytes)?;
            }
            else {
                return Err(quarnel::gux::GuxError::parse::<Self>());
            };
            ;
            const SIZE_1: usize = ::core::mem::size_of::< <u16 as quarnel::gux::AsGUX>::GUX>();
            const OFFSET_1: usize = OFFSET_0 + SIZE_1;
            if let Some(bytes) = bytes_one.get(OFFSET_0..OFFSET_0 + SIZE_1) {
                < <u16 as quarnel::gux::AsGUX>::GUX as quarnel::gux::GUX>::validate_bytes(bytes)?;
            }
            else {
                return Err(quarnel::gux::GuxError::parse::<Self>());
            };
            debug_assert_eq!(OFFSET_1, SIZE);
        }
        Ok(())
    }
}
impl core::cmp::PartialOrd for PointGUX {
    fn partial_cmp(&self, other: &Self) -> Option<core::cmp::Ordering> {
        Some(self.cmp(other))
    }
}
impl core::cmp::Ord for PointGUX {
    fn cmp(&self, other: &Self) -> core::cmp::Ordering {
        let this = <Point as quarnel::gux::AsGUX>::from_unaligned(* self);
        let other = <Point as quarnel::gux::AsGUX>::from_unaligned(* other);
        <Point as core::cmp::Ord>::cmp(&this, &other)
    }
}
#[expect(clippy::derive_hash_xor_eq)]
impl core::hash::Hash for PointGUX {
    fn hash<H>(&self, state: &mut H) where H: core::hash::Hasher {
        state.write(<PointGUX as quarnel::gux::GUX>::slice_as_bytes(&[* self]));
    }
}
impl core::fmt::Debug for PointGUX {
    fn fmt(&self, f: &mut core::fmt::Formatter) -> core::fmt::Result {
        let this = <Point as quarnel::gux::AsGUX>::from_unaligned(* self);
        <Point as core::fmt::Debug>::fmt(&this, f)
    }
}
impl<'a> quarnel::maps::KethMapKV<'a> for Point {
    type Container = quarnel::Quarnel<'a, Point>;
    type Slice = quarnel::KethSlice<Point>;
    type GetType = PointGUX;
    type OwnedType = Point;
}
