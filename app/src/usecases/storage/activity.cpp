/*
 * Counts running work with shared handles: taking a hold raises a count, and dropping its last
 * copy lowers it. Activity keeps one atomic per kind for polling, while Moves uses a lock and a
 * condition variable because the program's end has to sleep until its count is zero.
 */
#include "usecases/storage/activity.hpp"

namespace usecases::storage {

const std::shared_ptr<std::atomic<int>>& Activity::counter(Kind kind) const {
  switch (kind) {
    case Kind::Game:
      return games_;
    case Kind::Install:
      return installs_;
    case Kind::Removal:
      return removals_;
  }
  return installs_;
}

Activity::Hold Activity::hold(Kind kind) {
  auto counter = this->counter(kind);
  counter->fetch_add(1, std::memory_order_acq_rel);
  // The counter lives as long as the hold, whatever happens to the record.
  return Hold(counter.get(),
              [counter](const void*) { counter->fetch_sub(1, std::memory_order_acq_rel); });
}

int Activity::running(Kind kind) const {
  return counter(kind)->load(std::memory_order_acquire);
}

Activity& activity() {
  static Activity record;
  return record;
}

Moves::Hold Moves::hold() {
  {
    std::lock_guard guard(lock_);
    ++running_;
  }
  // The deleter keeps a bare `this`, so the Moves object must outlive its holds.
  return Hold(this, [this](const void*) {
    std::lock_guard guard(lock_);
    // With two moves running, 2 to 1 wakes nobody and 1 to 0 wakes every waiter.
    if (--running_ == 0) ended_.notify_all();
  });
}

int Moves::running() const {
  std::lock_guard guard(lock_);
  return running_;
}

void Moves::wait_until_none() {
  std::unique_lock guard(lock_);
  ended_.wait(guard, [this] { return running_ == 0; });
}

Moves& moves() {
  static Moves record;
  return record;
}

}  // namespace usecases::storage
