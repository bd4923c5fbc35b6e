/*
 * Owns one sd-bus connection that exports the hand-over object, holds the well-known name and
 * answers calls on a thread. Incoming ExecuteCallback calls become records on the HandoverSender
 * kept here, and the reply does not wait for a receiver to read them. The connection is used by
 * one thread at a time: exporting and requesting the name come before start_serving(), and
 * release_name() and the destructor stop the thread before they touch the bus. An eventfd wakes
 * that thread out of poll() when it has to end.
 */
#include "service_connection.hpp"

#include <poll.h>
#include <sys/eventfd.h>
#include <systemd/sd-bus.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include <fmt/format.h>

#include "logging/log.hpp"
#include "single_instance/single_instance.hpp"

namespace single_instance::detail {
namespace {

// Makes the bus answer at once when the name is taken, without placing this connection in the
// queue for it.
constexpr std::uint32_t kDoNotQueue = 4;

// sd-bus returns errors as negative errno values, so -2 is looked up as code 2.
std::string errno_text(int negative_errno) {
  return std::error_code(-negative_errno, std::system_category()).message();
}

// Prefers the named D-Bus error from the other side and falls back to the errno in r when a call
// failed without one. The text is copied, so the error can be freed afterwards.
std::string bus_error_text(const sd_bus_error& error, int r) {
  if (sd_bus_error_is_set(&error)) {
    return fmt::format("{}: {}", error.name, error.message ? error.message : "");
  }
  return errno_text(r);
}

bool is_name_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
}

// ExecuteCallback(as argv, s cwd): queue the launch, answer at once.
int on_execute_callback(sd_bus_message* message, void* userdata, sd_bus_error*) {
  try {
    char** strv = nullptr;
    int r = sd_bus_message_read_strv(message, &strv);
    // A negative return makes sd-bus send an error reply to the caller.
    if (r < 0) return r;
    Handover handover;
    for (char** item = strv; item && *item; ++item) {
      handover.argv.emplace_back(*item);
      std::free(*item);
    }
    std::free(strv);
    const char* cwd = nullptr;
    r = sd_bus_message_read(message, "s", &cwd);
    if (r < 0) return r;
    handover.cwd = cwd;
    const auto* sender = static_cast<const HandoverSender*>(userdata);
    // A closed queue is only logged; the caller still gets the normal empty reply.
    if (auto sent = sender->send(std::move(handover)); !sent) {
      logging::debug(kLogTarget, "a launch was not handed over: {}", sent.error());
    }
    return sd_bus_reply_method_return(message, "");
  } catch (const std::bad_alloc&) {
    // The caller is C code, so the exception is turned into an errno value here.
    return -ENOMEM;
  }
}

// Runs before sd-bus's own object handling, so our Introspect answers instead of
// the generated one; every other call is passed on.
int on_object_call(sd_bus_message* message, void*, sd_bus_error*) {
  // An Introspect call that carries arguments does not match either and is passed on.
  if (!sd_bus_message_is_method_call(message, "org.freedesktop.DBus.Introspectable",
                                     "Introspect") ||
      !sd_bus_message_has_signature(message, "")) {
    return 0;
  }
  try {
    const std::string xml = introspection_xml();
    return sd_bus_reply_method_return(message, "s", xml.c_str());
  } catch (const std::bad_alloc&) {
    return -ENOMEM;
  }
}

// The signature "ass" reads as an array of strings followed by one string. sd-bus checks it before
// the handler runs, so a call with a lone string is refused and queues nothing. The handler's
// userdata is the pointer given to sd_bus_add_object_vtable.
const sd_bus_vtable kVtable[] = {
    SD_BUS_VTABLE_START(0),
    SD_BUS_METHOD_WITH_NAMES("ExecuteCallback", "ass", SD_BUS_PARAM(argv) SD_BUS_PARAM(cwd), "", ,
                             on_execute_callback, SD_BUS_VTABLE_UNPRIVILEGED),
    SD_BUS_VTABLE_END};

}  // namespace

