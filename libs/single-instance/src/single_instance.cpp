/*
 * Decides over the session bus whether this process is the running copy, and lets the running copy
 * react to later launches. acquire() connects, exports the hand-over object and requests the name:
 * the winner gets a guard that keeps the name, a later copy sends its command line and directory
 * to the owner, and a failed setup gives a guard without a connection, so the program still runs.
 * The watcher then takes the guard over, logs each launch and asks for the window until the queue
 * ends or a stop is requested.
 */
#include "single_instance/single_instance.hpp"

#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <sdbus-c++/sdbus-c++.h>

#include "logging/log.hpp"
#include "service_connection.hpp"
#include "shared/platform.hpp"
#include "shared/utf8.hpp"

namespace single_instance {
namespace {

// Reply codes of RequestName that acquire() tells apart; another value lands in its default case.
constexpr std::uint32_t kPrimaryOwner = 1;
constexpr std::uint32_t kExists = 3;
constexpr std::uint32_t kAlreadyOwner = 4;

// This process's command line. D-Bus strings are UTF-8, so invalid sequences in
// an argument are replaced rather than the argument dropped.
std::vector<std::string> own_command_line() {
  // A command line that cannot be read is handed over as an empty list.
  std::vector<std::string> argv =
      shared::platform::own_command_line().value_or(std::vector<std::string>{});
  for (auto& arg : argv) arg = shared::utf8::lossy(arg);
  return argv;
}

// Empty when the directory is gone or its name is not UTF-8.
std::string own_working_directory() {
  std::string buffer(256, '\0');
  while (::getcwd(buffer.data(), buffer.size()) == nullptr) {
    // Only a buffer that is too small is worth another try. The size doubles from 256 up to
    // 2097152 bytes, and ERANGE at that size gives up.
    if (errno != ERANGE || buffer.size() > (1u << 20)) return {};
    buffer.resize(buffer.size() * 2);
  }
  // Cuts the buffer at the terminator getcwd wrote; the rest is padding.
  buffer.resize(buffer.find('\0'));
  // Linux marks an unreachable directory with a leading "(unreachable)".
  if (buffer.empty() || buffer.front() != '/') return {};
  return shared::utf8::is_valid(buffer) ? buffer : std::string();
}

std::string sdbus_error_text(const sdbus::Error& error) {
  return error.getMessage().empty() ? error.getName()
                                    : fmt::format("{}: {}", error.getName(), error.getMessage());
}

// A later copy: give our launch to the owner of `name` over a plain connection.
void hand_over(const std::string& name, const std::string& path) {
  // A failure is only logged: the name has an owner either way, so the caller still reports
  // AlreadyRunning.
  try {
    auto connection = sdbus::createSessionBusConnection();
    auto proxy = sdbus::createProxy(*connection, name, path);
    // The call is sent when the temporary invoker ends with this statement, and it waits for the
    // reply.
    proxy->callMethod(std::string(kMethod))
        .onInterface(std::string(kInterface))
        .withArguments(own_command_line(), own_working_directory());
  } catch (const sdbus::Error& e) {
    logging::warn(kLogTarget, "the running instance did not answer: {}", sdbus_error_text(e));
  } catch (const std::exception& e) {
    logging::warn(kLogTarget, "the running instance did not answer: {}", e.what());
  }
}

}  // namespace

shared::KindText message_of(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::ThreadStart:
      return {"the thread could not be started: ", shared::CauseJoin::Append};
  }
  return {};
}

// Adds an element, so even an id without a dot gives the two elements a bus name needs.
std::string well_known_name(std::string_view application_id) {
  return std::string(application_id) + ".SingleInstance";
}

// "a.b-c.d" becomes "/a/b_c/d": dots separate path elements, and hyphens are not allowed in them.
// Other characters stay as they are and are left to is_valid_object_path().
std::string object_path(std::string_view application_id) {
  std::string path = "/" + std::string(application_id);
  for (char& c : path) {
    if (c == '.') c = '/';
  }
  for (char& c : path) {
    if (c == '-') c = '_';
  }
  return path;
}

SingleInstanceGuard::SingleInstanceGuard(HandoverReceiver receiver)
    : receiver_(std::move(receiver)) {}

SingleInstanceGuard::SingleInstanceGuard(HandoverReceiver receiver, std::string name,
                                         std::unique_ptr<detail::ServiceConnection> connection)
    : receiver_(std::move(receiver)), name_(std::move(name)), connection_(std::move(connection)) {}

SingleInstanceGuard::SingleInstanceGuard(SingleInstanceGuard&& other) noexcept
    : receiver_(std::move(other.receiver_)),
      name_(std::move(other.name_)),
      connection_(std::move(other.connection_)) {}

SingleInstanceGuard& SingleInstanceGuard::operator=(SingleInstanceGuard&& other) noexcept {
  if (this != &other) {
    // Gives up the name and queue held so far before taking over the other guard's.
    release();
    receiver_ = std::move(other.receiver_);
    name_ = std::move(other.name_);
    connection_ = std::move(other.connection_);
  }
  return *this;
}

SingleInstanceGuard::~SingleInstanceGuard() {
  release();
}

