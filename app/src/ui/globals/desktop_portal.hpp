#pragma once
// What the desktop's settings portal says about appearance: the colour scheme
// and the accent colour (org.freedesktop.appearance), read once and then
// watched. Qt-free; the listener runs on the D-Bus thread.

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace sdbus {
class IConnection;
class IProxy;
}  // namespace sdbus

namespace ui::theme {

struct ValueBox;

struct DesktopAppearance {
  int color_scheme = 0;                         // 0 none reported, 1 dark, 2 light
  std::optional<std::array<double, 3>> accent;  // sRGB in 0..1
  bool operator==(const DesktopAppearance&) const = default;
};

class DesktopPortal {
 public:
  using Listener = std::function<void(const DesktopAppearance&)>;

  // Connects to the session bus and reads both settings. Without a bus the
  // result is null; without a portal (or the settings) the values stay at
  // "none reported".
  static std::unique_ptr<DesktopPortal> connect(Listener on_change);
  ~DesktopPortal();

  DesktopAppearance current() const;
  // Whether the settings are still watched: not once the bus has gone (the
  // values then stay as they were last reported).
  bool watching() const { return watching_.load(); }

 private:
  explicit DesktopPortal(Listener on_change);
  void changed(const std::string& key, const ValueBox& value);

  Listener on_change_;
  mutable std::mutex mutex_;
  DesktopAppearance current_;
  std::unique_ptr<sdbus::IConnection> connection_;
  std::unique_ptr<sdbus::IProxy> proxy_;
  // Dispatches the connection's signals; it ends when the bus goes.
  std::thread loop_;
  std::atomic<bool> watching_ = false;
};

}  // namespace ui::theme