// Fixed text that clients see in place of data generated from kVtable, so a change to the table
// has to be repeated here.
std::string introspection_xml() {
  return R"(<!DOCTYPE node PUBLIC "-//freedesktop//DTD D-BUS Object Introspection 1.0//EN"
"https://www.freedesktop.org/standards/dbus/1.0/introspect.dtd">
<node>
  <interface name="org.freedesktop.DBus.Peer">
    <method name="Ping"/>
    <method name="GetMachineId">
      <arg name="machine_uuid" type="s" direction="out"/>
    </method>
  </interface>
  <interface name="org.freedesktop.DBus.Introspectable">
    <method name="Introspect">
      <arg name="xml_data" type="s" direction="out"/>
    </method>
  </interface>
  <interface name="org.freedesktop.DBus.Properties">
    <method name="Get">
      <arg name="interface_name" type="s" direction="in"/>
      <arg name="property_name" type="s" direction="in"/>
      <arg name="value" type="v" direction="out"/>
    </method>
    <method name="GetAll">
      <arg name="interface_name" type="s" direction="in"/>
      <arg name="props" type="a{sv}" direction="out"/>
    </method>
    <method name="Set">
      <arg name="interface_name" type="s" direction="in"/>
      <arg name="property_name" type="s" direction="in"/>
      <arg name="value" type="v" direction="in"/>
    </method>
    <signal name="PropertiesChanged">
      <arg name="interface_name" type="s"/>
      <arg name="changed_properties" type="a{sv}"/>
      <arg name="invalidated_properties" type="as"/>
    </signal>
  </interface>
  <interface name="org.SingleInstance.DBus">
    <!-- Hands a later launch's command line to the running instance. -->
    <method name="ExecuteCallback">
      <arg name="argv" type="as" direction="in"/>
      <arg name="cwd" type="s" direction="in"/>
    </method>
  </interface>
</node>
)";
}

// Accepts well-known names only: a leading colon marks a unique name. Elements may contain hyphens
// but must not be empty or start with a digit, so "net..pelmo" and "net.9pelmo" both fail.
bool is_valid_bus_name(std::string_view name) {
  if (name.empty() || name.size() > 255 || name.front() == ':') return false;
  std::size_t elements = 0;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = name.find('.', start);
    // For the last element dot is npos, and the huge length makes substr take the rest. "a.b"
    // yields "a" with dot 1, then "b" from start 2. A trailing dot leaves start at the end, which
    // gives an empty element and is refused.
    const std::string_view element = name.substr(start, dot - start);
    if (element.empty() || (element.front() >= '0' && element.front() <= '9')) return false;
    for (char c : element) {
      if (!is_name_char(c) && c != '-') return false;
    }
    ++elements;
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return elements >= 2;
}

