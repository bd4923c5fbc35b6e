#include "download/speed_limit.hpp"

#include <algorithm>

namespace download {

SpeedLimit::SpeedLimit(std::uint64_t bytes_per_second, Clock::time_point now)
    : rate_(static_cast<double>(bytes_per_second)), allowance_(rate_), last_(now) {}

SpeedLimit::Clock::duration SpeedLimit::wait(std::size_t bytes, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  if (now > last_) {
    allowance_ =
        std::min(rate_, allowance_ + rate_ * std::chrono::duration<double>(now - last_).count());
    last_ = now;
  }
  if (allowance_ < 0) {
    return std::chrono::ceil<Clock::duration>(std::chrono::duration<double>(-allowance_ / rate_));
  }
  allowance_ -= static_cast<double>(bytes);
  return Clock::duration::zero();
}

}  // namespace download
