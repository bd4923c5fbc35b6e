#include "launch/error.hpp"

// A kind without a case in the switches below is an error, not a warning (in
// this file only: it may compile in one batch with others).
#pragma GCC diagnostic push
#pragma GCC diagnostic error "-Wswitch"

namespace launch {

shared::KindText message_of(ErrorKind kind) {
  using Kind = ErrorKind;
  using enum shared::CauseJoin;
  switch (kind) {
    case Kind::AnotherInstanceLaunching:
      return {"Another instance is launching", Omit};
    case Kind::BadVersionJson:
      return {"Bad Version JSON, missing: ", Append};
    case Kind::InvalidMinecraftVersion:
      return {"Invalid Minecraft version", Omit};
    case Kind::InvalidProfile:
      return {"Invalid Profile", Omit};
    case Kind::InstanceBroken:
      return {"Instance broken: ", Append};
    case Kind::ChunkLengthMismatch:
      return {"Chunk length mismatch", Omit};
    case Kind::NoStdout:
      return {"Unabled to take Minecraft stdout", Omit};
    case Kind::NoSuitableJava:
      return {"No suitable Java runtime found", Omit};
    case Kind::NoInstance:
      return {"currentInstance is null", Omit};
    case Kind::Cancelled:
      return {"The launch was cancelled", Omit};
    case Kind::Unhandled:
      return {"Unhandled Error", Omit};
    case Kind::Io:
    case Kind::Json:
    case Kind::Zip:
    case Kind::Http:
    case Kind::Account:
    case Kind::TaskFailed:
    case Kind::Message:
      return {};
  }
  return {"Unhandled Error", Omit};
}

Error from_java_error(const java_discovery::Error& error) {
  if (error.kind() == java_discovery::Error::Kind::NotFound) return Error::no_suitable_java();
  return Error::unhandled();
}

Error from_instance_error(const instance::Error& error) {
  switch (error.kind()) {
    case instance::Error::Kind::Io:
      return Error::io(error.cause());
    case instance::Error::Kind::Serialize:
    case instance::Error::Kind::Deserialize:
      return Error::instance_broken(error.cause());
    case instance::Error::Kind::Invalid:
      return Error::instance_broken("Invalid instance config");
  }
  return Error::unhandled();
}

Error from_version_error(const version::Error& error) {
  switch (error.kind()) {
    case version::Error::Kind::Io:
      return Error::io(error.message());
    case version::Error::Kind::Json:
      return Error::json(error.message());
    case version::Error::Kind::BadVersionJson:
      return Error::bad_version_json("");
    case version::Error::Kind::InvalidMinecraftVersion:
      return Error::invalid_minecraft_version();
    case version::Error::Kind::Http:
      return Error::http(error.message());
  }
  return Error::unhandled();
}

Error from_download_error(const download::Error& error) {
  switch (error.kind) {
    case download::Error::Kind::Io:
      return Error::io(error.message());
    case download::Error::Kind::ChecksumMismatch:
    case download::Error::Kind::TooLarge:
      return Error::message(error.message());
    case download::Error::Kind::Request:
    case download::Error::Kind::Stalled:
      return Error::http(error.message());
    case download::Error::Kind::InvalidUrl:
      return Error::unhandled();
    case download::Error::Kind::Cancelled:
      return Error::task_failed(error.message());
  }
  return Error::unhandled();
}

Error from_install_error(const install::Error& error) {
  // A file or document the installation fetched that is not the one named
  // fails as any file the launch itself fetches.
  if (const auto& cause = error.download_cause();
      cause && (cause->kind == download::Error::Kind::ChecksumMismatch ||
                cause->kind == download::Error::Kind::TooLarge)) {
    return from_download_error(*cause);
  }
  switch (error.kind()) {
    case install::Error::Kind::Io:
      return Error::io(error.message());
    case install::Error::Kind::Http:
      return Error::http(error.message());
    case install::Error::Kind::Json:
      return Error::json(error.message());
    case install::Error::Kind::BadInstanceToml:
      return Error::instance_broken("");
    case install::Error::Kind::VersionJsonMissing:
      return Error::bad_version_json(error.cause());
    case install::Error::Kind::Message:  // a download's own failure (the agent's digest)
      return Error::message(error.message());
    default:
      return Error::unhandled();
  }
}

std::string_view to_name(Error::Kind kind) {
  switch (kind) {
    case Error::Kind::AnotherInstanceLaunching:
      return "another_instance_launching";
    case Error::Kind::Io:
      return "io";
    case Error::Kind::Json:
      return "json";
    case Error::Kind::BadVersionJson:
      return "bad_version_json";
    case Error::Kind::InvalidMinecraftVersion:
      return "invalid_minecraft_version";
    case Error::Kind::InvalidProfile:
      return "invalid_profile";
    case Error::Kind::InstanceBroken:
      return "instance_broken";
    case Error::Kind::Zip:
      return "zip";
    case Error::Kind::Http:
      return "http";
    case Error::Kind::ChunkLengthMismatch:
      return "chunk_length_mismatch";
    case Error::Kind::NoStdout:
      return "no_stdout";
    case Error::Kind::NoSuitableJava:
      return "no_suitable_java";
    case Error::Kind::Account:
      return "account";
    case Error::Kind::TaskFailed:
      return "task_failed";
    case Error::Kind::Message:
      return "message";
    case Error::Kind::NoInstance:
      return "no_instance";
    case Error::Kind::Cancelled:
      return "cancelled";
    case Error::Kind::Unhandled:
      return "unhandled";
  }
  return "unhandled";
}

}  // namespace launch

#pragma GCC diagnostic pop
