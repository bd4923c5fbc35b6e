/*
 * Runs one file choice at a time per asker on the blocking pool and brings the answer back to the
 * UI thread. `open` takes a ticket, hands `pick` to a task, and the task posts a closure that
 * clears the open flag before passing the answer on. The shared state outlives its Chooser while a
 * task still holds it.
 */
#include "ui/services/app_config/chooser.hpp"

#include <atomic>
#include <utility>

#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"

namespace ui::services::app_config {

namespace {

std::atomic<std::size_t>& running() {
  static std::atomic<std::size_t> count{0};
  return count;
}

}  // namespace

// Touched on the UI thread only; the task holds it through its closures.
struct Chooser::State {
  support::ui::RequestGeneration runs;
  bool open = false;
};

Chooser::Chooser() : state_(std::make_shared<State>()) {}

Chooser::~Chooser() {
  forget();
}

bool Chooser::open(QPointer<QObject> window, Pick pick, Done done) {
  if (state_->open) return false;
  state_->open = true;
  auto ticket = state_->runs.bump();
  // Counted before the task is spawned, so a chooser still waiting for a pool thread already shows
  // as running.
  running().fetch_add(1);
  support::runtime::spawn_blocking_task([state = state_, window = std::move(window), ticket,
                                         pick = std::move(pick),
                                         done = std::move(done)](std::stop_token) {
    auto chosen = pick();
    // A forgotten run is dropped there, and counted as dropped.
    support::ui::post_result(window, ticket,
                             [state, chosen = std::move(chosen), done = std::move(done)] {
                               // Cleared first, so that `done` may itself call `open` again.
                               state->open = false;
                               if (chosen) done(*chosen);
                             });
    // Lowered only after posting: a count of zero means that no answer is still on its way to the
    // event queue.
    running().fetch_sub(1);
  });
  return true;
}

void Chooser::forget() {
  if (!state_ || !state_->open) return;
  state_->runs.retire();
  state_->open = false;
}

bool Chooser::is_open() const {
  return state_->open;
}

std::size_t running_choosers() {
  return running().load();
}

}  // namespace ui::services::app_config
