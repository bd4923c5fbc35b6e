#pragma once
// One later launch of the program, and the queue that carries such launches
// from the D-Bus service's thread to the hand-over watcher.

#include <expected>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace single_instance {

struct Handover {
  // The later process's command line; the first element is the program as started.
  std::vector<std::string> argv;
  // Its working directory; empty when unknown or not UTF-8.
  std::string cwd;

  bool operator==(const Handover&) const = default;
};

namespace detail {
struct QueueState;
}

// The producing side. Putting never blocks; it fails only once the receiver is gone.
// Dropping the sender closes the queue.
class HandoverSender {
 public:
  explicit HandoverSender(std::shared_ptr<detail::QueueState> state);
  HandoverSender(HandoverSender&&) noexcept = default;
  HandoverSender& operator=(HandoverSender&&) noexcept;
  ~HandoverSender();

  // Safe to call from several threads at once.
  [[nodiscard]] std::expected<void, std::string> send(Handover handover) const;

 private:
  void close();
  std::shared_ptr<detail::QueueState> state_;
};

// The consuming side: first in, first out.
class HandoverReceiver {
 public:
  explicit HandoverReceiver(std::shared_ptr<detail::QueueState> state);
  HandoverReceiver(HandoverReceiver&&) noexcept = default;
  HandoverReceiver& operator=(HandoverReceiver&&) noexcept;
  ~HandoverReceiver();

  // Blocks until a record is queued; nothing once the queue is closed and empty,
  // or once `stop` is requested and nothing is queued.
  std::optional<Handover> receive(std::stop_token stop = {});

 private:
  void close();
  std::shared_ptr<detail::QueueState> state_;
};

std::pair<HandoverSender, HandoverReceiver> make_handover_queue();

// The watcher's log line for one hand-over:
// `another launch was handed over: ["a", "b"] (in /dir)`. Quotes, backslashes and
// control characters are escaped with a backslash, in the arguments and in the
// directory alike, so another process cannot forge log lines.
std::string describe_handover(const Handover& handover);

// The text escaped as above, without enclosing quotes.
std::string escape_text(std::string_view text);

}  // namespace single_instance
