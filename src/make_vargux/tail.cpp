#include "make_vargux/tail.h"

#include "tokens/panic.h"
#include "tokens/quote.h"

namespace quarnel {
namespace {

/// `piece_for(field, slot)` for each field, one after another. `slot` is a literal.
template <typename Function>
TokenStream for_each_slot(const std::vector<UnsizedField>& fields, Function piece_for) {
  TokenStream out;
  for (std::size_t slot = 0; slot < fields.size(); ++slot) {
    out.append(piece_for(fields[slot], Literal::usize_suffixed(slot)));
  }
  return out;
}

TokenStream validate_slot(const UnsizedField& field, TokenSlice slot) {
  return quote("multi.validate_field::<$vargux_ty>($slot)?;",
               {{"vargux_ty", field.kind.vargux_ty()}, {"slot", slot}});
}

TokenStream write_slot(const UnsizedField& field, TokenSlice slot) {
  const auto [encodeable_ty, value] = field.encodeable_tokens();
  return quote("multi.set_field_at::<$vargux_ty, $encodeable_ty>($slot, $value);",
               {{"vargux_ty", field.kind.vargux_ty()},
                {"encodeable_ty", encodeable_ty},
                {"slot", slot},
                {"value", value}});
}

TokenStream slot_getter(const UnsizedField& field, TokenSlice tail, TokenSlice slot) {
  const std::string doc = "Access the VarGUX type behind " + field.field.getter_doc_name();
  return quote(R"(
    #[doc = $doc]
    pub fn $getter<'a>(&'a self) -> &'a $vargux_ty {
        unsafe { self.$tail.get_field::<$vargux_ty>($slot) }
    }
  )",
               {{"doc", Literal::string(doc)},
                {"getter", field.field.getter()},
                {"vargux_ty", field.kind.vargux_ty()},
                {"tail", tail},
                {"slot", slot}});
}

/// The encoded length of each field, with commas between them.
TokenStream encoded_lengths(const std::vector<UnsizedField>& fields) {
  const TokenStream method = quote("encode_var_gux_len");
  const auto length = [&](const UnsizedField& field) { return field.encode_func(method, {}); };
  return join(quote_each(fields, length), ",");
}

}  // namespace

Detected<UnsizedField> UnsizedField::new_(const ParsedField& field, std::size_t index,
                                          std::optional<Ident> custom) {
  Detected<UnsizedFieldKind> kind = UnsizedFieldKind::new_(field.ty, std::move(custom));
  if (auto* message = std::get_if<std::string>(&kind)) return std::move(*message);
  return UnsizedField{std::get<UnsizedFieldKind>(kind), FieldInfo::new_for_field(field, index)};
}

std::pair<TokenStream, TokenStream> UnsizedField::encodeable_tokens() const {
  const TokenStream value = quote("self.$field", {{"field", field.accessor}});
  return {kind.encodeable_ty(), kind.encodeable_value(value)};
}

TokenStream UnsizedField::encode_func(TokenSlice method, TokenSlice extra_arguments) const {
  const auto [encodeable_ty, value] = encodeable_tokens();
  return quote(R"(
    <$encodeable_ty as quarnel::gux::EncodeAsVarGUX<$vargux_ty>>::$method($value, $extra)
  )",
               {{"encodeable_ty", encodeable_ty},
                {"vargux_ty", kind.vargux_ty()},
                {"method", method},
                {"value", value},
                {"extra", extra_arguments}});
}

std::string to_debug_string(const UnsizedField& field) {
  return "UnsizedField { kind: " + to_debug_string(field.kind) +
         ", field: " + to_debug_string(field.field) + " }";
}

UnsizedFields::UnsizedFields(std::vector<UnsizedField> fields, std::optional<TokenStream> format)
    : fields_(std::move(fields)),
      format_(format ? std::move(*format) : quote("quarnel::vecs::Index16")) {
  if (fields_.empty()) throw Panic{"Must have at least one unsized field"};
}

bool UnsizedFields::has_kf() const {
  for (const UnsizedField& field : fields_) {
    if (!field.kind.has_kf()) return false;
  }
  return true;
}

TokenStream UnsizedFields::vargux_vis() const {
  return is_single() ? TokenStream(first().field.vis) : TokenStream();
}

TokenStream UnsizedFields::vargux_setter() const {
  return has_own_name() ? quote("unsized_fields:") : first().setter();
}

TokenStream UnsizedFields::vargux_ty() const {
  if (is_single()) return fields_.front().kind.vargux_ty();
  return quote("quarnel::gux::MultiFieldsGUX::<$count, $format>",
               {{"count", Literal::usize_suffixed(fields_.size())}, {"format", format_}});
}

TokenStream UnsizedFields::vargux_accessor() const {
  // A tuple struct's unsized fields stand last, so the tail takes the position of the first.
  return has_own_name() ? quote("unsized_fields") : first().accessor;
}

std::optional<TokenStream> UnsizedFields::vargux_validator() const {
  if (is_single()) return std::nullopt;
  return quote(R"(
    let multi = $multi::parse_bytes(last_field_bytes)?;
    unsafe {
        $validate_slots
    }
  )",
               {{"multi", vargux_ty()}, {"validate_slots", for_each_slot(fields_, validate_slot)}});
}

std::optional<TokenStream> UnsizedFields::maybe_multi_getters() const {
  if (is_single()) return std::nullopt;
  const TokenStream tail = vargux_accessor();
  return for_each_slot(fields_, [&](const UnsizedField& field, TokenSlice slot) {
    return slot_getter(field, tail, slot);
  });
}

TokenStream UnsizedFields::encode_len() const {
  if (is_single()) return encoded_lengths(fields_);
  return quote("$multi::compute_encoded_len_for([$lengths])",
               {{"multi", vargux_ty()}, {"lengths", encoded_lengths(fields_)}});
}

TokenStream UnsizedFields::encode_write(TokenSlice destination) const {
  if (is_single()) return fields_.front().encode_func(quote("encode_var_gux_write"), destination);
  return quote(R"(
    let lengths = [$lengths];
    let mut multi = $multi::new_from_lengths_partially_initialized(lengths, $destination);
    unsafe {
        $write_slots
    }
  )",
               {{"lengths", encoded_lengths(fields_)},
                {"multi", vargux_ty()},
                {"destination", destination},
                {"write_slots", for_each_slot(fields_, write_slot)}});
}

void UnsizedFields::push_kf_setters(TokenSlice lifetime, std::vector<TokenStream>& inits) const {
  for (const auto& [kind, info] : fields_) {
    const TokenStream member =
        is_single() ? info.accessor : quote("$getter()", {{"getter", info.getter()}});
    inits.push_back(quote(R"(
      $setter <$ty as quarnel::__quarnel_internal_reexport::KethFrom<$lifetime, $vargux_ty>>
          ::keth_from(&other.$member)
    )",
                          {{"setter", info.setter()},
                           {"ty", info.field.ty.tokens},
                           {"lifetime", lifetime},
                           {"vargux_ty", kind.vargux_ty()},
                           {"member", member}}));
  }
}

}  // namespace quarnel
