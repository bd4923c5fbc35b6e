#pragma once
// Runs a number of blocking jobs with a cap on how many run at once.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace account::detail {

// Calls job(i) for every i below `count`, on at most `limit` threads at a time;
// a thread takes the next job as soon as its previous one is done.
template <class Job>
void run_bounded(std::size_t count, std::size_t limit, const Job& job) {
  const std::size_t threads = std::min(count, limit);
  if (threads <= 1) {
    for (std::size_t i = 0; i < count; ++i) job(i);
    return;
  }
  std::atomic<std::size_t> next{0};
  std::vector<std::jthread> workers;
  workers.reserve(threads);
  for (std::size_t t = 0; t < threads; ++t) {
    workers.emplace_back([&] {
      for (std::size_t i = next++; i < count; i = next++) job(i);
    });
  }
}

}  // namespace account::detail
