#pragma once
// Waiting for something another thread or process makes happen, for tests
// without an event loop: the condition is checked every few milliseconds
// until it holds or the (generous) patience runs out. A costly check (a grab of
// the screen, a walk of the accessibility tree) asks less often.

#include <chrono>
#include <thread>

namespace pelmo_testing {

template <class F>
bool wait_until(F done, std::chrono::milliseconds patience = std::chrono::seconds(30),
                std::chrono::milliseconds every = std::chrono::milliseconds(2)) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(every);
  }
  return true;
}

}  // namespace pelmo_testing
