/*
 * Paces transfers under one shared byte rate. Transfers ask PacedTransfer::wait() before taking
 * bytes; it reserves time from the common SpeedLimit and returns zero to go, or a delay after
 * which to ask again. paced_transfers() caps how many run at once.
 */
#include "download/speed_limit.hpp"

#include <algorithm>

namespace download {

SpeedLimit::SpeedLimit(std::uint64_t bytes_per_second, Clock::time_point now)
    : rate_(static_cast<double>(bytes_per_second)), paid_(now) {}

SpeedLimit::Clock::time_point SpeedLimit::reserve(std::size_t bytes, Clock::time_point now) {
  std::lock_guard lock(mutex_);
  // Time saved while idle is capped at kBurst.
  paid_ = std::max(paid_, now - std::chrono::duration_cast<Clock::duration>(kBurst));
  // Goes once the bytes before it are paid for, which is now when the run
  // has saved something or just spent its last.
  const Clock::time_point go = std::max(paid_, now);
  // At 1000 bytes a second, 2000 bytes reserved at time 0 go at once and move paid_ to 2 s, when
  // the next reservation goes.
  paid_ += std::chrono::ceil<Clock::duration>(
      std::chrono::duration<double>(static_cast<double>(bytes) / rate_));
  return go;
}

SpeedLimit::Clock::duration PacedTransfer::wait(std::size_t bytes,
                                                SpeedLimit::Clock::time_point now) {
  if (now < due_) return due_ - now;
  if (bytes <= reserved_) {
    reserved_ -= bytes;
    return SpeedLimit::Clock::duration::zero();
  }
  due_ = limit_->reserve(bytes - reserved_, now);
  if (due_ <= now) {
    reserved_ = 0;
    return SpeedLimit::Clock::duration::zero();
  }
  // Remembered as paid, so the repeated request after the delay passes without a second
  // reservation.
  reserved_ = bytes;
  return due_ - now;
}

std::size_t paced_transfers(std::uint64_t bytes_per_second, long floor_bytes_per_second,
                            std::size_t wanted) {
  constexpr std::uint64_t kFloorsEach = 4;
  const std::uint64_t each =
      std::max(kLeastShare,
               kFloorsEach * static_cast<std::uint64_t>(std::max<long>(floor_bytes_per_second, 1)));
  const auto share = static_cast<std::size_t>(bytes_per_second / each);
  return std::max<std::size_t>(std::min(share, wanted), 1);
}

}  // namespace download
