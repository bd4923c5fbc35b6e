/*
 * Maps the error types of the program's clients and use cases to a Failure, a kind plus an
 * optional detail, and turns that into text. The kind_of overloads choose the kind, and the
 * failure_of overloads add the detail, looking through wrapped HTTP errors and variants for the
 * real cause. sentence_of holds the one English sentence for a kind; failure_text shows it
 * translated with the detail, and failure_log_text gives a plain string for the log. The switches
 * have no default on purpose: with -Wswitch as an error, a new enumerator stops the build until it
 * is given a case.
 */
#include "ui/common/error_text.hpp"

#include <algorithm>
#include <iterator>

#include "ui/common/failure_kinds.hpp"
#include "ui/text/catalogue.hpp"
#include "usecases/launch/launch.hpp"

// A kind without a case in the switches below is an error, not a warning (in
// this file only: it may compile in one batch with others).
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"

namespace ui::common {

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP calls: the macro only marks a string for
// extraction, and the lookup at run time uses this constant.
constexpr const char* kFailureContext = "Failure";

// Returns the English source string, which doubles as the lookup key for the translation.
// Rewording a sentence therefore detaches it from its existing translations. The pointers are to
// literals and stay valid for the whole run.
const char* sentence_of(FailureKind kind) {
  using K = FailureKind;
  switch (kind) {
    // Leaves the switch for the general sentence at the end, which also serves a value outside the
    // enum.
    case K::Other:
      break;
    case K::Offline:
      return QT_TRANSLATE_NOOP("Failure", "Could not reach the server.");
    case K::NoAnswer:
      return QT_TRANSLATE_NOOP("Failure", "The server stopped answering.");
    case K::ServiceError:
      return QT_TRANSLATE_NOOP("Failure", "The server answered with an error.");
    case K::BadReply:
      return QT_TRANSLATE_NOOP("Failure", "The server's reply could not be read.");
    case K::BadAddress:
      return QT_TRANSLATE_NOOP("Failure", "A web address is not valid.");
    case K::RequestCancelled:
      return QT_TRANSLATE_NOOP("Failure", "The request was cancelled.");
    case K::NoSuitableFile:
      return QT_TRANSLATE_NOOP("Failure", "No version of this project suits the instance.");
    case K::ProjectNotFound:
      return QT_TRANSLATE_NOOP("Failure", "This project could not be found.");
    case K::Download:
      return QT_TRANSLATE_NOOP("Failure", "A download failed.");
    case K::Busy:
      return QT_TRANSLATE_NOOP("Failure", "Another installation or launch is still running.");
    case K::Io:
      return QT_TRANSLATE_NOOP("Failure", "A file could not be read or written.");
    case K::ReadOnlyDisk:
      return QT_TRANSLATE_NOOP("Failure", "The disk is read-only.");
    case K::Archive:
      return QT_TRANSLATE_NOOP("Failure", "An archive could not be unpacked.");
    case K::NoJava:
      return QT_TRANSLATE_NOOP("Failure", "No suitable Java runtime was found.");
    case K::ModLoader:
      return QT_TRANSLATE_NOOP("Failure", "The mod loader could not be installed.");
    case K::VersionNotListed:
      return QT_TRANSLATE_NOOP("Failure", "This game version is not in the version list.");
    case K::InstallFailed:
      return QT_TRANSLATE_NOOP("Failure", "The game could not be installed.");
    case K::InstallStopped:
      return QT_TRANSLATE_NOOP("Failure", "The installation stopped before it finished.");
    case K::Damaged:
      return QT_TRANSLATE_NOOP("Failure", "The instance's files are damaged or incomplete.");
    case K::NoInstance:
      return QT_TRANSLATE_NOOP("Failure", "The instance no longer exists.");
    case K::LaunchFailed:
      return QT_TRANSLATE_NOOP("Failure", "The game could not be started.");
    case K::LaunchStopped:
      return QT_TRANSLATE_NOOP("Failure", "The launch stopped before it finished.");
    case K::LaunchCancelled:
      return QT_TRANSLATE_NOOP("Failure", "The launch was cancelled.");
    case K::AccountRenewal:
      return QT_TRANSLATE_NOOP("Failure", "The account's sign-in could not be renewed.");
    case K::SignInBusy:
      return QT_TRANSLATE_NOOP("Failure", "Another sign-in is still running.");
    case K::SignInDeclined:
      return QT_TRANSLATE_NOOP("Failure", "The sign-in was declined.");
    case K::SignInCode:
      return QT_TRANSLATE_NOOP("Failure",
                               "The sign-in code has expired or is not valid. Try again.");
    case K::SignInStopped:
      return QT_TRANSLATE_NOOP("Failure", "The sign-in stopped before it finished.");
    case K::AccountGone:
      return QT_TRANSLATE_NOOP("Failure", "This account no longer exists.");
    case K::ProfileGone:
      return QT_TRANSLATE_NOOP("Failure", "This profile is no longer available.");
    case K::AccountStore:
      return QT_TRANSLATE_NOOP("Failure", "The stored accounts file could not be read or written.");
    case K::WorldMap:
      return QT_TRANSLATE_NOOP("Failure", "The world map could not be drawn.");
    case K::ContentUnreadable:
      return QT_TRANSLATE_NOOP("Failure", "This file could not be read.");
    case K::ExtensionLoad:
      return QT_TRANSLATE_NOOP("Failure", "The Pelmo Ravlet extension could not be loaded.");
    case K::ExtensionError:
      return QT_TRANSLATE_NOOP("Failure", "The Pelmo Ravlet extension reported an error.");
    case K::TooSlow:
      return QT_TRANSLATE_NOOP("Failure", "The server took too long to answer.");
    case K::ConnectionCut:
      return QT_TRANSLATE_NOOP("Failure", "The connection to the server was cut.");
  }
  return QT_TRANSLATE_NOOP("Failure", "Something went wrong.");
}

// A client error that lost its cause (an exception inside the client) still
// came from a request that did not get through: its own kind says so.
template <typename E>
Failure with_cause(const E& error) {
  // The cause is more precise than the client's own kind. A modrinth::Error of kind Http whose
  // cause is TooSlow becomes TooSlow here, where its own kind would give Offline. The detail then
  // follows the rules for HttpError too.
  if (const auto& cause = error.http_cause()) return failure_of(*cause);
  return {kind_of(error.kind()), error.message()};
}

}  // namespace

