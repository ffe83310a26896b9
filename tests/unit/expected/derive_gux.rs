#[derive(GUX)]
#[repr(C, packed)]
struct Pixel {
    level: u8,
    lit: [bool; 2],
}

// ---- expands to ----

unsafe impl quarnel::gux::GUX for Pixel {
    #[inline]
    fn validate_bytes(bytes_all: &[u8]) -> Result<(), quarnel::gux::GuxError> {
        const SIZE: usize = ::core::mem::size_of::<Pixel>();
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
            const SIZE_0: usize = ::core::mem::size_of::<u8>();
            const OFFSET_0: usize = ZERO + SIZE_0;
            if let Some(bytes) = bytes_one.get(ZERO..ZERO + SIZE_0) {
                <u8 as quarnel::gux::GUX>::validate_bytes(bytes)?;
            }
            else {
                return Err(quarnel::gux::GuxError::parse::<Self>());
            };
            ;
            const SIZE_1: usize = ::core::mem::size_of::<[bool; 2]>();
            const OFFSET_1: usize = OFFSET_0 + SIZE_1;
            if let Some(bytes) = bytes_one.get(OFFSET_0..OFFSET_0 + SIZE_1) {
                <[bool; 2] as quarnel::gux::GUX>::validate_bytes(bytes)?;
            }
            else {
                return Err(quarnel::gux::GuxError::parse::<Self>());
            };
            debug_assert_eq!(OFFSET_1, SIZE);
        }
        Ok(())
    }
}
