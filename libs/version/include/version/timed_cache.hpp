#pragma once
// One fetched value kept for a while: reused for 1800 seconds after the fetch
// that produced it finished. The lock guards only the check-and-copy and the
// store, never the fetch; a failed fetch leaves the cache as it was.

#include <cstdint>
#include <expected>
#include <functional>
#include <mutex>
#include <optional>
#include <utility>

#include "shared/clock.hpp"

namespace version {

template <class T>
class TimedCache {
 public:
  static constexpr std::uint64_t kMaxAgeSecs = 1800;
  using Clock = std::function<std::uint64_t()>;

  explicit TimedCache(Clock clock = shared::clock::unix_seconds) : clock_(std::move(clock)) {}

  // The cached copy when it is young enough, else the result of `fetch`
  // (stored on success).
  template <class Fetch>
  auto get(Fetch&& fetch) -> decltype(fetch()) {
    {
      std::lock_guard lock(mutex_);
      if (entry_) {
        std::uint64_t now = clock_();
        std::uint64_t age = now >= entry_->first ? now - entry_->first : 0;
        if (age < kMaxAgeSecs) return entry_->second;
      }
    }
    auto fetched = fetch();
    if (!fetched) return fetched;
    std::uint64_t fetched_at = clock_();
    T copy = *fetched;
    {
      std::lock_guard lock(mutex_);
      entry_.emplace(fetched_at, std::move(copy));
    }
    return fetched;
  }

  // Drops the kept copy: the next `get` fetches.
  void clear() {
    std::lock_guard lock(mutex_);
    entry_.reset();
  }

 private:
  Clock clock_;
  std::mutex mutex_;
  std::optional<std::pair<std::uint64_t, T>> entry_;
};

}  // namespace version
