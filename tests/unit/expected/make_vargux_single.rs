#[make_vargux(PersonGUX)]
#[quarnel::derive(Serialize, Deserialize, Debug, Hash)]
pub struct Person<'p> {
    pub name: Cow<'p, str>,
    age: u32,
}

// ---- expands to ----

pub struct Person<'p> {
    pub name: Cow<'p, str>, age: u32,
}
#[repr(C, packed)]
#[doc = "[`VarGUX`](quarnel::gux::VarGUX) type for [`Person`]. See [`Person`] for documentation."]
#[allow(missing_docs)]
pub struct PersonGUX {
    age: <u32 as quarnel::gux::AsGUX>::GUX, pub name: str
}
unsafe impl<'p> quarnel::gux::EncodeAsVarGUX<PersonGUX> for Person<'p> {
    fn encode_var_gux_as_slices<R>(&self, cb: impl FnOnce(&[&[u8]]) -> R) -> R {
        unreachable!("other two methods implemented")
    }
    fn encode_var_gux_len(&self) -> usize {
        ::core::mem::size_of::< <u32 as quarnel::gux::AsGUX>::GUX>() + <str as quarnel::gux::EncodeAsVarGUX<str>>::encode_var_gux_len(&* self.name,)
    }
    fn encode_var_gux_write(&self, mut dst: &mut [u8]) {
        debug_assert_eq!(self.encode_var_gux_len(), dst.len());
        const ZERO: usize = 0;
        ;
        const SIZE_0: usize = ::core::mem::size_of::< <u32 as quarnel::gux::AsGUX>::GUX>();
        const OFFSET_0: usize = ZERO + SIZE_0;
        #[expect(clippy::indexing_slicing)]
        let out = &mut dst [ZERO..ZERO + SIZE_0];
        let unaligned = quarnel::gux::AsGUX::to_unaligned(self.age);
        let unaligned_slice = &[unaligned];
        let src = < <u32 as quarnel::gux::AsGUX>::GUX as quarnel::gux::GUX>::slice_as_bytes(unaligned_slice);
        out.copy_from_slice(src);
        ;
        #[expect(clippy::indexing_slicing)]
        let out = &mut dst [OFFSET_0..];
        <str as quarnel::gux::EncodeAsVarGUX<str>>::encode_var_gux_write(&* self.name, out)
    }
}
unsafe impl<'p> quarnel::gux::EncodeAsVarGUX<PersonGUX> for &'_ Person<'p> {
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
impl<'p> quarnel::__quarnel_internal_reexport::KethFrom<'p, PersonGUX> for Person<'p> {
    fn keth_from(other: &'p PersonGUX) -> Self {
        Self {
            age: <u32 as quarnel::gux::AsGUX>::from_unaligned(other.age), name: <Cow<'p, str> as quarnel::__quarnel_internal_reexport::KethFrom<'p, str>> ::keth_from(&other.name)
        }
    }
}
impl<'p> From<&'p PersonGUX> for Person<'p> {
    fn from(other: &'p PersonGUX) -> Self {
        <Self as quarnel::__quarnel_internal_reexport::KethFrom<'p, PersonGUX>> ::keth_from(other)
    }
}
const __IMPL_VarGUX_FOR_PersonGUX_GUX_SIZE: usize = 0 + ::core::mem::size_of::< <u32 as quarnel::gux::AsGUX>::GUX>();
unsafe impl quarnel::gux::VarGUX for PersonGUX {
    #[inline]
    fn validate_bytes(bytes_one: &[u8]) -> Result<(), quarnel::gux::GuxError> {
        debug_assert_eq!(OFFSET_0, __IMPL_VarGUX_FOR_PersonGUX_GUX_SIZE);
        let Some(last_field_bytes) = bytes_one.get(OFFSET_0..) else {
            return Err(quarnel::gux::GuxError::parse::<Self>());
        };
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
        let unsized_bytes = bytes.get_unchecked(__IMPL_VarGUX_FOR_PersonGUX_GUX_SIZE..);
        let unsized_ref = <str as quarnel::gux::VarGUX>::from_bytes_unchecked(unsized_bytes);
        let FatPtr {
            metadata, ..
        }
        = ::core::mem::transmute::<&str, FatPtr>(unsized_ref);
        let entire_struct_as_slice: * const [u8] = ::core::ptr::slice_from_raw_parts(bytes.as_ptr(), metadata);
        &* (entire_struct_as_slice as * const Self)
    }
}
impl core::cmp::PartialOrd for PersonGUX {
    fn partial_cmp(&self, other: &Self) -> Option<core::cmp::Ordering> {
        Some(self.cmp(other))
    }
}
impl core::cmp::Ord for PersonGUX {
    fn cmp(&self, other: &Self) -> core::cmp::Ordering {
        let this = <Person as quarnel::__quarnel_internal_reexport::KethFrom<PersonGUX>>::keth_from(self);
        let other = <Person as quarnel::__quarnel_internal_reexport::KethFrom<PersonGUX>>::keth_from(other);
        <Person as core::cmp::Ord>::cmp(&this, &other)
    }
}
impl core::cmp::PartialEq for PersonGUX {
    fn eq(&self, other: &Self) -> bool {
        <Self as quarnel::gux::VarGUX>::as_bytes(&self) == <Self as quarnel::gux::VarGUX>::as_bytes(&other)
    }
}
impl core::cmp::Eq for PersonGUX {
}
impl<'a> quarnel::maps::KethMapKV<'a> for PersonGUX {
    type Container = quarnel::VarQuarnel<'a, PersonGUX>;
    type Slice = quarnel::VarKethSlice<PersonGUX>;
    type GetType = PersonGUX;
    type OwnedType = quarnel::__quarnel_internal_reexport::boxed::Box<PersonGUX>;
}
impl quarnel::__quarnel_internal_reexport::serde::Serialize for PersonGUX {
    fn serialize<S>(&self, serializer: S) -> Result<S::Ok, S::Error> where S: quarnel::__quarnel_internal_reexport::serde::Serializer {
        if serializer.is_human_readable() {
            let this = <Person as quarnel::__quarnel_internal_reexport::KethFrom<PersonGUX>>::keth_from(self);
            <Person as quarnel::__quarnel_internal_reexport::serde::Serialize>::serialize(&this, serializer)
        }
        else {
            serializer.serialize_bytes(quarnel::gux::VarGUX::as_bytes(self))
        }
    }
}
impl<'de> quarnel::__quarnel_internal_reexport::serde::Deserialize<'de> for quarnel::__quarnel_internal_reexport::boxed::Box<PersonGUX> {
    fn deserialize<D>(deserializer: D) -> Result<Self, D::Error> where D: quarnel::__quarnel_internal_reexport::serde::Deserializer<'de> {
        if deserializer.is_human_readable() {
            let this = <Person as quarnel::__quarnel_internal_reexport::serde::Deserialize>::deserialize(deserializer)?;
            Ok(quarnel::gux::encode_vargux_to_box(&this))
        }
        else {
            let deserialized = <&PersonGUX>::deserialize(deserializer)?;
            Ok(quarnel::gux::VarGUX::to_boxed(deserialized))
        }
    }
}
impl<'a, 'de: 'a> quarnel::__quarnel_internal_reexport::serde::Deserialize<'de> for &'a PersonGUX {
    fn deserialize<D>(deserializer: D) -> Result<Self, D::Error> where D: quarnel::__quarnel_internal_reexport::serde::Deserializer<'de> {
        if!deserializer.is_human_readable() {
            let bytes = <&[u8]>::deserialize(deserializer)?;
            <PersonGUX as quarnel::gux::VarGUX>::parse_bytes(bytes).map_err(quarnel::__quarnel_internal_reexport::serde::de::Error::custom)
        }
        else {
            Err(quarnel::__quarnel_internal_reexport::serde::de::Error::custom("&PersonGUX can only deserialize in zero-copy ways"))
        }
    }
}
impl core::fmt::Debug for PersonGUX {
    fn fmt(&self, f: &mut core::fmt::Formatter) -> core::fmt::Result {
        let this = <Person as quarnel::__quarnel_internal_reexport::KethFrom<PersonGUX>>::keth_from(self);
        <Person as core::fmt::Debug>::fmt(&this, f)
    }
}
impl quarnel::__quarnel_internal_reexport::borrow::ToOwned for PersonGUX {
    type Owned = quarnel::__quarnel_internal_reexport::boxed::Box<Self>;
    fn to_owned(&self) -> Self::Owned {
        quarnel::gux::encode_vargux_to_box(self)
    }
}
#[expect(clippy::derive_hash_xor_eq)]
impl core::hash::Hash for PersonGUX {
    fn hash<H>(&self, state: &mut H) where H: core::hash::Hasher {
        state.write(<PersonGUX as quarnel::gux::VarGUX>::as_bytes(&self));
    }
}
