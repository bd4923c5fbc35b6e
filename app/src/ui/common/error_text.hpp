#pragma once
// Errors as the player reads them: each error kind has one translated
// sentence, followed by the technical detail in brackets, e.g.
// "Could not reach the server. (Connection failed: Could not resolve host)".
// Views that show a failure take their text from here, never from a
// library's English message alone.

#include <QString>

#include <cstdint>
#include <string>
#include <system_error>

namespace account {
class Error;
}
namespace config {
class Error;
}
namespace content {
class Error;
}
namespace curseforge {
class Error;
}
namespace install {
class Error;
}
namespace instance {
struct Error;
}
namespace modrinth {
class Error;
}
namespace multiplayer {
class Error;
}
namespace shared {
struct HttpError;
}
namespace usecases::instance_content {
struct Error;
}
namespace usecases::launch {
struct PlayError;
}

namespace ui::common {

// What the player is told first, one sentence each. Several library kinds
// share one where the player would do the same about them.
enum class FailureKind : std::uint8_t {
  Other,
  Offline,
  NoAnswer,
  ServiceError,
  BadReply,
  BadAddress,
  RequestCancelled,
  NoSuitableFile,
  ProjectNotFound,
  Download,
  Busy,
  Io,
  ReadOnlyDisk,
  Archive,
  NoJava,
  ModLoader,
  VersionNotListed,
  InstallFailed,
  InstallStopped,
  Damaged,
  NoInstance,
  LaunchFailed,
  LaunchStopped,
  LaunchCancelled,
  AccountRenewal,
  SignInBusy,
  SignInDeclined,
  SignInCode,
  SignInStopped,
  AccountGone,
  ProfileGone,
  AccountStore,
  WorldMap,
  ContentUnreadable,
  ExtensionLoad,
  ExtensionError,
  TooSlow,
  ConnectionCut,
};

// A failure kept typed until it is shown: its kind and the library's text.
struct Failure {
  FailureKind kind = FailureKind::Other;
  std::string detail;

  bool operator==(const Failure&) const = default;
};

Failure failure_of(const shared::HttpError& error);
Failure failure_of(const modrinth::Error& error);
Failure failure_of(const curseforge::Error& error);
Failure failure_of(const install::Error& error);
Failure failure_of(const account::Error& error);
Failure failure_of(const usecases::launch::PlayError& error);
Failure failure_of(const usecases::instance_content::Error& error);
Failure failure_of(const instance::Error& error);
Failure failure_of(const content::Error& error);
Failure failure_of(const multiplayer::Error& error);
Failure failure_of(const config::Error& error);
// A file operation of the program's own.
Failure failure_of(const std::error_code& error);

// The translated sentence of a kind, without the detail.
QString failure_sentence(FailureKind kind);
// The sentence with the detail after it; the sentence alone without one.
QString failure_text(const Failure& failure);
// What the log says of it: the library's text, or the kind's sentence in the
// program's own words (untranslated) where there is none, so that a log line
// is never without its reason.
std::string failure_log_text(const Failure& failure);

}  // namespace ui::common
