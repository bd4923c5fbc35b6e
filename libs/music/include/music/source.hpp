#pragma once
// Decoding one audio file into interleaved float samples of the output's
// channels, packet by packet.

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
  // The channel count read_packet delivers from now on: channel c plays source
  // channel c, the last one when the source has fewer (a mono file plays on
  // every channel), and extra source channels are dropped. Until called, the
  // source's own.
  virtual void deliver_channels(std::uint16_t channels) = 0;
  // Decodes the next packet of the audio track and appends its frames to `out`
  // as interleaved float samples (full scale is 1) at the source's rate. A read
  // failure other than the end of the stream is an error with the decoder's
  // text as the reason.
  [[nodiscard]] virtual std::expected<ReadResult, Error> read_packet(std::vector<float>& out) = 0;
  // Continues at `seconds` exactly: the next samples read start at that time.
  [[nodiscard]] virtual std::expected<void, Error> seek(double seconds) = 0;
};

// Opens an audio file of the formats the music folder lists (MP3, WAV, Ogg
// Vorbis and Opus, FLAC, M4A/AAC, WMA, AIFF). Only audio demuxers are tried and
// only the file itself is read.
[[nodiscard]] std::expected<std::unique_ptr<AudioSource>, Error> open_audio_file(
    const std::filesystem::path& path);

}  // namespace music::player
