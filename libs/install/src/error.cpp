#include "install/error.hpp"

#include "download/item.hpp"
#include "shared/http_client.hpp"
#include "version/error.hpp"

namespace install {

Error Error::io(std::error_code code) {
  return Error(Kind::Io, code.message());
}

Error Error::http(const shared::HttpError& error) {
  Error wrapped(Kind::Http, error.message());
  wrapped.http_cause_ = error;
  return wrapped;
}

Error Error::decode(const std::string& reader_message) {
  return http(shared::HttpError{shared::HttpError::Kind::Decode, reader_message});
}

Error Error::from(const version::Error& error) {
  return Error(Kind::Version, error.message());
}

namespace {

Error converted(const download::Error& error) {
  using K = download::Error::Kind;
  switch (error.kind) {
    case K::Io:
      return Error::io(error.io);
    case K::Request:
      return error.http ? Error::http(*error.http) : Error(Error::Kind::Http, error.message());
    case K::InvalidUrl:
      return Error(Error::Kind::Url, error.cause.empty() ? error.message() : error.cause);
    case K::Cancelled:
      return Error(Error::Kind::TaskFailed, error.message());
    case K::ChecksumMismatch:
    case K::TooLarge:
      break;
  }
  return Error(Error::Kind::Message, error.message());
}

}  // namespace

Error Error::from(const download::Error& error) {
  Error wrapped = converted(error);
  wrapped.download_cause_ = error;
  return wrapped;
}

std::string Error::message() const {
  switch (kind_) {
    case Kind::AlreadyInstalling:
      return "Another instance is installing";
    case Kind::InvalidInstanceConfig:
      return "Invalid instance config";
    case Kind::BadInstanceToml:
      return "Bad instance.toml file";
    case Kind::NoForgeVersion:
      return "No available forge version";
    case Kind::UnrecognisedForgeVersion:
      return "Could not understand forge version";
    case Kind::ForgeInstallerFailed:
      return "Failed to run forge installer";
    case Kind::NeoforgeInstallerFailed:
      return "Failed to run neoforge installer";
    case Kind::VersionJsonMissing:
      return "Invalid version.json, missing " + detail_;
    case Kind::VersionNotInManifest:
      return "Version metadata not found in version manifest";
    case Kind::NoJavaRuntime:
      return "No supported java runtime";
    case Kind::InvalidAuthlibResponse:
      return "Invalid authlib version response";
    case Kind::ChunkLengthMismatch:
      return "Chunk length mismatch";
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
  return detail_;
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
  return "unknown";
}

}  // namespace install
