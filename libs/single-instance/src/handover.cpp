/*
 * Passes launch records from a sender to a receiver through a shared queue guarded by a mutex, and
 * renders a record as one log line. Both ends hold the same state, and each marks itself gone in
 * close(), which its destructor and move assignment also run. Once the receiver is gone send()
 * fails, while a departed sender still lets receive() drain what was queued before it reports the
 * end.
 */
#include "single_instance/handover.hpp"

#include <fmt/format.h>

#include <condition_variable>
#include <deque>
#include <mutex>

namespace single_instance {

namespace detail {
struct QueueState {
  std::mutex mutex;
  std::condition_variable_any ready;  // a receiver may wait for a stop request too
  std::deque<Handover> records;
  bool sender_alive = true;
  bool receiver_alive = true;
};
}  // namespace detail

HandoverSender::HandoverSender(std::shared_ptr<detail::QueueState> state)
    : state_(std::move(state)) {}

HandoverSender& HandoverSender::operator=(HandoverSender&& other) noexcept {
  // Without this test a self-assignment would close the queue and then keep nothing.
  if (this != &other) {
    close();
    state_ = std::move(other.state_);
  }
  return *this;
}

HandoverSender::~HandoverSender() {
  close();
}

void HandoverSender::close() {
  if (!state_) return;
  {
    std::lock_guard lock(state_->mutex);
    state_->sender_alive = false;
  }
  // Wakes a receiver blocked on an empty queue, which then finds sender_alive false. state_ is
  // dropped afterwards, so the condition variable still exists during this call.
  state_->ready.notify_all();
  state_.reset();
}

std::expected<void, std::string> HandoverSender::send(Handover handover) const {
  if (!state_) return std::unexpected(std::string("the hand-over queue is closed"));
  {
    std::lock_guard lock(state_->mutex);
    // Checked under the same lock as the push, so no record can slip in after the receiver has
    // cleared the queue.
    if (!state_->receiver_alive)
      return std::unexpected(std::string("the hand-over queue is closed"));
    state_->records.push_back(std::move(handover));
  }
  state_->ready.notify_one();
  return {};
}

HandoverReceiver::HandoverReceiver(std::shared_ptr<detail::QueueState> state)
    : state_(std::move(state)) {}

HandoverReceiver& HandoverReceiver::operator=(HandoverReceiver&& other) noexcept {
  if (this != &other) {
    close();
    state_ = std::move(other.state_);
  }
  return *this;
}

HandoverReceiver::~HandoverReceiver() {
  close();
}

void HandoverReceiver::close() {
  if (!state_) return;
  {
    std::lock_guard lock(state_->mutex);
    state_->receiver_alive = false;
    state_->records.clear();
  }
  // Dropped only once unlocked: when the sender is gone this frees the mutex.
  state_.reset();
}

std::optional<Handover> HandoverReceiver::receive(std::stop_token stop) {
  if (!state_) return std::nullopt;
  std::unique_lock lock(state_->mutex);
  state_->ready.wait(lock, stop, [&] { return !state_->records.empty() || !state_->sender_alive; });
  // Tests the queue and not the wait's result: records left over after a stop request or a closed
  // sender are still delivered, one per call.
  if (state_->records.empty()) return std::nullopt;
  Handover next = std::move(state_->records.front());
  state_->records.pop_front();
  return next;
}

std::pair<HandoverSender, HandoverReceiver> make_handover_queue() {
  auto state = std::make_shared<detail::QueueState>();
  return {HandoverSender(state), HandoverReceiver(state)};
}

std::string escape_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Plain char may be signed, and 0xc2 would then be negative and fail the comparisons below.
    const auto byte = static_cast<unsigned char>(text[i]);
    // continue moves on to the next byte of the text; break only leaves the switch for the range
    // checks.
    switch (byte) {
      case '"':
        out += "\\\"";
        continue;
      case '\\':
        out += "\\\\";
        continue;
      case '\n':
        out += "\\n";
        continue;
      case '\r':
        out += "\\r";
        continue;
      case '\t':
        out += "\\t";
        continue;
      case '\0':
        out += "\\0";
        continue;
      default:
        break;
    }
    if (byte < 0x20 || byte == 0x7f) {
      out += fmt::format("\\u{{{:x}}}", byte);
    } else if (byte == 0xc2 && i + 1 < text.size() &&
               static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
               static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      // C1 control characters (U+0080 to U+009F) in UTF-8.
      out += fmt::format("\\u{{{:x}}}", static_cast<unsigned char>(text[i + 1]));
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string describe_handover(const Handover& handover) {
  std::string line = "another launch was handed over: [";
  for (std::size_t i = 0; i < handover.argv.size(); ++i) {
    if (i > 0) line += ", ";
    line += '"';
    line += escape_text(handover.argv[i]);
    line += '"';
  }
  line += "] (in ";
  line += escape_text(handover.cwd);
  line += ")";
  return line;
}

}  // namespace single_instance
