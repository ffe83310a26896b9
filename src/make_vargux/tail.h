#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "make_vargux/field_kind.h"
#include "utils/fields.h"

namespace quarnel {

struct UnsizedField {
  UnsizedFieldKind kind;
  FieldInfo field;

  static Detected<UnsizedField> new_(const ParsedField& field, std::size_t index,
                                     std::optional<Ident> custom);

  /// The type that encodes the field, and the expression that borrows it from `self`.
  std::pair<TokenStream, TokenStream> encodeable_tokens() const;
  /// A call of one of `EncodeAsVarGUX`'s methods on the field.
  TokenStream encode_func(TokenSlice method, TokenSlice extra_arguments) const;
};

std::string to_debug_string(const UnsizedField& field);

/// All the unsized fields of a struct, which together make the last field of its companion: the
/// tail. A single one is the tail itself. Several take one slot each in a `MultiFieldsGUX`.
class UnsizedFields {
 public:
  /// `fields` must not be empty. `format` is the index format of a tail with several slots.
  UnsizedFields(std::vector<UnsizedField> fields, std::optional<TokenStream> format);

  /// Whether every field can borrow from the companion.
  bool has_kf() const;

  /// The tail field's visibility, `name:` (if any) and type, and what names it after `self.`.
  TokenStream vargux_vis() const;
  TokenStream vargux_setter() const;
  TokenStream vargux_ty() const;
  TokenStream vargux_accessor() const;

  /// Only with several fields: statements that validate the slots in `last_field_bytes`, and one
  /// method of the companion for each slot.
  std::optional<TokenStream> vargux_validator() const;
  std::optional<TokenStream> maybe_multi_getters() const;

  /// The tail's encoded length, and the code that writes it to the slice `destination`.
  TokenStream encode_len() const;
  TokenStream encode_write(TokenSlice destination) const;

  /// Appends each field's initialiser, which borrows from the companion `other` for `lifetime`.
  void push_kf_setters(TokenSlice lifetime, std::vector<TokenStream>& inits) const;

 private:
  bool is_single() const { return fields_.size() == 1; }
  const FieldInfo& first() const { return fields_.front().field; }
  /// The tail of a named struct has a name of its own when no one field can lend it.
  bool has_own_name() const { return !is_single() && first().field.ident; }

  std::vector<UnsizedField> fields_;
  TokenStream format_;
};

}  // namespace quarnel
