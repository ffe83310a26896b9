#pragma once

#include "tokens/stream.h"

// The four macros. Each returns generated code or compile errors, whatever its input, and throws
// only a `Panic`. No state is kept, so they may run on several threads at once.

namespace quarnel {

TokenStream gux_derive(TokenSlice item);
TokenStream vargux_derive(TokenSlice item);
TokenStream make_gux(TokenSlice argument, TokenSlice item);
TokenStream make_vargux(TokenSlice argument, TokenSlice item);

}  // namespace quarnel
