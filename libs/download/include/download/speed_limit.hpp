#pragma once
// Holds the transfers of a run to a number of bytes a second together.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace download {

// The rate's bytes, handed out in the order they are asked for. A piece
// reserves its bytes when it first arrives and is told when it may be taken:
// at once while the run is within the limit, else once every byte reserved
// before it is paid for. A held transfer is thus woken once per piece, at a
// moment when that piece is sure to go, instead of coming back to find the
// allowance owing again. The run starts with nothing saved, and an idle
// while saves at most a tenth of a second's worth: over any span it takes no
// more than the limit allows plus that tenth and one piece.
class SpeedLimit {
 public:
  using Clock = std::chrono::steady_clock;

  // The most an idle while saves, as a span at the limit's rate.
  static constexpr std::chrono::milliseconds kBurst{100};

  SpeedLimit(std::uint64_t bytes_per_second, Clock::time_point now);

  // Reserves `bytes` arriving at `now`: when they may be taken (`now` or later).
  Clock::time_point reserve(std::size_t bytes, Clock::time_point now);

 private:
  std::mutex mutex_;
  double rate_;  // bytes a second
  // When everything reserved so far is paid for; never earlier than a
  // burst's span before the latest `now`.
  Clock::time_point paid_;
};

// One transfer's view of a run's limit: asked before each piece, it says how
// long the piece must wait. A piece asked for again after its wait (the HTTP
// library hands a held piece over again, the same or split) goes without
// being counted twice.
class PacedTransfer {
 public:
  explicit PacedTransfer(SpeedLimit& limit) : limit_(&limit) {}

  // Zero: take the piece now.
  SpeedLimit::Clock::duration wait(std::size_t bytes, SpeedLimit::Clock::time_point now);

 private:
  SpeedLimit* limit_;
  SpeedLimit::Clock::time_point due_{};
  std::size_t reserved_ = 0;  // bytes of held pieces already counted
};

// The least share of a limit each paced transfer is given.
inline constexpr std::uint64_t kLeastShare = 64 * 1024;

// How many of `wanted` transfers a run keeps in flight under a limit of
// `bytes_per_second`: no more than leave each `kLeastShare` and four times the
// stall floor, and at least one. Shared among more, each would wait so long
// between its pieces that a server (or the floor itself) could take it for
// stalled, its connection would sit idle long enough for the server to close
// it, and every piece of every one of them would wake the run on its own.
std::size_t paced_transfers(std::uint64_t bytes_per_second, long floor_bytes_per_second,
                            std::size_t wanted);

}  // namespace download
