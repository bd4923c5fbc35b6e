#pragma once
// Waiting for something another thread or process makes happen, for tests
// without an event loop: the condition is checked every few milliseconds
// until it holds or the (generous) patience runs out.

#include <chrono>
#include <thread>

namespace pelmo_testing {

template <class F>
bool wait_until(F done, std::chrono::milliseconds patience = std::chrono::seconds(30)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace pelmo_testing
