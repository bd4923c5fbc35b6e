#include "ui/shell/quit_signals.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <thread>

#include "logging/log.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "usecases/storage/activity.hpp"

namespace ui::shell {
namespace {

constexpr std::string_view kSignalsTarget = "shell";
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The handler only writes the signal's number here; the event loop reads it.
int g_pipe[2] = {-1, -1};

std::string_view name_of(int signal) {
  switch (signal) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
  }
  return "signal";
}

void on_quit_signal(int signal) {
  const int saved_errno = errno;
  // From now on the default action: a second signal ends the process, even
  // when a shut-down step hangs.
  struct sigaction plain {};
  plain.sa_handler = SIG_DFL;
  sigemptyset(&plain.sa_mask);
  for (int each : kQuitSignals) ::sigaction(each, &plain, nullptr);
  const auto byte = static_cast<unsigned char>(signal);
  [[maybe_unused]] auto written = ::write(g_pipe[1], &byte, 1);
  errno = saved_errno;
}

// A move of the data stopped half way hides the data until the next start:
// the run ends once it is over, whatever its outcome, and until then the
// window keeps drawing its notice, which now says that the launcher closes
// (no restart follows a signal).
void end_after_moves() {
  logging::info(kSignalsTarget, "the data is being moved; the run ends once that is done");
  usecases::storage::moves().end_soon();
  if (auto* globals = globals::UiGlobals::maybe()) {
    globals->dialog_flags().set_close_after_move(true);
  }
  std::thread([] {
    usecases::storage::moves().wait_until_none();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  }).detach();
}

}  // namespace

void quit_on_termination_signals() {
  if (g_pipe[0] >= 0) return;
  if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0) {
    logging::error(kSignalsTarget, "termination signals will end the run at once: {}",
                   std::strerror(errno));
    return;
  }
  auto* notifier =
      new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
    unsigned char signal = 0;
    if (::read(g_pipe[0], &signal, 1) != 1) return;
    notifier->setEnabled(false);
    logging::info(kSignalsTarget, "{} received; quitting", name_of(signal));
    if (usecases::storage::moves().running() > 0) {
      end_after_moves();
      return;
    }
    // Not quit(): that asks each window to close, and the window's close rule
    // may answer with a question nobody is there to see.
    QCoreApplication::exit(0);
  });

  struct sigaction action {};
  action.sa_handler = on_quit_signal;
  sigemptyset(&action.sa_mask);
  // The three together count as one: none interrupts the handler of another.
  for (int each : kQuitSignals) sigaddset(&action.sa_mask, each);
  action.sa_flags = SA_RESTART;
  for (int each : kQuitSignals) ::sigaction(each, &action, nullptr);
}

}  // namespace ui::shell
