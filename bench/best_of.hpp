#pragma once
// The best wall-clock time of `rounds` rounds, each running `f` `repeats` times.

#include <algorithm>
#include <chrono>

template <class F>
double best_of(int rounds, int repeats, F&& f) {
  double best = 1e9;
  for (int r = 0; r < rounds; ++r) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repeats; ++i) f();
    best = std::min(
        best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}