// Stricter than bus names in allowing no hyphen, but elements may start with a digit. The root
// path is accepted before the trailing-slash test, which would refuse it.
bool is_valid_object_path(std::string_view path) {
  if (path.empty() || path.front() != '/') return false;
  if (path == "/") return true;
  if (path.back() == '/') return false;
  std::size_t start = 1;
  while (start <= path.size()) {
    const std::size_t slash = path.find('/', start);
    const std::string_view element = path.substr(start, slash - start);
    // Catches doubled slashes: in "/a//b" the second element starts at 3, where the next slash is,
    // and has length 0.
    if (element.empty()) return false;
    for (char c : element) {
      if (!is_name_char(c)) return false;
    }
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

// Takes over both handles; the destructor closes them.
ServiceConnection::ServiceConnection(sd_bus* bus, int stop_fd) : bus_(bus), stop_fd_(stop_fd) {}

ServiceConnection::~ServiceConnection() {
  // The thread must have ended before the bus and the descriptor it polls are closed.
  stop_serving();
  // Close the bus before the sender it hands calls to goes away.
  sd_bus_flush_close_unref(bus_);
  ::close(stop_fd_);
}

std::expected<std::unique_ptr<ServiceConnection>, std::string> ServiceConnection::open() {
  const int stop_fd = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (stop_fd < 0) return std::unexpected(errno_text(-errno));
  sd_bus* bus = nullptr;
  // No object owns the descriptor yet, so a failure here has to close it by hand.
  if (const int r = sd_bus_open_user(&bus); r < 0) {
    ::close(stop_fd);
    return std::unexpected(fmt::format("cannot connect to the session bus: {}", errno_text(r)));
  }
  return std::unique_ptr<ServiceConnection>(new ServiceConnection(bus, stop_fd));
}

std::expected<void, std::string> ServiceConnection::export_service(const std::string& path,
                                                                   HandoverSender sender) {
  // Kept on the heap because sd-bus stores the raw pointer as userdata and needs it to stay valid
  // while the object is exported.
  sender_ = std::make_unique<HandoverSender>(std::move(sender));
  const std::string interface(kInterface);
  // With no slot requested, the registration lasts as long as the bus connection.
  if (const int r = sd_bus_add_object_vtable(bus_, nullptr, path.c_str(), interface.c_str(),
                                             kVtable, sender_.get());
      r < 0) {
    return std::unexpected(fmt::format("cannot export {}: {}", path, errno_text(r)));
  }
  if (const int r = sd_bus_add_object(bus_, nullptr, path.c_str(), on_object_call, nullptr);
      r < 0) {
    return std::unexpected(fmt::format("cannot export {}: {}", path, errno_text(r)));
  }
  return {};
}

std::expected<std::uint32_t, std::string> ServiceConnection::request_name(const std::string& name) {
  sd_bus_error error = SD_BUS_ERROR_NULL;
  sd_bus_message* reply = nullptr;
  int r = sd_bus_call_method(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                             "org.freedesktop.DBus", "RequestName", &error, &reply, "su",
                             name.c_str(), kDoNotQueue);
  std::uint32_t code = 0;
  // Reads the reply only after a successful call; r then covers both a failed call and an
  // unreadable reply.
  if (r >= 0) r = sd_bus_message_read(reply, "u", &code);
  std::expected<std::uint32_t, std::string> result = code;
  if (r < 0) {
    result = std::unexpected(
        fmt::format("cannot request the name {}: {}", name, bus_error_text(error, r)));
  }
  sd_bus_message_unref(reply);
  sd_bus_error_free(&error);
  return result;
}

std::expected<void, std::string> ServiceConnection::start_serving() {
  try {
    // The thread uses this object through a raw pointer, which holds because the object cannot be
    // copied or moved and its destructor joins the thread.
    thread_ = std::thread([this] { serve(); });
  } catch (const std::system_error& e) {
    return std::unexpected(std::string(e.what()));
  }
  return {};
}

void ServiceConnection::serve() {
  while (true) {
    int r = sd_bus_process(bus_, nullptr);
    if (r < 0) {
      logging::debug(kLogTarget, "the session bus connection ended: {}", errno_text(r));
      return;
    }
    // More messages may already sit in sd-bus's own queue, where poll() would not see them, so
    // waiting starts only once nothing is left to process.
    if (r > 0) continue;
    pollfd fds[2] = {{sd_bus_get_fd(bus_), static_cast<short>(sd_bus_get_events(bus_)), 0},
                     {stop_fd_, POLLIN, 0}};
    std::uint64_t until = 0;
    int timeout_ms = -1;
    // The deadline is an absolute CLOCK_MONOTONIC time in microseconds, with UINT64_MAX for none;
    // -1 then lets poll() wait without limit.
    if (sd_bus_get_timeout(bus_, &until) >= 0 && until != UINT64_MAX) {
      timespec now{};
      clock_gettime(CLOCK_MONOTONIC, &now);
      const std::uint64_t now_us = std::uint64_t(now.tv_sec) * 1'000'000 + now.tv_nsec / 1000;
      // Rounds up, so 1500 microseconds left become 2499 / 1000 = 2 ms. Rounding down would wake
      // the loop before the deadline and make it spin. A deadline already past gives 0.
      timeout_ms = until > now_us ? static_cast<int>((until - now_us + 999) / 1000) : 0;
    }
    r = ::poll(fds, 2, timeout_ms);
    if (r < 0 && errno != EINTR) return;
    // After an interrupted poll() this is still the initial 0, and the loop goes round again. The
    // eventfd is not read, so a stop written before poll() starts is seen too.
    if (fds[1].revents != 0) return;
  }
}

void ServiceConnection::stop_serving() {
  // Lets release_name() and then the destructor both call this, and covers a thread that was never
  // started.
  if (!thread_.joinable()) return;
  // An eventfd takes an 8-byte integer, hence the fixed-width type.
  const std::uint64_t one = 1;
  [[maybe_unused]] auto written = ::write(stop_fd_, &one, sizeof one);
  thread_.join();
}

std::expected<void, std::string> ServiceConnection::release_name(const std::string& name) {
  // The blocking call below uses the bus on this thread, so the serving thread has to be gone
  // first.
  stop_serving();
  sd_bus_error error = SD_BUS_ERROR_NULL;
  const int r =
      sd_bus_call_method(bus_, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                         "org.freedesktop.DBus", "ReleaseName", &error, nullptr, "s", name.c_str());
  std::expected<void, std::string> result;
  if (r < 0) result = std::unexpected(bus_error_text(error, r));
  sd_bus_error_free(&error);
  return result;
}

}  // namespace single_instance::detail
