#pragma once
// One copy of the program per desktop session. The first copy owns a well-known
// name on the D-Bus session bus; a later copy hands its command line and working
// directory to it and ends. Without a usable session bus every copy runs.
//
// Typical use in the program's entry point:
//
//   auto outcome =
//   single_instance::acquire_with_retries(single_instance::retries_from_environment()); auto* guard
//   = std::get_if<single_instance::SingleInstanceGuard>(&outcome); if (!guard) return 0;  // handed
//   over to the running copy
//   ... build the window ...
//   if (auto started = single_instance::spawn_handover_watcher(std::move(*guard), bring_forward);
//       !started) fatal("failed to start the single-instance watcher", started.error());

#include "single_instance/handover.hpp"

#include <chrono>
#include <expected>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>

#include "shared/kinded_error.hpp"

namespace single_instance {

inline constexpr std::string_view kLogTarget = "shell";
inline constexpr std::string_view kApplicationId = "net.pelmo.pelmo-launcher";
inline constexpr std::string_view kInterface = "org.SingleInstance.DBus";
inline constexpr std::string_view kMethod = "ExecuteCallback";
inline constexpr const char* kRelaunchVariable = "PELMO_RELAUNCH";
inline constexpr std::string_view kWatcherThreadName = "pelmo-single-instance";

// The application id followed by ".SingleInstance".
std::string well_known_name(std::string_view application_id = kApplicationId);
// "/" and the application id with "." turned into "/" and then "-" into "_".
std::string object_path(std::string_view application_id = kApplicationId);

enum class ErrorKind { ThreadStart };

shared::KindText message_of(ErrorKind kind);

class Error : public shared::KindedError<ErrorKind, message_of> {
 public:
  static Error thread_start(std::string cause) { return {Kind::ThreadStart, std::move(cause)}; }

 private:
  Error(Kind kind, std::string cause) : KindedError(kind, std::move(cause)) {}
};

namespace detail {
class ServiceConnection;
}

// Holds the receiving side of the hand-over queue and, when the name is owned,
// the bus connection that serves the hand-over object. Dropping it releases the
// name (blocking until the bus has answered). Move-only; may change threads.
class SingleInstanceGuard {
 public:
  // A guard without name and connection: the program runs unguarded.
  explicit SingleInstanceGuard(HandoverReceiver receiver);
  // Used by `acquire` once the name is owned.
  SingleInstanceGuard(HandoverReceiver receiver, std::string name,
                      std::unique_ptr<detail::ServiceConnection> connection);
  SingleInstanceGuard(SingleInstanceGuard&&) noexcept;
  SingleInstanceGuard& operator=(SingleInstanceGuard&&) noexcept;
  ~SingleInstanceGuard();

  // The owned well-known name; empty when running without the guard.
  const std::string& name() const { return name_; }
  bool has_connection() const { return connection_ != nullptr; }

  // The next handed-over launch; nothing once the queue is closed (no connection)
  // or `stop` is requested.
  std::optional<Handover> next_handover(std::stop_token stop = {}) {
    return receiver_.receive(std::move(stop));
  }

 private:
  void release();

  HandoverReceiver receiver_;
  std::string name_;
  std::unique_ptr<detail::ServiceConnection> connection_;
};

struct AlreadyRunning {};
// Acquired (the guard) or AlreadyRunning (the launch was handed over, or the
// failed hand-over was logged).
using AcquireOutcome = std::variant<SingleInstanceGuard, AlreadyRunning>;

// One attempt. Never fails: without a usable bus it logs one warning and returns
// a guard without name and connection.
AcquireOutcome acquire();
// The same for another application id (tests).
AcquireOutcome acquire(std::string_view application_id);

struct Retries {
  int further_attempts = 0;
  std::chrono::milliseconds pause{100};
};

// 49 further attempts 100 ms apart when PELMO_RELAUNCH is present (a restart:
// the old copy is still ending), else none.
Retries retries_from_environment();

// `acquire` until it succeeds or the retries are spent; in the latter case logs
// "another instance is already running" and returns AlreadyRunning.
AcquireOutcome acquire_with_retries(Retries retries,
                                    std::string_view application_id = kApplicationId);

// Brings the main window forward: posts the job to the UI event loop and returns
// the toolkit's error text when it could not be posted. The job itself must do
// nothing once the window is gone.
using BringForward = std::function<std::expected<void, std::string>()>;

// The watcher loop: logs each handed-over launch and calls `bring_forward`.
// Returns when the queue is closed or `stop` is requested (tests, which run
// many cases in one process), after dropping the guard (releasing the name)
// and then `bring_forward`.
void run_handover_watcher(SingleInstanceGuard guard, BringForward bring_forward,
                          std::stop_token stop = {});

// Runs `run_handover_watcher` on a detached thread named "pelmo-single-instance".
[[nodiscard]] std::expected<void, Error> spawn_handover_watcher(SingleInstanceGuard guard,
                                                                BringForward bring_forward,
                                                                std::stop_token stop = {});

}  // namespace single_instance
