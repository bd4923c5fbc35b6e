/*
 * Two counters under one mutex order the steps: tickets handed out and steps ended, equal when
 * nothing is outstanding.
 */
#include "ui/services/instance_file_queue.hpp"

namespace ui::services {

std::uint64_t InstanceFileQueue::take() {
  std::lock_guard lock(mutex_);
  return next_++;
}

void InstanceFileQueue::served() {
  std::lock_guard lock(mutex_);
  ++served_;
  // Each waiter expects a different ticket, so all must wake to find the one whose turn it is.
  changed_.notify_all();
}

bool InstanceFileQueue::wait_idle(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [&] { return served_ == next_; });
}

}  // namespace ui::services
