#pragma once
// Runs a number of blocking jobs with a cap on how many run at once.

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "logging/log.hpp"
#include "shared/exception.hpp"

namespace account::detail {

using shared::current_exception_text;

// Calls job(i) for every i below `count`, on at most `limit` threads at a time
// (the calling one included); a thread takes the next job as soon as its previous
// one is done. A job that throws is logged and handed to failed(i, text): it
// fails that item alone, where escaping a thread would end the process.
template <class Job, class Failed>
void run_bounded(std::size_t count, std::size_t limit, const Job& job, const Failed& failed) {
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (...) {
        try {
          const std::string text = current_exception_text();
          logging::warn("account", "a background job failed: {}", text);
          failed(i, text);
        } catch (...) {
          // No memory left even to report it: the item keeps its prepared outcome.
        }
      }
    }
  };
  const std::size_t threads = std::min(count, limit);
  std::vector<std::jthread> workers;
  for (std::size_t t = 1; t < threads; ++t) {
    try {
      workers.emplace_back(work);
    } catch (const std::exception&) {
      break;  // a thread that cannot start: the others take its share
    }
  }
  work();
}

}  // namespace account::detail
