/*
 * Answers questions about a borrowed slice from its records, without copying tokens. Texts lie
 * back to back, so the first and last record are enough to find the whole text.
 */
#include "tokens/token.h"

namespace quarnel {

std::string_view TokenSlice::text() const {
  if (empty()) return {};
  const Token& last = end_[-1];
  return {text_ + begin_->text_offset, last.text_offset + last.text_size - begin_->text_offset};
}

TokenSlice TokenSlice::unwrapped() const {
  TokenSlice inner = *this;
  // Peels a group only while it is the sole tree: `««T»»` becomes `T`, but `«A» B` stays as it is.
  while (!inner.empty() && inner.front().is_group(Delimiter::None) && inner.drop_front().empty()) {
    inner = inner.front().contents();
  }
  return inner;
}

Span TokenSlice::span() const {
  const Token* first = begin_;
  while (first != end_ && !is_visible(*first)) ++first;
  if (first == end_) return Span::call_site();

  // Needs no bounds check, as it stops at `first` at the latest.
  const Token* last = end_ - 1;
  while (!is_visible(*last)) --last;
  return {first->location, last->location};
}

bool is_visible(const Token& token) {
  const bool delimits = token.kind == TokenKind::Open || token.kind == TokenKind::Close;
  return !delimits || token.delimiter != Delimiter::None;
}

std::string_view unraw(std::string_view ident) {
  if (ident.starts_with("r#")) ident.remove_prefix(2);
  return ident;
}

}  // namespace quarnel