// Used for an HttpError itself, whether it came alone or as the cause inside a client error. Kinds
// where the server did reply are kept apart from those where the exchange never got through.
FailureKind kind_of(shared::HttpError::Kind kind) {
  using K = shared::HttpError::Kind;
  switch (kind) {
    case K::Status:
      return FailureKind::ServiceError;
    case K::Decode:
    // A reply over the size limit is treated like one that does not decode: either way there is an
    // answer that cannot be used.
    case K::TooLarge:
      return FailureKind::BadReply;
    case K::Aborted:
      return FailureKind::Download;
    case K::Cancelled:
      return FailureKind::RequestCancelled;
    case K::NoAnswer:
      return FailureKind::NoAnswer;
    case K::TooSlow:
      return FailureKind::TooSlow;
    case K::Cut:
      return FailureKind::ConnectionCut;
    case K::InvalidUrl:
    case K::Connect:
    case K::Tls:
    case K::Proxy:
    // Timeout joins the connection failures, while NoAnswer, TooSlow and Cut above have kinds and
    // sentences of their own.
    case K::Timeout:
    case K::TooManyRedirects:
    case K::Transfer:
      return FailureKind::Offline;
  }
  // Reached only by a value that is no enumerator. The fallback stands after the switch because a
  // default label would silence the check for missing cases; the other overloads do the same.
  return FailureKind::Offline;
}

FailureKind kind_of(modrinth::Error::Kind kind) {
  using K = modrinth::Error::Kind;
  switch (kind) {
    // Through with_cause this case is reached only when the error carries no HttpError; otherwise
    // the cause has already decided.
    case K::Http:
      return FailureKind::Offline;
    case K::Io:
      return FailureKind::Io;
    case K::Message:
    case K::Json:
      return FailureKind::BadReply;
    case K::Url:
      return FailureKind::BadAddress;
    case K::ChunkLengthMismatch:
      return FailureKind::Download;
    case K::Join:
      return FailureKind::RequestCancelled;
  }
  return FailureKind::Offline;
}

