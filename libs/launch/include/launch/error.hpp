#pragma once
// The one error of the game launch. Variants that wrap another error show that
// error's text alone; the others show a fixed text.

#include <string>
#include <string_view>
#include <system_error>

#include "download/item.hpp"
#include "install/error.hpp"
#include "instance/error.hpp"
#include "java_discovery/error.hpp"
#include "shared/kinded_error.hpp"
#include "version/error.hpp"

namespace launch {

// The whole set of a launch's failures. AnotherInstanceLaunching, InvalidProfile,
// InstanceBroken, NoStdout and Unhandled are made by no step today; they stay,
// as callers and the texts know them.
enum class ErrorKind {
  AnotherInstanceLaunching,
  Io,
  Json,
  BadVersionJson,
  InvalidMinecraftVersion,
  InvalidProfile,
  InstanceBroken,
  Zip,
  Http,
  ChunkLengthMismatch,
  NoStdout,
  NoSuitableJava,
  Account,
  TaskFailed,
  Message,
  NoInstance,
  Cancelled,
  Unhandled,
};

shared::KindText message_of(ErrorKind kind);

// The cause is the wrapped error's text, the missing member or the broken part;
// it may be empty.
class Error : public shared::KindedError<ErrorKind, message_of> {
 public:
  static Error another_instance_launching() { return {Kind::AnotherInstanceLaunching}; }
  static Error io(const std::error_code& ec) { return {Kind::Io, ec.message()}; }
  static Error io(std::string cause) { return {Kind::Io, std::move(cause)}; }
  static Error json(std::string cause) { return {Kind::Json, std::move(cause)}; }
  static Error bad_version_json(std::string missing) {
    return {Kind::BadVersionJson, std::move(missing)};
  }
  static Error invalid_minecraft_version() { return {Kind::InvalidMinecraftVersion}; }
  static Error invalid_profile() { return {Kind::InvalidProfile}; }
  static Error instance_broken(std::string detail) {
    return {Kind::InstanceBroken, std::move(detail)};
  }
  static Error zip(std::string cause) { return {Kind::Zip, std::move(cause)}; }
  static Error http(std::string cause) { return {Kind::Http, std::move(cause)}; }
  static Error chunk_length_mismatch() { return {Kind::ChunkLengthMismatch}; }
  static Error no_stdout() { return {Kind::NoStdout}; }
  static Error no_suitable_java() { return {Kind::NoSuitableJava}; }
  static Error account(std::string cause) { return {Kind::Account, std::move(cause)}; }
  static Error task_failed(std::string cause) { return {Kind::TaskFailed, std::move(cause)}; }
  static Error message(std::string text) { return {Kind::Message, std::move(text)}; }
  static Error no_instance() { return {Kind::NoInstance}; }
  static Error cancelled() { return {Kind::Cancelled}; }
  static Error unhandled() { return {Kind::Unhandled}; }

  // The displayed text, which the factory of the same name would hide.
  using KindedError::message;

 private:
  Error(Kind kind, std::string cause = {}) : KindedError(kind, std::move(cause)) {}
};

// Conversions from the errors of the libraries the launch calls: the kinds the
// launch tells apart, and the text of the other error.
Error from_instance_error(const instance::Error& error);
Error from_version_error(const version::Error& error);
Error from_download_error(const download::Error& error);
Error from_install_error(const install::Error& error);
Error from_java_error(const java_discovery::Error& error);

// The kind's name in logs and tools, e.g. "no_suitable_java".
std::string_view to_name(Error::Kind kind);

}  // namespace launch