// Can be repeated: the second time there is no connection and the receiver is already empty. The
// name is released explicitly while the connection still exists; destroying the connection then
// drops the sender.
void SingleInstanceGuard::release() {
  if (connection_) {
    if (auto released = connection_->release_name(name_); !released) {
      logging::debug(kLogTarget, "the single-instance name was not released: {}", released.error());
    }
    connection_.reset();
  }
  name_.clear();
  receiver_ = HandoverReceiver(nullptr);
}

AcquireOutcome acquire() {
  return acquire(kApplicationId);
}

AcquireOutcome acquire(std::string_view application_id) {
  auto [sender, receiver] = make_handover_queue();
  const std::string name = well_known_name(application_id);
  const std::string path = object_path(application_id);

  std::unique_ptr<detail::ServiceConnection> connection;
  // Runs without the guard: the queue closes once the sender and connection are gone.
  auto unguarded = [&](std::string_view why) -> AcquireOutcome {
    logging::warn(kLogTarget, "single instance is unavailable: {}", why);
    // The sender lives in the connection after export_service() and in the local variable before
    // it, so both are dropped to close the queue in either case.
    connection.reset();
    { HandoverSender closed = std::move(sender); }
    return SingleInstanceGuard(std::move(receiver));
  };

  auto opened = detail::ServiceConnection::open();
  if (!opened) return unguarded(opened.error());
  connection = std::move(*opened);
  if (!detail::is_valid_bus_name(name)) {
    return unguarded(fmt::format("\"{}\" is not a valid bus name", name));
  }
  if (!detail::is_valid_object_path(path)) {
    return unguarded(fmt::format("\"{}\" is not a valid object path", path));
  }
  // Exported before the name is requested, because a later copy may call as soon as the name has
  // an owner.
  if (auto exported = connection->export_service(path, std::move(sender)); !exported) {
    return unguarded(exported.error());
  }
  auto reply = connection->request_name(name);
  if (!reply) return unguarded(reply.error());
  switch (*reply) {
    case kPrimaryOwner:
    case kAlreadyOwner:
      // Serving starts after request_name(), which makes its blocking call on the same connection.
      // Calls that arrive in between wait there.
      if (auto serving = connection->start_serving(); !serving) return unguarded(serving.error());
      return SingleInstanceGuard(std::move(receiver), name, std::move(connection));
    case kExists:
      // This copy's connection has lost its purpose; hand_over() opens one of its own.
      connection.reset();
      hand_over(name, path);
      return AlreadyRunning{};
    default:
      return unguarded(fmt::format("the bus answered RequestName with {}", *reply));
  }
}

Retries retries_from_environment() {
  Retries retries;
  // Presence alone counts, even with an empty value. With the first attempt this makes 50 in all.
  if (std::getenv(kRelaunchVariable) != nullptr) retries.further_attempts = 49;
  return retries;
}

// Retries only while another copy owns the name; a guard without a connection ends the loop. Each
// attempt that finds an owner also hands the launch over again, so the owner may log the same
// launch up to 50 times.
AcquireOutcome acquire_with_retries(Retries retries, std::string_view application_id) {
  AcquireOutcome outcome = acquire(application_id);
  for (int left = retries.further_attempts;
       std::holds_alternative<AlreadyRunning>(outcome) && left > 0; --left) {
    std::this_thread::sleep_for(retries.pause);
    outcome = acquire(application_id);
  }
  if (std::holds_alternative<AlreadyRunning>(outcome)) {
    logging::info(kLogTarget, "another instance is already running");
  }
  return outcome;
}

void run_handover_watcher(SingleInstanceGuard guard, BringForward bring_forward,
                          std::stop_token stop) {
  while (auto handover = guard.next_handover(stop)) {
    logging::info(kLogTarget, "{}", describe_handover(*handover));
    // Without a job the launches are still taken from the queue and logged.
    if (!bring_forward) continue;
    if (auto posted = bring_forward(); !posted) {
      logging::debug(kLogTarget, "the window was not brought forward: {}", posted.error());
    }
  }
  // The guard goes first (it releases the name), then the window handle.
  { SingleInstanceGuard released = std::move(guard); }
  bring_forward = nullptr;
}

std::expected<void, Error> spawn_handover_watcher(SingleInstanceGuard guard,
                                                  BringForward bring_forward,
                                                  std::stop_token stop) {
  try {
    // The closure is mutable so that the guard and the job can be moved on out of it. If the
    // thread cannot start, the guard is already in the closure and is released with it.
    std::thread([guard = std::move(guard), bring_forward = std::move(bring_forward),
                 stop = std::move(stop)]() mutable {
      // Linux keeps 15 bytes of a thread's name.
      const std::string name(kWatcherThreadName.substr(0, 15));
      // A longer name would be refused with ERANGE, not shortened.
      pthread_setname_np(pthread_self(), name.c_str());
      run_handover_watcher(std::move(guard), std::move(bring_forward), std::move(stop));
    }).detach();
  } catch (const std::system_error& e) {
    return std::unexpected(Error::thread_start(e.what()));
  }
  return {};
}

}  // namespace single_instance