FailureKind kind_of(curseforge::Error::Kind kind) {
  using K = curseforge::Error::Kind;
  switch (kind) {
    case K::Http:
      return FailureKind::Offline;
    case K::Io:
      return FailureKind::Io;
    case K::Url:
      return FailureKind::BadAddress;
  }
  return FailureKind::Offline;
}

// Failures that have a remedy or an explanation of their own get a kind of their own; the rest end
// as the general InstallFailed.
FailureKind kind_of(install::Error::Kind kind) {
  using K = install::Error::Kind;
  switch (kind) {
    case K::AlreadyInstalling:
      return FailureKind::Busy;
    case K::Io:
      return FailureKind::Io;
    // Without a cause, a failed transfer during an install is reported as a download problem and
    // not as being offline. With one, the cause decides: a Status error becomes ServiceError.
    case K::Http:
    case K::ChunkLengthMismatch:
      return FailureKind::Download;
    case K::InvalidInstanceConfig:
    case K::BadInstanceToml:
    case K::VersionJsonMissing:
      return FailureKind::Damaged;
    case K::Zip:
      return FailureKind::Archive;
    // Finding no loader version, not recognising one and a failing installer all read the same to
    // the user; the message in the detail tells them apart.
    case K::NoForgeVersion:
    case K::UnrecognisedForgeVersion:
    case K::ForgeInstallerFailed:
    case K::NeoforgeInstallerFailed:
      return FailureKind::ModLoader;
    case K::VersionNotInManifest:
      return FailureKind::VersionNotListed;
    case K::Json:
    case K::Version:
    case K::Message:
      return FailureKind::InstallFailed;
    case K::Url:
      return FailureKind::BadAddress;
    case K::NoJavaRuntime:
      return FailureKind::NoJava;
    case K::InvalidAuthlibResponse:
      return FailureKind::BadReply;
    case K::TaskFailed:
      return FailureKind::InstallStopped;
  }
  return FailureKind::InstallFailed;
}

// Called directly for a launch error, without with_cause, so an Http kind always ends as Download
// here.
FailureKind kind_of(::launch::Error::Kind kind) {
  using K = ::launch::Error::Kind;
  switch (kind) {
    case K::AnotherInstanceLaunching:
      return FailureKind::Busy;
    case K::Io:
      return FailureKind::Io;
    // Unreadable JSON and an invalid version or profile all point at the instance's own files, so
    // they share the sentence about damage.
    case K::Json:
    case K::BadVersionJson:
    case K::InvalidMinecraftVersion:
    case K::InvalidProfile:
    case K::InstanceBroken:
      return FailureKind::Damaged;
    case K::Zip:
      return FailureKind::Archive;
    case K::Http:
    case K::ChunkLengthMismatch:
      return FailureKind::Download;
    case K::NoSuitableJava:
      return FailureKind::NoJava;
    case K::Account:
      return FailureKind::AccountRenewal;
    case K::TaskFailed:
      // TaskFailed is a launch that ended without finishing, kept apart from Cancelled below,
      // which has its own sentence.
      return FailureKind::LaunchStopped;
    case K::NoInstance:
      return FailureKind::NoInstance;
    case K::Cancelled:
      return FailureKind::LaunchCancelled;
    case K::NoStdout:
    case K::Message:
    case K::Unhandled:
      return FailureKind::LaunchFailed;
  }
  return FailureKind::LaunchFailed;
}

