#pragma once
// What writes into the storage roots right now: running games, running
// installs (a Play's install and launch, a content download, an instance
// being created) and running removals (an instance deleted or reset). A root
// may move only while none runs: moving the instances folder under a running
// game loses what the game saves.

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace usecases::storage {

class Activity {
 public:
  enum class Kind { Game, Install, Removal };

  // Counts one running game, install or removal until the last copy is dropped.
  using Hold = std::shared_ptr<const void>;
  [[nodiscard]] Hold hold(Kind kind);

  int running(Kind kind) const;
  bool busy() const {
    return running(Kind::Game) > 0 || running(Kind::Install) > 0 || running(Kind::Removal) > 0;
  }

 private:
  const std::shared_ptr<std::atomic<int>>& counter(Kind kind) const;

  std::shared_ptr<std::atomic<int>> games_ = std::make_shared<std::atomic<int>>(0);
  std::shared_ptr<std::atomic<int>> installs_ = std::make_shared<std::atomic<int>>(0);
  std::shared_ptr<std::atomic<int>> removals_ = std::make_shared<std::atomic<int>>(0);
};

// The process-wide record; the moves consult it.
Activity& activity();

// The moves of a storage root running in this process. A move stopped half
// way leaves its work to the next start, so the program's end (a closed
// window, a termination signal) waits for them.
class Moves {
 public:
  using Hold = std::shared_ptr<const void>;
  // Counts one move until the hold is dropped.
  [[nodiscard]] Hold hold();
  int running() const;
  // Returns once none runs.
  void wait_until_none();
  // The run is ending (a closed window, a termination signal): a move past its
  // switch leaves the removal of the old copies to the next start, which
  // finishes it from the journal, so the end waits only for what is unsafe to stop.
  void end_soon() { ending_.store(true, std::memory_order_release); }
  bool ending() const { return ending_.load(std::memory_order_acquire); }

 private:
  std::atomic<bool> ending_{false};
  mutable std::mutex lock_;
  std::condition_variable ended_;
  int running_ = 0;
};

Moves& moves();

}  // namespace usecases::storage
