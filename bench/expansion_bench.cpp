#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <new>

#include "invoke.h"
#include "ordinary.h"

namespace {

/// What this program has allocated, as counted by its `operator new`.
struct Heap {
  std::size_t live = 0;
  std::size_t peak = 0;
} heap;

/// A group counts as one token, beside those inside it.
double count_tokens(quarnel::TokenSlice tokens) {
  return static_cast<double>(std::count_if(tokens.begin(), tokens.end(), [](const auto& token) {
    return token.kind != quarnel::TokenKind::Close;
  }));
}

void ordinary(benchmark::State& state) {
  const std::vector<quarnel::TokenStream> uses = quarnel::bench::ordinary_uses();
  for ([[maybe_unused]] auto iteration : state) {
    for (const auto& use : uses) benchmark::DoNotOptimize(quarnel::testing::invoke(use));
  }
  for (const auto& use : uses) {
    state.counters["tokens"].value += count_tokens(quarnel::testing::invoke(use));
  }
}

/// A struct with `state.range()` fields, which take the two types in turn.
void wide(benchmark::State& state, const char* head, const char* even, const char* odd) {
  std::string source = std::string(head) + " {";
  for (int i = 0; i < state.range(); ++i) {
    source += "f" + std::to_string(i) + ": " + (i % 2 == 0 ? even : odd) + ",";
  }
  const quarnel::TokenStream use = quarnel::lex(source + "}").value();

  const std::size_t before = heap.peak = heap.live;
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(quarnel::testing::invoke(use));
  }
  state.counters["peak_bytes"] = static_cast<double>(heap.peak - before);
}

/// One expansion each, meant to run in a process of its own, where it pays for fresh pages as a
/// real one does. In a loop the allocator keeps the narrow struct's pages but returns the wide
/// one's.
void both_widths(benchmark::internal::Benchmark* benchmark) {
  benchmark->Arg(400)->Arg(4000)->Iterations(1);
}

BENCHMARK(ordinary);
BENCHMARK_CAPTURE(wide, GUX, "#[derive(GUX)] #[repr(C, packed)] struct A", "u8", "[bool; 2]")
    ->Apply(both_widths);
BENCHMARK_CAPTURE(wide, VarGUX, "#[derive(VarGUX)] #[repr(C, packed)] struct A", "u8", "[bool; 2]")
    ->Apply(both_widths);
BENCHMARK_CAPTURE(wide, make_gux, "#[make_gux(B)] struct A", "u32", "[u16; 2]")->Apply(both_widths);
BENCHMARK_CAPTURE(wide, make_vargux, "#[make_vargux(B)] struct A<'a>", "u32", "Cow<'a, str>")
    ->Apply(both_widths);

}  // namespace

void* operator new(std::size_t size) {
  void* block = std::malloc(size);
  if (block == nullptr) throw std::bad_alloc();
  heap.live += malloc_usable_size(block);
  heap.peak = std::max(heap.peak, heap.live);
  return block;
}

void operator delete(void* block) noexcept {
  heap.live -= malloc_usable_size(block);
  std::free(block);
}

void operator delete(void* block, std::size_t /*size*/) noexcept { operator delete(block); }
