#pragma once
// The error of installing game files, mod loaders and Java runtimes. A kind
// that wraps a cause shows that cause's own text and nothing else; the others
// show a fixed English text.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "download/item.hpp"
#include "shared/http_client.hpp"
#include "shared/kinded_error.hpp"

namespace version {
class Error;
}

namespace install {

// The whole set of the installer's failures, with their texts. AlreadyInstalling
// and NoForgeVersion are made by no step today; they stay, as callers and the
// texts know them.
enum class ErrorKind {
  AlreadyInstalling,         // "Another instance is installing"
  Io,                        // the operating system's error text
  InvalidInstanceConfig,     // "Invalid instance config"
  Http,                      // the HTTP client's text, body decoding failures included
  BadInstanceToml,           // "Bad instance.toml file"
  Zip,                       // the archive reader's text
  NoForgeVersion,            // "No available forge version"
  UnrecognisedForgeVersion,  // "Could not understand forge version"
  ForgeInstallerFailed,      // "Failed to run forge installer"
  NeoforgeInstallerFailed,   // "Failed to run neoforge installer"
  VersionJsonMissing,        // "Invalid version.json, missing " + detail
  VersionNotInManifest,      // "Version metadata not found in version manifest"
  Json,                      // the JSON reader's or writer's text
  Version,                   // the version library's text
  Message,                   // the detail itself
  Url,                       // the address parser's text
  NoJavaRuntime,             // "No supported java runtime"
  InvalidAuthlibResponse,    // "Invalid authlib version response"
  ChunkLengthMismatch,       // "Chunk length mismatch"
  TaskFailed,                // the background task's failure
};

shared::KindText message_of(ErrorKind kind);

class Error : public shared::HttpKindedError<ErrorKind, message_of> {
 public:
  using HttpKindedError::HttpKindedError;

  // The system's text for the code; the path is left to log lines.
  static Error io(std::error_code code);
  static Error http(const shared::HttpError& error);
  // A body that did not read as the expected document.
  static Error decode(const std::string& reader_message);
  static Error from(const version::Error& error);
  static Error from(const download::Error& error);

  // The download engine's failure behind an error made from one, so that a
  // caller can report it as it reports any file that failed.
  const std::optional<download::Error>& download_cause() const { return download_cause_; }

  bool operator==(const Error&) const = default;

 private:
  std::optional<download::Error> download_cause_;
};

// The kind's name in logs and tools, e.g. "no_java_runtime".
std::string_view to_name(Error::Kind kind);

}  // namespace install
