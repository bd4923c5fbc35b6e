/*
 * Turns failures of the layers below (system codes, HTTP, version and download errors) into the
 * one install::Error and supplies the texts that belong to its kinds. The factories pick a kind
 * and carry over the words or the whole cause; message_of() holds the fixed sentences and
 * to_name() the snake_case names. Both switch over the same kinds, so a new kind needs a case in
 * each before this file builds again.
 */
#include "install/error.hpp"

#include "download/item.hpp"
#include "shared/http_client.hpp"
#include "version/error.hpp"

// A kind without a case in the switches below is an error, not a warning (in
// this file only: it may compile in one batch with others).
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"

namespace install {

Error Error::io(std::error_code code) {
  return Error(Kind::Io, code.message());
}

Error Error::http(const shared::HttpError& error) {
  return Error(Kind::Http, error);
}

// A body that could not be read is filed under Kind::Http with a Decode error inside, not under
// Kind::Json, so code that tests the kind sees a failed request.
Error Error::decode(const std::string& reader_message) {
  return http(shared::HttpError{shared::HttpError::Kind::Decode, reader_message});
}

Error Error::from(const version::Error& error) {
  return Error(Kind::Version, error.message());
}

namespace {

// Picks the install kind for a download error. The result lacks the original error, which
// Error::from() attaches afterwards.
Error converted(const download::Error& error) {
  using K = download::Error::Kind;
  switch (error.kind) {
    case K::Io:
      return Error::io(error.io);
    case K::Request:
      // The HTTP error may be absent: when present it is passed on whole, otherwise only the
      // message is kept, under the same kind.
      return error.http ? Error::http(*error.http) : Error(Error::Kind::Http, error.message());
    case K::InvalidUrl:
      return Error(Error::Kind::Url, error.cause.empty() ? error.message() : error.cause);
    case K::Cancelled:
      return Error(Error::Kind::TaskFailed, error.message());
    case K::Stalled:
      // Its own words name the file and its server; the client's would not.
      return Error(Error::Kind::Http, error.message());
    // These two have no kind of their own here, so they leave the switch and become Kind::Message
    // with the download's text.
    case K::ChecksumMismatch:
    case K::TooLarge:
      break;
  }
  return Error(Error::Kind::Message, error.message());
}

}  // namespace

// Keeps the whole download error beside the translated one. Without it a checksum mismatch and an
// oversized file could no longer be told apart by kind, since both become Kind::Message.
Error Error::from(const download::Error& error) {
  Error wrapped = converted(error);
  wrapped.download_cause_ = error;
  return wrapped;
}

shared::KindText message_of(ErrorKind kind) {
  using Kind = ErrorKind;
  using enum shared::CauseJoin;
  switch (kind) {
    case Kind::AlreadyInstalling:
      return {"Another instance is installing", Omit};
    case Kind::InvalidInstanceConfig:
      return {"Invalid instance config", Omit};
    case Kind::BadInstanceToml:
      return {"Bad instance.toml file", Omit};
    case Kind::NoForgeVersion:
      return {"No available forge version", Omit};
    case Kind::UnrecognisedForgeVersion:
      return {"Could not understand forge version", Omit};
    case Kind::ForgeInstallerFailed:
      return {"Failed to run forge installer", Omit};
    case Kind::NeoforgeInstallerFailed:
      return {"Failed to run neoforge installer", Omit};
    case Kind::VersionJsonMissing:
      // The only sentence joined with Append: it ends in a space because the cause follows it
      // directly.
      return {"Invalid version.json, missing ", Append};
    case Kind::VersionNotInManifest:
      return {"Version metadata not found in version manifest", Omit};
    case Kind::NoJavaRuntime:
      return {"No supported java runtime", Omit};
    case Kind::InvalidAuthlibResponse:
      return {"Invalid authlib version response", Omit};
    case Kind::ChunkLengthMismatch:
      return {"Chunk length mismatch", Omit};
    // These kinds have no fixed sentence and yield an empty KindText.
    case Kind::Io:
    case Kind::Http:
    case Kind::Zip:
    case Kind::Json:
    case Kind::Version:
    case Kind::Message:
    case Kind::Url:
    case Kind::TaskFailed:
      break;
  }
  return {};
}

std::string_view to_name(Error::Kind kind) {
  switch (kind) {
    case Error::Kind::AlreadyInstalling:
      return "already_installing";
    case Error::Kind::Io:
      return "io";
    case Error::Kind::InvalidInstanceConfig:
      return "invalid_instance_config";
    case Error::Kind::Http:
      return "http";
    case Error::Kind::BadInstanceToml:
      return "bad_instance_toml";
    case Error::Kind::Zip:
      return "zip";
    case Error::Kind::NoForgeVersion:
      return "no_forge_version";
    case Error::Kind::UnrecognisedForgeVersion:
      return "unrecognised_forge_version";
    case Error::Kind::ForgeInstallerFailed:
      return "forge_installer_failed";
    case Error::Kind::NeoforgeInstallerFailed:
      return "neoforge_installer_failed";
    case Error::Kind::VersionJsonMissing:
      return "version_json_missing";
    case Error::Kind::VersionNotInManifest:
      return "version_not_in_manifest";
    case Error::Kind::Json:
      return "json";
    case Error::Kind::Version:
      return "version";
    case Error::Kind::Message:
      return "message";
    case Error::Kind::Url:
      return "url";
    case Error::Kind::NoJavaRuntime:
      return "no_java_runtime";
    case Error::Kind::InvalidAuthlibResponse:
      return "invalid_authlib_response";
    case Error::Kind::ChunkLengthMismatch:
      return "chunk_length_mismatch";
    case Error::Kind::TaskFailed:
      return "task_failed";
  }
  // Reached only by a value outside the enumerators, since each of those returns above.
  return "unknown";
}

}  // namespace install

#pragma GCC diagnostic pop
