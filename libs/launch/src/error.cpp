#include "launch/error.hpp"

namespace launch {

std::string Error::message() const {
  switch (kind_) {
    case Kind::AnotherInstanceLaunching:
      return "Another instance is launching";
    case Kind::BadVersionJson:
      return "Bad Version JSON, missing: " + detail_;
    case Kind::InvalidMinecraftVersion:
      return "Invalid Minecraft version";
    case Kind::InvalidProfile:
      return "Invalid Profile";
    case Kind::InstanceBroken:
      return "Instance broken: " + detail_;
    case Kind::ChunkLengthMismatch:
      return "Chunk length mismatch";
    case Kind::NoStdout:
      return "Unabled to take Minecraft stdout";
    case Kind::NoSuitableJava:
      return "No suitable Java runtime found";
    case Kind::Unhandled:
      return "Unhandled Error";
    case Kind::Io:
    case Kind::Json:
    case Kind::Zip:
    case Kind::Http:
    case Kind::Account:
    case Kind::TaskFailed:
    case Kind::Message:
      return detail_;
  }
  return "Unhandled Error";
}

Error from_instance_error(InstanceErrorKind kind, std::string text) {
  switch (kind) {
    case InstanceErrorKind::Io:
      return Error::io(std::move(text));
    case InstanceErrorKind::TomlWrite:
    case InstanceErrorKind::TomlRead:
      return Error::instance_broken(std::move(text));
    case InstanceErrorKind::InvalidConfig:
      return Error::instance_broken("Invalid instance config");
  }
  return Error::unhandled();
}

Error from_version_error(VersionErrorKind kind, std::string text) {
  switch (kind) {
    case VersionErrorKind::Io:
      return Error::io(std::move(text));
    case VersionErrorKind::Json:
      return Error::json(std::move(text));
    case VersionErrorKind::BadVersionJson:
      return Error::bad_version_json("");
    case VersionErrorKind::InvalidMinecraftVersion:
      return Error::invalid_minecraft_version();
  }
  return Error::unhandled();
}

Error from_install_error(InstallErrorKind kind, std::string text) {
  switch (kind) {
    case InstallErrorKind::Io:
      return Error::io(std::move(text));
    case InstallErrorKind::Http:
      return Error::http(std::move(text));
    case InstallErrorKind::Json:
      return Error::json(std::move(text));
    case InstallErrorKind::BadInstanceToml:
      return Error::instance_broken("");
    case InstallErrorKind::VersionJsonMissing:
      return Error::bad_version_json(std::move(text));
    case InstallErrorKind::Other:
      return Error::unhandled();
  }
  return Error::unhandled();
}

Error from_download_error(DownloadErrorKind kind, std::string text) {
  switch (kind) {
    case DownloadErrorKind::Io:
      return Error::io(std::move(text));
    case DownloadErrorKind::Message:
      return Error::message(std::move(text));
    case DownloadErrorKind::Http:
      return Error::http(std::move(text));
    case DownloadErrorKind::ChunkLengthMismatch:
      return Error::chunk_length_mismatch();
    case DownloadErrorKind::TaskFailed:
      return Error::task_failed(std::move(text));
    case DownloadErrorKind::UrlParse:
      return Error::unhandled();
  }
  return Error::unhandled();
}

Error from_java_error(const java_discovery::Error& error) {
  if (error.kind() == java_discovery::Error::Kind::NotFound) return Error::no_suitable_java();
  return Error::unhandled();
}

Error from_instance_error(const instance::Error& error) {
  switch (error.kind) {
    case instance::Error::Kind::Io:
      return from_instance_error(InstanceErrorKind::Io, error.cause);
    case instance::Error::Kind::Serialize:
      return from_instance_error(InstanceErrorKind::TomlWrite, error.cause);
    case instance::Error::Kind::Deserialize:
      return from_instance_error(InstanceErrorKind::TomlRead, error.cause);
    case instance::Error::Kind::Invalid:
      return from_instance_error(InstanceErrorKind::InvalidConfig, error.cause);
  }
  return Error::unhandled();
}

Error from_version_error(const version::Error& error) {
  switch (error.kind()) {
    case version::Error::Kind::Io:
      return from_version_error(VersionErrorKind::Io, error.message());
    case version::Error::Kind::Json:
      return from_version_error(VersionErrorKind::Json, error.message());
    case version::Error::Kind::BadVersionJson:
      return from_version_error(VersionErrorKind::BadVersionJson, error.message());
    case version::Error::Kind::InvalidMinecraftVersion:
      return from_version_error(VersionErrorKind::InvalidMinecraftVersion, error.message());
    case version::Error::Kind::Http:
      return Error::http(error.message());
  }
  return Error::unhandled();
}

Error from_download_error(const download::Error& error) {
  switch (error.kind) {
    case download::Error::Kind::Io:
      return from_download_error(DownloadErrorKind::Io, error.message());
    case download::Error::Kind::ChecksumMismatch:
      return from_download_error(DownloadErrorKind::Message, error.message());
    case download::Error::Kind::Request:
      return from_download_error(DownloadErrorKind::Http, error.message());
    case download::Error::Kind::InvalidUrl:
      return from_download_error(DownloadErrorKind::UrlParse, error.message());
    case download::Error::Kind::Cancelled:
      return from_download_error(DownloadErrorKind::TaskFailed, error.message());
  }
  return Error::unhandled();
}

Error from_install_error(const install::Error& error) {
  switch (error.kind()) {
    case install::Error::Kind::Io:
      return from_install_error(InstallErrorKind::Io, error.message());
    case install::Error::Kind::Http:
      return from_install_error(InstallErrorKind::Http, error.message());
    case install::Error::Kind::Json:
      return from_install_error(InstallErrorKind::Json, error.message());
    case install::Error::Kind::BadInstanceToml:
      return from_install_error(InstallErrorKind::BadInstanceToml, error.message());
    case install::Error::Kind::VersionJsonMissing:
      return from_install_error(InstallErrorKind::VersionJsonMissing, error.detail());
    default:
      return from_install_error(InstallErrorKind::Other, error.message());
  }
}

}  // namespace launch
