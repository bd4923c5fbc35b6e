#pragma once
// The clock the use cases read, so a test can set the time.

#include <chrono>
#include <cstdint>
#include <functional>

namespace context {

struct Clock {
  std::function<std::chrono::system_clock::time_point()> now = [] {
    return std::chrono::system_clock::now();
  };

  // Whole seconds since the Unix epoch.
  std::int64_t unix_seconds() const {
    return std::chrono::duration_cast<std::chrono::seconds>(now().time_since_epoch()).count();
  }
};

}  // namespace context
