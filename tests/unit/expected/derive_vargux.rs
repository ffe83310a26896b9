#[derive(VarGUX)]
#[repr(transparent)]
struct r#type(str) where u8: Copy;

// ---- expands to ----

const __IMPL_VarGUX_FOR_type_GUX_SIZE: usize = 0;
unsafe impl quarnel::gux::VarGUX for r#type {
    #[inline]
    fn validate_bytes(bytes_one: &[u8]) -> Result<(), quarnel::gux::GuxError> {
        debug_assert_eq!(ZERO, __IMPL_VarGUX_FOR_type_GUX_SIZE);
        let Some(last_field_bytes) = bytes_one.get(ZERO..) else {
            return Err(quarnel::gux::GuxError::parse::<Self>());
        };
        const ZERO: usize = 0;
        <str as quarnel::gux::VarGUX>::validate_bytes(last_field_bytes)?;
        Ok(())
    }
    #[inline]
    #[allow(clippy::transmute_undefined_repr, reason = "This is the only way to do this until ptr metadata stabilizes")]
    unsafe fn from_bytes_unchecked(bytes: &[u8]) -> &Self {
        #[repr(C)]
        struct FatPtr {
            ptr: usize, metadata: usize
        }
        const {
            assert!(::core::mem::size_of::<FatPtr>() == ::core::mem::size_of::<&str>());
            assert!(::core::mem::align_of::<FatPtr>() == ::core::mem::align_of::<&str>());
        }
        let unsized_bytes = bytes.get_unchecked(__IMPL_VarGUX_FOR_type_GUX_SIZE..);
        let unsized_ref = <str as quarnel::gux::VarGUX>::from_bytes_unchecked(unsized_bytes);
        let FatPtr {
            metadata, ..
        }
        = ::core::mem::transmute::<&str, FatPtr>(unsized_ref);
        let entire_struct_as_slice: * const [u8] = ::core::ptr::slice_from_raw_parts(bytes.as_ptr(), metadata);
        &* (entire_struct_as_slice as * const Self)
    }
}
