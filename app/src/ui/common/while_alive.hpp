#pragma once
// Handlers that reach a controller's state weakly.

#include <memory>

namespace ui::common {

// `handler(state, args...)` while `state` lives; nothing once it has gone.
template <class State, class Handler>
auto while_alive(const std::shared_ptr<State>& state, Handler handler) {
  return [weak = std::weak_ptr<State>(state), handler](auto... args) {
    if (auto alive = weak.lock()) handler(*alive, args...);
  };
}

}  // namespace ui::common
