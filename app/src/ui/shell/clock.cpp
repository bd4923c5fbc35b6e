#include "ui/shell/clock.hpp"

#include <chrono>
#include <optional>

#include "ui/globals/shared_state.hpp"

namespace ui::shell {
namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds since the clock was first read. Doubles: a float loses whole
// frames of fade after a few days.
double now_ms() {
  static const Clock::time_point start = Clock::now();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The last input the view reported; nothing reports any yet, so the answer is false.
struct LastInput {
  std::optional<Clock::time_point> at;
  bool flag = false;
};

bool recent_input() {
  thread_local LastInput last;
  if (!last.at) return false;
  const auto age = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *last.at);
  return age.count() <= 250 && last.flag;
}

}  // namespace

void register_clock() {
  auto& clock = globals::ClockBridge::get();
  clock.on_now_ms(now_ms);
  clock.on_recent_input(recent_input);
}

}  // namespace ui::shell
