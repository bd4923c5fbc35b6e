// GCC's coverage callbacks fed into libFuzzer's driver.
//
// GCC instruments with -fsanitize-coverage=trace-pc (one call per basic block)
// and trace-cmp; libFuzzer reads coverage from 8-bit counters registered through
// __sanitizer_cov_8bit_counters_init, and its own __sanitizer_cov_trace_pc only
// reports that it "should never be called" (the build weakens that definition so
// this one wins). Each call site is hashed into a fixed table of counters; the
// PC table is filled as sites are first met, so libFuzzer can count and print
// covered sites. The comparison callbacks GCC emits for integers and switches
// are libFuzzer's own; only the floating-point ones are missing.
//
// The targets are linked with --wrap=LLVMFuzzerTestOneInput, so every input
// passes through here first: the size of the largest one is printed at exit as
// "stat::largest_input_size: N", after libFuzzer's own final statistics.
//
// This file must be compiled without coverage instrumentation.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" {
void __sanitizer_cov_8bit_counters_init(std::uint8_t* begin, std::uint8_t* end);
void __sanitizer_cov_pcs_init(const std::uintptr_t* begin, const std::uintptr_t* end);
int __real_LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
}

namespace {

// 2^18 sites: the readers together execute a few tens of thousands of blocks,
// so collisions are rare, and libFuzzer's per-run scan of the table stays cheap.
constexpr unsigned kBits = 18;
constexpr std::size_t kSites = std::size_t{1} << kBits;

alignas(4096) std::uint8_t counters[kSites];
// libFuzzer's PC table: pairs of (PC, flags), one pair per counter.
alignas(4096) std::uintptr_t pc_table[2 * kSites];

// libFuzzer runs one input at a time, on one thread.
std::size_t largest_input = 0;

void print_largest_input() {
  std::fprintf(stderr, "stat::largest_input_size:       %zu\n", largest_input);
}

// Registered before any other constructor runs, as the compiler's own module
// constructors would be.
[[gnu::constructor(101)]] void register_tables() {
  __sanitizer_cov_8bit_counters_init(counters, counters + kSites);
  __sanitizer_cov_pcs_init(pc_table, pc_table + 2 * kSites);
  std::atexit(print_largest_input);
}

}  // namespace

extern "C" {

[[gnu::no_sanitize_address, gnu::no_sanitize_undefined]] void __sanitizer_cov_trace_pc() {
  const auto pc = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0));
  const std::size_t site = (pc * 0x9E3779B97F4A7C15ull) >> (64 - kBits);
  ++counters[site];
  if (pc_table[2 * site] == 0) pc_table[2 * site] = pc;
}

int __wrap_LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > largest_input) largest_input = size;
  return __real_LLVMFuzzerTestOneInput(data, size);
}

void __sanitizer_cov_trace_cmpf(float, float) {}
void __sanitizer_cov_trace_cmpd(double, double) {}

}  // extern "C"
