/*
 * Generates a chain of constants in which each field starts where the previous one ends, with the
 * caller's code for a field placed after its constants. For sizes 1 and 4, `OFFSET_0` is 1 and
 * `OFFSET_1` is 5. The final name is returned with the code, so callers can refer to the total;
 * without fields it is the zero constant.
 */
#include "utils/offsets.h"

#include "tokens/quote.h"

namespace quarnel {

OffsetChain generate_per_field_offsets(const std::vector<FieldInfo>& fields, bool fields_are_asgux,
                                       const LocalNames& names, PerFieldCode per_field_code) {
  Ident start = names.zero();
  TokenStream code = quote("const $zero: usize = 0;", {{"zero", start}});
  for (std::size_t position = 0; position < fields.size(); ++position) {
    const FieldInfo& info = fields[position];
    const TokenStream ty = fields_are_asgux ? gux_form(info) : TokenStream(info.field.ty.tokens);
    const Ident size = names.field_size(position, info.field.span());
    const Ident end = names.field_end(position, info.field.span());
    // Extra semicolons are empty statements, so `$field_code` may come with or without its own, or
    // be empty. They are legal in a body but not between items.
    code.append(quote(R"(
      ;
      const $size: usize = ::core::mem::size_of::<$ty>();
      const $end: usize = $start + $size;
      $field_code;
    )",
                      {{"ty", ty},
                       {"size", size},
                       {"start", start},
                       {"end", end},
                       {"field_code", per_field_code(info, start, size)}}));
    // This must follow the quote, which still needs the old start for both the sum and the field's
    // code.
    start = end;
  }
  return {std::move(code), std::move(start)};
}

TokenStream gux_form(const FieldInfo& field) {
  return quote("<$ty as quarnel::gux::AsGUX>::GUX", {{"ty", field.field.ty.tokens}});
}

}  // namespace quarnel
