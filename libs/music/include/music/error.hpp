#pragma once
// The player's errors and their fixed texts.

#include <string>
#include <utility>

#include "shared/kinded_error.hpp"

namespace music::player {

// The whole set of the player's failures: NoDevice and Output are made by no
// step today; they stay, as callers and the texts know them.
enum class ErrorKind { Io, Decode, NoDevice, Output };

class Error : public shared::KindedError<ErrorKind> {
 public:
  // The file could not be opened; the text is the cause's own.
  static Error io(std::string cause) { return Error(Kind::Io, std::move(cause)); }
  static Error decode(const std::string& path, const std::string& reason) {
    return Error(Kind::Decode, "could not decode '" + path + "': " + reason);
  }
  // `cause`: what the sound library said about it, when it said something.
  static Error no_device(const std::string& cause = {}) {
    std::string text = "no audio output device is available";
    if (!cause.empty()) text += ": " + cause;
    return Error(Kind::NoDevice, std::move(text));
  }
  static Error output(const std::string& message) {
    return Error(Kind::Output, "audio output failed: " + message);
  }

 private:
  Error(Kind kind, std::string text) : KindedError(kind, std::move(text)) {}
};

// The reason given when a file holds nothing the decoder can play.
inline constexpr const char* kNoAudioTrack = "the file holds no decodable audio track";

}  // namespace music::player