// Sign-in and account errors. failure_of drops the detail for three of the kinds chosen here, so
// moving a case into or out of those also changes whether the user sees the message.
FailureKind kind_of(account::Error::Kind kind) {
  using K = account::Error::Kind;
  switch (kind) {
    case K::AnotherTaskRunning:
      return FailureKind::SignInBusy;
    case K::Io:
      return FailureKind::Io;
    case K::UrlParse:
    case K::CannotBeABase:
    case K::InvalidApiLocation:
      return FailureKind::BadAddress;
    case K::Http:
      return FailureKind::Offline;
    // Here the server was reached and said no, unlike Http above, which counts as not reaching it.
    case K::HttpStatus:
    case K::Refused:
      return FailureKind::ServiceError;
    case K::Json:
    case K::HeaderToStr:
    case K::InvalidTexture:
    case K::Base64:
    // A reply that lacks a field the sign-in needs.
    case K::Other:
      return FailureKind::BadReply;
    case K::AccountNotFound:
      return FailureKind::AccountGone;
    case K::ProfileUnavailable:
      return FailureKind::ProfileGone;
    // The two share a sentence that names both possibilities and asks the user to try again.
    case K::DeviceCodeExpired:
    case K::BadVerificationCode:
      return FailureKind::SignInCode;
    case K::AuthorizationDeclined:
      return FailureKind::SignInDeclined;
    case K::TaskJoin:
      return FailureKind::SignInStopped;
    case K::StoreFile:
      return FailureKind::AccountStore;
  }
  return FailureKind::BadReply;
}

// Covers only the problems this use case finds itself; errors it passes on from the clients go
// through their own overloads.
FailureKind kind_of(usecases::instance_content::Problem::Reason reason) {
  using R = usecases::instance_content::Problem::Reason;
  switch (reason) {
    case R::BadReply:
      return FailureKind::BadReply;
    case R::ServiceError:
      return FailureKind::ServiceError;
    case R::NoSuitableFile:
      return FailureKind::NoSuitableFile;
    case R::NotAProjectId:
      return FailureKind::ProjectNotFound;
    case R::Folder:
      return FailureKind::Io;
  }
  return FailureKind::BadReply;
}

FailureKind kind_of(instance::Error::Kind kind) {
  using K = instance::Error::Kind;
  switch (kind) {
    case K::Io:
    // Failing to write the data out counts as a file problem, while failing to read it back,
    // below, means the instance is damaged.
    case K::Serialize:
      return FailureKind::Io;
    case K::Deserialize:
    case K::Invalid:
      return FailureKind::Damaged;
  }
  return FailureKind::Damaged;
}

FailureKind kind_of(content::Error::Kind kind) {
  using K = content::Error::Kind;
  switch (kind) {
    case K::Io:
      return FailureKind::Io;
    case K::WorldMap:
      return FailureKind::WorldMap;
    // Whatever is wrong inside the file, the user learns that it could not be read; the detail
    // keeps the exact reason.
    case K::NbtPathNotFound:
    case K::NotCompound:
    case K::Message:
    case K::Json:
    case K::BadPack:
    case K::Zip:
    case K::NotAModFile:
    case K::ParseMetadata:
      return FailureKind::ContentUnreadable;
  }
  return FailureKind::ContentUnreadable;
}

FailureKind kind_of(multiplayer::Error::Kind kind) {
  using K = multiplayer::Error::Kind;
  switch (kind) {
    // A download that failed and one that arrived broken share a kind. Library and Plugin below
    // separate an extension that did not load from one that loaded and then reported an error.
    case K::DownloadFailed:
    case K::Broken:
      return FailureKind::Download;
    case K::Io:
    case K::NotRegular:
      return FailureKind::Io;
    case K::Library:
      return FailureKind::ExtensionLoad;
    case K::Plugin:
      return FailureKind::ExtensionError;
  }
  return FailureKind::ExtensionError;
}

FailureKind kind_of(config::Error::Kind kind) {
  using K = config::Error::Kind;
  switch (kind) {
    case K::ReadOnly:
      return FailureKind::ReadOnlyDisk;
    case K::Io:
    // Unlike an instance file, a settings file that does not parse is reported as a read or write
    // problem, not as damage.
    case K::Deserialize:
    case K::Serialize:
      return FailureKind::Io;
  }
  return FailureKind::Io;
}

// Decides the detail as well as the kind. A Status error with the server message "Rate limited"
// gives ServiceError with just those words; with an empty message it falls through to the last
// line and gets the library's message.
Failure failure_of(const shared::HttpError& error) {
  using K = shared::HttpError::Kind;
  // The server's own words on its error say more than its status and address.
  if (error.kind == K::Status && !error.server_message.empty())
    return {FailureKind::ServiceError, error.server_message};
  // The sentence says it all; the library's own wording goes to the log.
  if (error.kind == K::NoAnswer || error.kind == K::TooSlow || error.kind == K::Cut)
    return {kind_of(error.kind), {}};
  return {kind_of(error.kind), error.message()};
}

