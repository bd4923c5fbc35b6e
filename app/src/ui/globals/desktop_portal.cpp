/*
 * Reads the desktop's colour scheme and accent colour over the session bus, then keeps them up to
 * date from the portal's change signal. The first reads and later signals both go through
 * changed(), which unwraps and checks a value before storing it under the mutex. The signal
 * handler runs on a thread of its own and calls the listener only when the stored result differs;
 * the first reads do not call it.
 */
#include "desktop_portal.hpp"

#include <sdbus-c++/sdbus-c++.h>

#include <chrono>
#include <string>
#include <system_error>

#include "logging/log.hpp"

namespace ui::theme {

namespace {

constexpr const char* kService = "org.freedesktop.portal.Desktop";
constexpr const char* kPath = "/org/freedesktop/portal/desktop";
constexpr const char* kInterface = "org.freedesktop.portal.Settings";
constexpr const char* kNamespace = "org.freedesktop.appearance";
// A portal that is not running answers at once; one that is being activated
// gets this long before the launcher starts without it.
constexpr auto kReadTimeout = std::chrono::milliseconds(500);

// `Read` wraps the value in one more variant than `ReadOne`; accept both.
sdbus::Variant unwrap(sdbus::Variant value) {
  while (value.containsValueOfType<sdbus::Variant>()) value = value.get<sdbus::Variant>();
  return value;
}

// A value of another type or number counts as none reported: 2 stays 2, but 3 becomes 0.
int scheme_of(const sdbus::Variant& value) {
  if (!value.containsValueOfType<std::uint32_t>()) return 0;
  const auto scheme = value.get<std::uint32_t>();
  return scheme == 1 || scheme == 2 ? static_cast<int>(scheme) : 0;
}

std::optional<std::array<double, 3>> accent_of(const sdbus::Variant& value) {
  using Rgb = sdbus::Struct<double, double, double>;
  if (!value.containsValueOfType<Rgb>()) return std::nullopt;
  const auto rgb = value.get<Rgb>();
  std::array<double, 3> out{std::get<0>(rgb), std::get<1>(rgb), std::get<2>(rgb)};
  for (double v : out) {
    // The negated test also refuses NaN. One bad channel drops the whole colour: 0.2, 0.4, 1.5
    // gives no accent.
    if (!(v >= 0.0 && v <= 1.0)) return std::nullopt;  // the portal's "not set"
  }
  return out;
}

}  // namespace

// Keeps sdbus::Variant out of the header, which only declares this type.
struct ValueBox {
  sdbus::Variant value;
};

DesktopPortal::DesktopPortal(Listener on_change) : on_change_(std::move(on_change)) {}

DesktopPortal::~DesktopPortal() {
  // The thread uses the connection and this object, so it must end before either goes. The proxy
  // was created on the connection and is released first.
  if (loop_.joinable()) {
    connection_->leaveEventLoop();
    loop_.join();
  }
  proxy_.reset();
  connection_.reset();
}

std::unique_ptr<DesktopPortal> DesktopPortal::connect(Listener on_change) {
  std::unique_ptr<DesktopPortal> portal(new DesktopPortal(std::move(on_change)));
  try {
    portal->connection_ = sdbus::createSessionBusConnection();
    portal->proxy_ = sdbus::createProxy(*portal->connection_, kService, kPath);
  } catch (const sdbus::Error& e) {
    logging::debug("pelmo_launcher::ui", "no session bus for the desktop portal: {}", e.what());
    return nullptr;
  }
  for (const char* key : {"color-scheme", "accent-color"}) {
    // Each key has its own try, so a missing setting does not cost the other. If both time out,
    // startup waits about one second.
    try {
      sdbus::Variant value;
      portal->proxy_->callMethod("Read")
          .onInterface(kInterface)
          .withTimeout(kReadTimeout)
          .withArguments(std::string(kNamespace), std::string(key))
          .storeResultsTo(value);
      portal->changed(key, ValueBox{std::move(value)});
    } catch (const sdbus::Error& e) {
      logging::debug("pelmo_launcher::ui", "desktop portal has no {}: {}", key, e.what());
    }
  }
  DesktopPortal* self = portal.get();
  portal->proxy_->uponSignal("SettingChanged")
      .onInterface(kInterface)
      .call([self](const std::string& ns, const std::string& key, const sdbus::Variant& value) {
        if (ns != kNamespace) return;
        DesktopAppearance before = self->current();
        self->changed(key, ValueBox{value});
        DesktopAppearance after = self->current();
        // current() returned copies and no lock is held here, so the listener may call current()
        // itself.
        if (after != before && self->on_change_) self->on_change_(after);
      });
  portal->proxy_->finishRegistration();
  // The connection's own loop would end the program with an exception when
  // the bus goes away (the session ends, the bus daemon is restarted): this
  // one ends the watch instead.
  portal->watching_ = true;
  // The flag is already set at this point; set after the start, it could overwrite the false of a
  // loop that ended at once.
  try {
    portal->loop_ = std::thread([self] {
      try {
        self->connection_->enterEventLoop();
      } catch (const sdbus::Error& e) {
        logging::debug("pelmo_launcher::ui", "the desktop portal's bus went away: {}", e.what());
      }
      self->watching_ = false;
    });
  } catch (const std::system_error& e) {
    // The values already read stay usable, so the portal is still returned.
    logging::debug("pelmo_launcher::ui", "the desktop portal is not watched: {}", e.what());
    portal->watching_ = false;
  }
  return portal;
}

void DesktopPortal::changed(const std::string& key, const ValueBox& box) {
  const sdbus::Variant value = unwrap(box.value);
  std::lock_guard lock(mutex_);
  if (key == "color-scheme") current_.color_scheme = scheme_of(value);
  if (key == "accent-color") current_.accent = accent_of(value);
}

DesktopAppearance DesktopPortal::current() const {
  std::lock_guard lock(mutex_);
  return current_;
}

}  // namespace ui::theme
