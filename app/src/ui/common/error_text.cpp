#include "ui/common/error_text.hpp"

#include "account/error.hpp"
#include "content/error.hpp"
#include "curseforge/error.hpp"
#include "install/error.hpp"
#include "instance/error.hpp"
#include "modrinth/error.hpp"
#include "multiplayer/error.hpp"
#include "shared/http_client.hpp"
#include "ui/text/catalogue.hpp"
#include "usecases/content/content.hpp"
#include "usecases/launch/launch.hpp"

namespace ui::common {

namespace {

constexpr const char* kContext = "Failure";

struct Sentence {
  std::string_view kind;
  const char* source;
};

// Several kinds share a sentence: the player needs to know what to do about
// it, the detail in brackets says what exactly happened.
constexpr Sentence kSentences[] = {
    {"offline", QT_TRANSLATE_NOOP("Failure", "Could not reach the server.")},
    {"service_error", QT_TRANSLATE_NOOP("Failure", "The server answered with an error.")},
    {"bad_reply", QT_TRANSLATE_NOOP("Failure", "The server's reply could not be read.")},
    {"no_suitable_file",
     QT_TRANSLATE_NOOP("Failure", "No version of this project suits the instance.")},
    {"download", QT_TRANSLATE_NOOP("Failure", "A download failed.")},
    {"install.http", QT_TRANSLATE_NOOP("Failure", "A download failed.")},
    {"install.chunk_length_mismatch", QT_TRANSLATE_NOOP("Failure", "A download failed.")},
    {"launch.http", QT_TRANSLATE_NOOP("Failure", "A download failed.")},
    {"launch.chunk_length_mismatch", QT_TRANSLATE_NOOP("Failure", "A download failed.")},
    {"install.already_installing",
     QT_TRANSLATE_NOOP("Failure", "Another installation or launch is still running.")},
    {"launch.another_instance_launching",
     QT_TRANSLATE_NOOP("Failure", "Another installation or launch is still running.")},
    {"io", QT_TRANSLATE_NOOP("Failure", "A file could not be read or written.")},
    {"install.io", QT_TRANSLATE_NOOP("Failure", "A file could not be read or written.")},
    {"launch.io", QT_TRANSLATE_NOOP("Failure", "A file could not be read or written.")},
    {"install.no_java_runtime",
     QT_TRANSLATE_NOOP("Failure", "No suitable Java runtime was found.")},
    {"launch.no_suitable_java",
     QT_TRANSLATE_NOOP("Failure", "No suitable Java runtime was found.")},
    {"install.no_forge_version",
     QT_TRANSLATE_NOOP("Failure", "The mod loader could not be installed.")},
    {"install.unrecognised_forge_version",
     QT_TRANSLATE_NOOP("Failure", "The mod loader could not be installed.")},
    {"install.forge_installer_failed",
     QT_TRANSLATE_NOOP("Failure", "The mod loader could not be installed.")},
    {"install.neoforge_installer_failed",
     QT_TRANSLATE_NOOP("Failure", "The mod loader could not be installed.")},
    {"install.invalid_instance_config",
     QT_TRANSLATE_NOOP("Failure", "The instance's files are damaged or incomplete.")},
    {"install.bad_instance_toml",
     QT_TRANSLATE_NOOP("Failure", "The instance's files are damaged or incomplete.")},
    {"install.version_json_missing",
     QT_TRANSLATE_NOOP("Failure", "The instance's files are damaged or incomplete.")},
    {"launch.bad_version_json",
     QT_TRANSLATE_NOOP("Failure", "The instance's files are damaged or incomplete.")},
    {"launch.invalid_minecraft_version",
     QT_TRANSLATE_NOOP("Failure", "The instance's files are damaged or incomplete.")},
    {"launch.invalid_profile",
     QT_TRANSLATE_NOOP("Failure", "The instance's files are damaged or incomplete.")},
    {"launch.instance_broken",
     QT_TRANSLATE_NOOP("Failure", "The instance's files are damaged or incomplete.")},
    {"instance.damaged",
     QT_TRANSLATE_NOOP("Failure", "The instance's files are damaged or incomplete.")},
    {"launch.no_instance", QT_TRANSLATE_NOOP("Failure", "The instance no longer exists.")},
    {"launch.account", QT_TRANSLATE_NOOP("Failure", "The account's sign-in could not be renewed.")},
    {"launch.cancelled", QT_TRANSLATE_NOOP("Failure", "The launch was cancelled.")},
    {"account.declined", QT_TRANSLATE_NOOP("Failure", "The sign-in was declined.")},
    {"account.code",
     QT_TRANSLATE_NOOP("Failure", "The sign-in code has expired or is not valid. Try again.")},
    {"account.profile", QT_TRANSLATE_NOOP("Failure", "This profile is no longer available.")},
    {"account.store",
     QT_TRANSLATE_NOOP("Failure", "The stored accounts file could not be read or written.")},
    {"world_map", QT_TRANSLATE_NOOP("Failure", "The world map could not be drawn.")},
    {"content.unreadable", QT_TRANSLATE_NOOP("Failure", "This file could not be read.")},
};

constexpr const char* kOther = QT_TRANSLATE_NOOP("Failure", "Something went wrong.");

std::string http_kind(const shared::HttpError& error) {
  using K = shared::HttpError::Kind;
  switch (error.kind) {
    case K::Status:
      return "service_error";
    case K::Decode:
    case K::TooLarge:
      return "bad_reply";
    case K::Aborted:
    case K::Cancelled:
      return "other";
    case K::InvalidUrl:
    case K::Connect:
    case K::Tls:
    case K::Proxy:
    case K::Timeout:
    case K::TooManyRedirects:
    case K::Transfer:
      return "offline";
  }
  return "offline";
}

// A client error that lost its cause (an exception inside the client) still
// came from a request that did not get through.
template <typename E>
Failure platform_failure(const E& error) {
  if (const auto& cause = error.http_cause()) return failure_of(*cause);
  return {error.kind() == E::Kind::Http ? "offline" : "other", error.message()};
}

}  // namespace

Failure failure_of(const shared::HttpError& error) {
  return {http_kind(error), error.message()};
}

Failure failure_of(const modrinth::Error& error) {
  if (error.kind() == modrinth::Error::Kind::Json) return {"bad_reply", error.message()};
  return platform_failure(error);
}

Failure failure_of(const curseforge::Error& error) {
  return platform_failure(error);
}

Failure failure_of(const install::Error& error) {
  if (const auto& cause = error.http_cause()) return failure_of(*cause);
  return {"install." + std::string(install::to_name(error.kind())), error.message()};
}

Failure failure_of(const account::Error& error) {
  using K = account::Error::Kind;
  switch (error.kind()) {
    case K::Io:
      return {"io", error.message()};
    case K::Http:
      if (const auto& cause = error.http_cause()) return failure_of(*cause);
      return {"offline", error.message()};
    case K::HttpStatus:
    case K::Refused:
      return {"service_error", error.message()};
    case K::StoreFile:
      return {"account.store", error.message()};
    case K::Json:
    case K::InvalidTexture:
    case K::Base64:
      return {"bad_reply", error.message()};
    // These already say all there is: the sentence stands alone.
    case K::AuthorizationDeclined:
      return {"account.declined", {}};
    case K::DeviceCodeExpired:
    case K::BadVerificationCode:
      return {"account.code", {}};
    case K::ProfileUnavailable:
      return {"account.profile", {}};
    default:
      return {"other", error.message()};
  }
}

Failure failure_of(const usecases::launch::PlayError& error) {
  if (const auto* install = std::get_if<install::Error>(&error.cause)) return failure_of(*install);
  return {error.kind_name(), error.message()};
}

Failure failure_of(const usecases::content::Error& error) {
  using Reason = usecases::content::Problem::Reason;
  return std::visit(
      [](const auto& cause) -> Failure {
        if constexpr (std::is_same_v<std::decay_t<decltype(cause)>, usecases::content::Problem>) {
          switch (cause.reason) {
            case Reason::BadReply:
              return {"bad_reply", cause.detail};
            case Reason::ServiceError:
              return {"service_error", cause.detail};
            case Reason::NoSuitableFile:
              return {"no_suitable_file", cause.detail};
            case Reason::Folder:
              return {"install.io", cause.detail};
            case Reason::NotAProjectId:
              break;
          }
          return {"other", cause.detail};
        } else {
          return failure_of(cause);
        }
      },
      error.cause);
}

Failure failure_of(const instance::Error& error) {
  using K = instance::Error::Kind;
  switch (error.kind) {
    case K::Io:
    case K::Serialize:
      return {"io", error.message()};
    case K::Deserialize:
      return {"instance.damaged", error.message()};
    case K::Invalid:
      break;
  }
  return {"other", error.message()};
}

Failure failure_of(const content::Error& error) {
  if (error.kind() == content::Error::Kind::Io) return {"io", error.message()};
  return {"other", error.message()};
}

Failure failure_of(const multiplayer::Error& error) {
  using K = multiplayer::Error::Kind;
  switch (error.kind()) {
    case K::DownloadFailed:
    case K::Broken:
      return {"download", error.message()};
    case K::Io:
    case K::NotRegular:
      return {"io", error.message()};
    case K::Library:
    case K::Plugin:
      break;
  }
  return {"other", error.message()};
}

Failure failure_of(const std::error_code& error) {
  return {"io", error.message()};
}

QString failure_sentence(std::string_view kind) {
  for (const Sentence& sentence : kSentences) {
    if (sentence.kind == kind) return text::translated(kContext, sentence.source);
  }
  return text::translated(kContext, kOther);
}

QString failure_text(const Failure& failure) {
  const QString sentence = failure_sentence(failure.kind);
  if (failure.detail.empty()) return sentence;
  // One pass, so a detail holding "%1" stays as it is.
  return text::translated(kContext, QT_TRANSLATE_NOOP("Failure", "%1 (%2)"))
      .arg(sentence, QString::fromStdString(failure.detail));
}

}  // namespace ui::common
