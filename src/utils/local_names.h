#pragma once

#include <cstddef>
#include <string>

#include "syntax/item.h"

namespace quarnel {

/// The names of the items that generated functions declare.
///
/// Items are not hygienic, and the user's field types are pasted into their scope, where the `SIZE`
/// of `[u8; SIZE]` would silently mean ours. So when a field's type mentions any such name, or
/// calls a macro that might, all of them get a suffix that nobody writes by accident.
class LocalNames {
 public:
  /// `other_types` are any of the user's tokens that are pasted besides the item's field types.
  explicit LocalNames(const ParsedItem& item, TokenSlice other_types = {});

  /// `ZERO`, `SIZE` and `FatPtr`
  Ident zero() const;
  Ident size() const;
  Ident fat_ptr() const;
  /// `SIZE_<position>` and `OFFSET_<position>`
  Ident field_size(std::size_t position, Span span) const;
  Ident field_end(std::size_t position, Span span) const;

 private:
  std::string suffix_;
};

}  // namespace quarnel
