#include "syntax/error.h"

namespace quarnel {

TokenStream MacroError::to_compile_error_tokens() const {
  // The compiler underlines the invocation from its name to its braces, so they carry the two ends.
  // The name is bare because `::core` does not resolve at a span of the 2015 edition.
  TokenStream out;
  out.push(TokenKind::Ident, "compile_error", span.first);
  out.push(TokenKind::Punct, "!", span.first);
  out.open(Delimiter::Brace, span.last);
  out.append(Literal::string(message, Span::at(span.last)));
  out.close(span.last);
  return out;
}

}  // namespace quarnel
