#pragma once
// Decoding one audio file into interleaved 16-bit samples, packet by packet.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "music/error.hpp"

namespace music::player {

// What reading one packet gave.
enum class ReadResult {
  Samples,      // zero or more frames were appended (a packet that fails to decode adds none)
  EndOfStream,  // the stream is over
};

class AudioSource {
 public:
  virtual ~AudioSource() = default;
  virtual std::uint32_t source_rate() const = 0;      // 0 when unknown
  virtual std::uint16_t source_channels() const = 0;  // 0 when unknown
  virtual double duration() const = 0;                // seconds, 0 when unknown
  // Decodes the next packet of the audio track and appends its frames to `out`
  // as interleaved signed 16-bit samples. A read failure other than the end of
  // the stream is an error with the decoder's text as the reason.
  [[nodiscard]] virtual std::expected<ReadResult, Error> read_packet(
      std::vector<std::int16_t>& out) = 0;
  // Continues at `seconds` exactly: the next samples read start at that time.
  [[nodiscard]] virtual std::expected<void, Error> seek(double seconds) = 0;
};

// Opens an audio file of the formats the music folder lists (MP3, WAV, Ogg
// Vorbis and Opus, FLAC, M4A/AAC, WMA, AIFF). Only audio demuxers are tried and
// only the file itself is read.
[[nodiscard]] std::expected<std::unique_ptr<AudioSource>, Error> open_audio_file(
    const std::filesystem::path& path);

}  // namespace music::player
