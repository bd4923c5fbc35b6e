#pragma once
// Holds the transfers of a run to a number of bytes a second together.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace download {

// An allowance that comes back at the limit's rate, up to one second of it.
// A piece that finds some allowance left is taken, even if it is larger
// (the allowance then owes the rest); one that finds it owing waits until the
// debt is paid. Over any span the run takes at most one second's worth more
// than the limit, and one piece per transfer.
class SpeedLimit {
 public:
  using Clock = std::chrono::steady_clock;

  SpeedLimit(std::uint64_t bytes_per_second, Clock::time_point now);

  // How long a piece of `bytes` that arrives at `now` must wait before it is
  // asked for again; zero when it is taken (and counted) now.
  Clock::duration wait(std::size_t bytes, Clock::time_point now);

 private:
  std::mutex mutex_;
  double rate_;       // bytes a second
  double allowance_;  // bytes; negative while owing
  Clock::time_point last_;
};

}  // namespace download