Failure failure_of(const modrinth::Error& error) {
  return with_cause(error);
}

Failure failure_of(const curseforge::Error& error) {
  return with_cause(error);
}

Failure failure_of(const install::Error& error) {
  return with_cause(error);
}

Failure failure_of(const account::Error& error) {
  // The cause is resolved first, so the check below sees the final kind, whether it came from the
  // account error or from an HTTP error inside it.
  Failure failure = with_cause(error);
  // These already say all there is: the sentence stands alone.
  constexpr FailureKind kAlone[] = {FailureKind::SignInDeclined, FailureKind::SignInCode,
                                    FailureKind::ProfileGone};
  // Clearing the detail makes failure_text return the bare sentence, and failure_log_text then
  // logs that sentence too.
  if (std::ranges::find(kAlone, failure.kind) != std::end(kAlone)) failure.detail.clear();
  return failure;
}

// Unwraps the variant and treats the alternative as if it had been thrown alone.
Failure failure_of(const usecases::launch::PlayError& error) {
  return std::visit(
      [](const auto& cause) -> Failure {
        // A launch error is converted in place. Since the branch is chosen at compile time, the
        // other one is not compiled for this type, and an alternative added later needs a
        // failure_of overload or the build fails.
        if constexpr (std::is_same_v<std::decay_t<decltype(cause)>, ::launch::Error>) {
          return {kind_of(cause.kind()), cause.message()};
        } else {
          return failure_of(cause);
        }
      },
      error.cause);
}

// Works as for PlayError: only the use case's own Problem is converted here, with its reason as
// the kind and its detail passed on, even when empty.
Failure failure_of(const usecases::instance_content::Error& error) {
  return std::visit(
      [](const auto& cause) -> Failure {
        if constexpr (std::is_same_v<std::decay_t<decltype(cause)>,
                                     usecases::instance_content::Problem>) {
          return {kind_of(cause.reason), cause.detail};
        } else {
          return failure_of(cause);
        }
      },
      error.cause);
}

Failure failure_of(const instance::Error& error) {
  return {kind_of(error.kind()), error.message()};
}

Failure failure_of(const content::Error& error) {
  return {kind_of(error.kind()), error.message()};
}

Failure failure_of(const multiplayer::Error& error) {
  return {kind_of(error.kind()), error.message()};
}

Failure failure_of(const config::Error& error) {
  return {kind_of(error.kind()), error.message()};
}

// Comparing with std::errc matches by meaning, so a system code for a read-only file system is
// recognised whatever its number. Pass only a code that is set: a zero code would come out as Io
// as well.
Failure failure_of(const std::error_code& error) {
  if (error == std::errc::read_only_file_system)
    return {FailureKind::ReadOnlyDisk, error.message()};
  return {FailureKind::Io, error.message()};
}

// Looks the sentence up at each call, so keep the kind rather than the text where the language may
// change.
QString failure_sentence(FailureKind kind) {
  return text::translated(kFailureContext, sentence_of(kind));
}

// Never translated, so the log reads the same in any interface language. The detail replaces the
// sentence instead of following it: a TooSlow HttpError has no detail and logs "The server took
// too long to answer."
std::string failure_log_text(const Failure& failure) {
  return failure.detail.empty() ? std::string(sentence_of(failure.kind)) : failure.detail;
}

// Kind Io with the detail "disk full" gives "A file could not be read or written. (disk full)" in
// English. Only the sentence and the pattern are translated; the detail is shown as it came, read
// as UTF-8.
QString failure_text(const Failure& failure) {
  const QString sentence = failure_sentence(failure.kind);
  if (failure.detail.empty()) return sentence;
  // One pass, so a detail holding "%1" stays as it is.
  return text::translated(kFailureContext, QT_TRANSLATE_NOOP("Failure", "%1 (%2)"))
      .arg(sentence, QString::fromStdString(failure.detail));
}

}  // namespace ui::common

#pragma GCC diagnostic pop
