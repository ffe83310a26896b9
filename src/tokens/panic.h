#pragma once

#include <string>

namespace quarnel {

/// Thrown when an invariant of the macros themselves is broken, never for a user's mistake.
/// Only the bridge catches it, and the compiler reports the message as a failed expansion.
struct Panic {
  std::string message;
};

}  // namespace quarnel
