#pragma once
// A file chooser that does not hold the window: the chooser program runs on
// the task runtime's blocking pool while the event loop goes on drawing and
// answering, and its answer reaches the UI thread as a posted closure.
//
// Each asker (a view, a dialog) owns one Chooser. Asking again while its
// chooser is open starts no second one, as with a modal dialog: the open one
// is the one that answers. An asker that closes, or moves on to something the
// answer was not asked for, calls `forget`; the answer then goes nowhere and
// the next `open` starts a new chooser.

#include <QPointer>

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace ui::services::app_config {

class Chooser {
 public:
  // Runs the chooser program and returns its answer; none when cancelled.
  using Pick = std::function<std::optional<std::string>()>;
  using Done = std::function<void(std::string chosen)>;

  Chooser();
  // The answer of a chooser still open is dropped.
  ~Chooser();
  Chooser(const Chooser&) = delete;
  Chooser& operator=(const Chooser&) = delete;

  // Runs `pick` off the UI thread; `done` gets its answer on the UI thread
  // while `window` still exists and no `forget` came in between. A cancelled
  // chooser calls nothing. False, and nothing starts, while this chooser is
  // open. Call on the UI thread.
  bool open(QPointer<QObject> window, Pick pick, Done done);
  // Drops the answer of the open chooser, if any.
  void forget();
  bool is_open() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// How many choosers of the whole process, forgotten ones included, have not
// yet posted their answer to the UI thread: lets a test wait for one to end.
std::size_t running_choosers();

}  // namespace ui::services::app_config
