#pragma once
// Test audio: WAV files written here, other formats encoded from them by the
// ffmpeg and lame programs at test time, and ALSA set-ups for a test HOME.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace pelmo_testing {

// Interleaved 16-bit PCM.
void write_wav(const std::filesystem::path& path, unsigned rate, unsigned channels,
               const std::vector<std::int16_t>& samples);

// A sine of `hz` on every channel, `amplitude` of full scale.
std::vector<std::int16_t> sine(double hz, double seconds, unsigned rate, unsigned channels,
                               double amplitude);

// The fixtures: 1 kHz mono 44.1 kHz (1 s), 440 Hz stereo 48 kHz (1 s), 0.3 s
// (1 kHz mono 44.1 kHz), 1 s of silence and 200 s of a quiet 440 Hz tone.
enum class Clip { tone_1k, tone_440_stereo, short_03, silence, quiet_200 };
std::filesystem::path write_clip(const std::filesystem::path& dir, Clip clip,
                                 const std::string& name);

// Encodes `wav` into `out`, the format taken from its extension (ffmpeg; lame
// for MP3 when `lame` is set). Throws when the encoder fails.
void encode(const std::filesystem::path& wav, const std::filesystem::path& out, bool lame = false);

// Each writes $HOME/.asoundrc, which the next device the process opens reads.
// This one makes "default" ALSA's file plugin over the null device,
// capturing raw samples in `capture`.
void asoundrc_file_sink(const std::filesystem::path& home, const std::filesystem::path& capture);
// $HOME/.asoundrc making "default" a sound card that does not exist.
void asoundrc_missing_card(const std::filesystem::path& home);

}  // namespace pelmo_testing
