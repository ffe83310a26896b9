#include "make_vargux/layout.h"

#include <utility>

#include "syntax/error.h"
#include "utils/options.h"

namespace quarnel {
namespace {

void check_unsized_fields_stand_last(const std::vector<UnsizedField>& unsized, std::size_t total) {
  const FieldInfo& first = unsized.front().field;
  if (!first.field.ident && first.index != total - unsized.size()) {
    throw MacroError{
        first.field.span(),
        "#[make_vargux] requires its unsized fields to be at the end for tuple structs"};
  }
}

/// The format is pasted between the angle brackets of the tail's type, which has to parse.
void check_format(TokenSlice format) {
  for (Cursor input(format); !input.at_end(); input.expect_comma_or_end()) {
    parse_generic_argument(input);
  }
}

}  // namespace

Layout lay_out_fields(ParsedFields& fields, std::optional<TokenStream> format) {
  std::vector<FieldInfo> sized;
  std::vector<UnsizedField> unsized;
  std::string why_not_unsized;
  for (std::size_t index = 0; index < fields.list.size(); ++index) {
    ParsedField& field = fields.list[index];
    std::optional<Ident> custom = extract_field_attributes(field.attrs);
    Detected<UnsizedField> detected = UnsizedField::new_(field, index, std::move(custom));
    if (auto* message = std::get_if<std::string>(&detected)) {
      why_not_unsized = std::move(*message);
      sized.push_back(FieldInfo::new_for_field(field, index));
    } else {
      unsized.push_back(std::get<UnsizedField>(std::move(detected)));
    }
  }

  if (unsized.empty()) throw MacroError{fields.list.back().span(), why_not_unsized};
  check_unsized_fields_stand_last(unsized, fields.list.size());
  if (format && unsized.size() > 1) check_format(*format);
  return {std::move(sized), UnsizedFields(std::move(unsized), std::move(format))};
}

}  // namespace quarnel
