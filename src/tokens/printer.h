#pragma once

#include <string>

#include "tokens/token.h"

namespace quarnel {

/// The tokens as one line of source, spaced much as a person would write a path or a type.
/// Undelimited groups show only their contents.
std::string to_string(TokenSlice tokens);

}  // namespace quarnel
