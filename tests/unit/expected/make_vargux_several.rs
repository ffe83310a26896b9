#[make_vargux(EntryGUX)]
#[quarnel::skip_derive(Ord, KethMapKV, ToOwned, From)]
#[quarnel::format(Index32)]
struct Entry<'e>(u8, pub Quarnel<'e, u16>, #[quarnel::vargux(PersonGUX)] #[kept] Person<'e>);

// ---- expands to ----

struct Entry<'e>(u8, pub Quarnel<'e, u16>, #[kept] Person<'e>);
#[repr(C, packed)]
#[doc = "[`VarGUX`](quarnel::gux::VarGUX) type for [`Entry`]. See [`Entry`] for documentation."]
#[allow(missing_docs)]
struct EntryGUX(<u8 as quarnel::gux::AsGUX>::GUX, quarnel::gux::MultiFieldsGUX::<2usize, Index32>);
impl EntryGUX {
    #[doc = "Access the VarGUX type behind tuple struct field #1"]
    pub fn field_1<'a>(&'a self) -> &'a quarnel::KethSlice<u16> {
        unsafe {
            self.1 .get_field::<quarnel::KethSlice<u16> >(0usize)
        }
    }
    #[doc = "Access the VarGUX type behind tuple struct field #2"]
    pub fn field_2<'a>(&'a self) -> &'a PersonGUX {
        unsafe {
            self.1 .get_field::<PersonGUX>(1usize)
        }
    }
}
unsafe impl<'e> quarnel::gux::EncodeAsVarGUX<EntryGUX> for Entry<'e> {
    fn encode_var_gux_as_slices<R>(&self, cb: impl FnOnce(&[&[u8]]) -> R) -> R {
        unreachable!("other two methods implemented")
    }
    fn encode_var_gux_len(&self) -> usize {
        ::core::mem::size_of::< <u8 as quarnel::gux::AsGUX>::GUX>() + quarnel::gux::MultiFieldsGUX::<2usize, Index32> ::compute_encoded_len_for([<quarnel::KethSlice<u16> as quarnel::gux::EncodeAsVarGUX<quarnel::KethSlice<u16> >>::encode_var_gux_len(&* self.1,), <Person<'e> as quarnel::gux::EncodeAsVarGUX<PersonGUX>>::encode_var_gux_len(&self.2,)])
    }
    fn encode_var_gux_write(&self, mut dst: &mut [u8]) {
        debug_assert_eq!(self.encode_var_gux_len(), dst.len());
        const ZERO: usize = 0;
        ;
        const SIZE_0: usize = ::core::mem::size_of::< <u8 as quarnel::gux::AsGUX>::GUX>();
        const OFFSET_0: usize = ZERO + SIZE_0;
        #[expect(clippy::indexing_slicing)]
        let out = &mut dst [ZERO..ZERO + SIZE_0];
        let unaligned = quarnel::gux::AsGUX::to_unaligned(self.0);
        let unaligned_slice = &[unaligned];
        let src = < <u8 as quarnel::gux::AsGUX>::GUX as quarnel::gux::GUX>::slice_as_bytes(unaligned_slice);
        out.copy_from_slice(src);
        ;
        #[expect(clippy::indexing_slicing)]
        let out = &mut dst [OFFSET_0..];
        let lengths = [<quarnel::KethSlice<u16> as quarnel::gux::EncodeAsVarGUX<quarnel::KethSlice<u16> >>::encode_var_gux_len(&* self.1,), <Person<'e> as quarnel::gux::EncodeAsVarGUX<PersonGUX>>::encode_var_gux_len(&self.2,)];
        let mut multi = quarnel::gux::MultiFieldsGUX::<2usize, Index32> ::new_from_lengths_partially_initialized(lengths, out);
        unsafe {
            multi.set_field_at::<quarnel::KethSlice<u16>, quarnel::KethSlice<u16> >(0usize, &* self.1);
            multi.set_field_at::<PersonGUX, Person<'e> >(1usize, &self.2);
        }
    }
}
unsafe impl<'e> quarnel::gux::EncodeAsVarGUX<EntryGUX> for &'_ Entry<'e> {
    fn encode_var_gux_as_slices<R>(&self, cb: impl FnOnce(&[&[u8]]) -> R) -> R {
        unreachable!("other two methods implemented")
    }
    fn encode_var_gux_len(&self) -> usize {
        (** self).encode_var_gux_len()
    }
    fn encode_var_gux_write(&self, mut dst: &mut [u8]) {
        (** self).encode_var_gux_write(dst)
    }
}
impl<'e> quarnel::__quarnel_internal_reexport::KethFrom<'e, EntryGUX> for Entry<'e> {
    fn keth_from(other: &'e EntryGUX) -> Self {
        Self(<u8 as quarnel::gux::AsGUX>::from_unaligned(other.0), <Quarnel<'e, u16> as quarnel::__quarnel_internal_reexport::KethFrom<'e, quarnel::KethSlice<u16> >> ::keth_from(&other.field_1()), <Person<'e> as quarnel::__quarnel_internal_reexport::KethFrom<'e, PersonGUX>> ::keth_from(&other.field_2()))
    }
}
const __IMPL_VarGUX_FOR_EntryGUX_GUX_SIZE: usize = 0 + ::core::mem::size_of::< <u8 as quarnel::gux::AsGUX>::GUX>();
unsafe impl quarnel::gux::VarGUX for EntryGUX {
    #[inline]
    fn validate_bytes(bytes_one: &[u8]) -> Result<(), quarnel::gux::GuxError> {
        debug_assert_eq!(OFFSET_0, __IMPL_VarGUX_FOR_EntryGUX_GUX_SIZE);
        let Some(last_field_bytes) = bytes_one.get(OFFSET_0..) else {
            return Err(quarnel::gux::GuxError::parse::<Self>());
        };
        const ZERO: usize = 0;
        ;
        const SIZE_0: usize = ::core::mem::size_of::< <u8 as quarnel::gux::AsGUX>::GUX>();
        const OFFSET_0: usize = ZERO + SIZE_0;
        if let Some(bytes) = bytes_one.get(ZERO..ZERO + SIZE_0) {
            < <u8 as quarnel::gux::AsGUX>::GUX as quarnel::gux::GUX>::validate_bytes(bytes)?;
        }
        else {
            return Err(quarnel::gux::GuxError::parse::<Self>());
        };
        let multi = quarnel::gux::MultiFieldsGUX::<2usize, Index32> ::parse_bytes(last_field_bytes)?;
        unsafe {
            multi.validate_field::<quarnel::KethSlice<u16> >(0usize)?;
            multi.validate_field::<PersonGUX>(1usize)?;
        }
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
            assert!(::core::mem::size_of::<FatPtr>() == ::core::mem::size_of::<&quarnel::gux::MultiFieldsGUX::<2usize, Index32> >());
            assert!(::core::mem::align_of::<FatPtr>() == ::core::mem::align_of::<&quarnel::gux::MultiFieldsGUX::<2usize, Index32> >());
        }
        let unsized_bytes = bytes.get_unchecked(__IMPL_VarGUX_FOR_EntryGUX_GUX_SIZE..);
        let unsized_ref = <quarnel::gux::MultiFieldsGUX::<2usize, Index32> as quarnel::gux::VarGUX>::from_bytes_unchecked(unsized_bytes);
        let FatPtr {
            metadata, ..
        }
        = ::core::mem::transmute::<&quarnel::gux::MultiFieldsGUX::<2usize, Index32>, FatPtr>(unsized_ref);
        let entire_struct_as_slice: * const [u8] = ::core::ptr::slice_from_raw_parts(bytes.as_ptr(), metadata);
        &* (entire_struct_as_slice as * const Self)
    }
}
impl core::cmp::PartialEq for EntryGUX {
    fn eq(&self, other: &Self) -> bool {
        <Self as quarnel::gux::VarGUX>::as_bytes(&self) == <Self as quarnel::gux::VarGUX>::as_bytes(&other)
    }
}
impl core::cmp::Eq for EntryGUX {
}
