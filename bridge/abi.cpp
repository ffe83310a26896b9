/*
 * Runs one macro on token records borrowed from the caller and returns an expansion that points
 * into a heap-allocated `Storage`. The caller reads the records and the text first and then passes
 * the storage to `quarnel_release`, after which those pointers dangle. A `Panic` becomes a message
 * with the flag set, and no exception crosses the C boundary.
 */
#include "abi.h"

#include <new>
#include <string>
#include <string_view>

#include "lib.h"
#include "tokens/panic.h"

namespace quarnel::bridge {

static_assert(sizeof(Token) == 20 && offsetof(Token, location) == 4, "abi.rs mirrors this layout");

/// Keeps alive what an `Expansion` points to.
struct Storage {
  TokenStream output;
  std::string message;
};

namespace {

TokenSlice borrow(Tokens tokens) {
  return {tokens.records, tokens.records + tokens.count, tokens.text};
}

TokenStream run(Macro macro, TokenSlice argument, TokenSlice item) {
  switch (macro) {
    case Macro::GuxDerive: return gux_derive(item);
    case Macro::VarGuxDerive: return vargux_derive(item);
    case Macro::MakeGux: return make_gux(argument, item);
    case Macro::MakeVarGux: return make_vargux(argument, item);
  }
  throw Panic{"no such macro"};
}

// Takes its pointers after the stream has moved to the heap, so they stay valid when the
// `Expansion` is copied.
Expansion succeeded(Storage* storage) {
  const TokenSlice output = storage->output;
  const std::string_view text = output.text();
  return {{output.begin(), output.size(), text.data(), text.size()}, false, storage};
}

Expansion panicked(std::string_view message, Storage* storage) {
  return {{nullptr, 0, message.data(), message.size()}, true, storage};
}

Expansion expand(Macro macro, Tokens argument, Tokens item) {
  try {
    return succeeded(new Storage{run(macro, borrow(argument), borrow(item)), {}});
  } catch (const Panic& panic) {
    // The `Panic` ends with this handler, so its message is copied.
    auto* storage = new Storage{{}, panic.message};
    return panicked(storage->message, storage);
  }
}

}  // namespace

Expansion quarnel_expand(Macro macro, Tokens argument, Tokens item) noexcept {
  try {
    return expand(macro, argument, item);
  } catch (const std::bad_alloc&) {
    // A literal needs no storage, and releasing null does nothing.
    return panicked("out of memory", nullptr);
  } catch (...) {
    return panicked("unexpected C++ exception", nullptr);
  }
}

void quarnel_release(Storage* storage) noexcept { delete storage; }

}  // namespace quarnel::bridge
