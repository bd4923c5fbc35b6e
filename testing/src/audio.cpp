/*
 * Builds the sound files and ALSA set-ups that audio tests run on. Samples come from sine() or a
 * block of zeros, write_wav() wraps them in a 16-bit PCM WAV file, and encode() turns such a file
 * into another format with an external encoder. The asoundrc functions stand apart: they replace
 * .asoundrc in the given home directory and make ALSA drop the configuration it has already read.
 */
#include "testing/audio.hpp"

#include <dlfcn.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "testing/fixtures.hpp"

namespace pelmo_testing {

namespace {
// WAV numbers are little-endian whatever the host is: 44100 (0xAC44) is written as 44 AC 00 00.
void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>(v >> 8);
}
std::string quoted(const std::filesystem::path& path) {
  return "'" + path.string() + "'";
}
}  // namespace

// Samples are interleaved, one per channel for each frame. The header takes 44 bytes, and the RIFF
// size leaves out its own first 8, hence 36 + data: one second of mono at 44100 Hz has 88200 data
// bytes and a RIFF size of 88236.
void write_wav(const std::filesystem::path& path, unsigned rate, unsigned channels,
               const std::vector<std::int16_t>& samples) {
  std::string out = "RIFF";
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  put32(out, 36 + data_bytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, static_cast<std::uint16_t>(channels));
  put32(out, rate);
  put32(out, rate * channels * 2);
  put16(out, static_cast<std::uint16_t>(channels * 2));
  put16(out, 16);
  out += "data";
  put32(out, data_bytes);
  for (auto s : samples) put16(out, static_cast<std::uint16_t>(s));
  write_file(path, out);
}

std::vector<std::int16_t> sine(double hz, double seconds, unsigned rate, unsigned channels,
                               double amplitude) {
  const auto frames = static_cast<std::size_t>(std::llround(seconds * rate));
  std::vector<std::int16_t> out;
  out.reserve(frames * channels);
  for (std::size_t i = 0; i < frames; ++i) {
    const double v =
        amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate);
    for (unsigned c = 0; c < channels; ++c) {
      // The same value goes to each channel of the frame. Amplitude must stay within -1 to 1, or
      // the product no longer fits 16 bits.
      out.push_back(static_cast<std::int16_t>(std::lround(v * 32767)));
    }
  }
  return out;
}

std::filesystem::path write_clip(const std::filesystem::path& dir, Clip clip,
                                 const std::string& name) {
  const auto path = dir / name;
  switch (clip) {
    case Clip::tone_1k:
      write_wav(path, 44100, 1, sine(1000, 1.0, 44100, 1, 0.5));
      break;
    case Clip::tone_440_stereo:
      write_wav(path, 48000, 2, sine(440, 1.0, 48000, 2, 0.5));
      break;
    case Clip::short_03:
      write_wav(path, 44100, 1, sine(1000, 0.3, 44100, 1, 0.5));
      break;
    case Clip::silence:
      write_wav(path, 44100, 1, std::vector<std::int16_t>(44100, 0));
      break;
    case Clip::quiet_200:
      write_wav(path, 44100, 1, sine(440, 200.0, 44100, 1, 0.01));
      break;
  }
  return path;
}

// Both encoders write their error text to standard error; 2>&1 joins it to the output so the
// exception can quote it. For ffmpeg, the extension of `out` picks the format.
void encode(const std::filesystem::path& wav, const std::filesystem::path& out, bool lame) {
  const std::string command =
      lame ? "lame --quiet " + quoted(wav) + " " + quoted(out) + " 2>&1"
           : "ffmpeg -nostdin -v error -y -i " + quoted(wav) + " " + quoted(out) + " 2>&1";
  const auto result = run_command(command);
  if (result.status != 0) throw std::runtime_error("encoding failed: " + result.out);
}

namespace {

// ALSA reads its configuration once per process and then checks only its own
// files for changes, never $HOME/.asoundrc: an earlier test's file would stay
// in force. Dropping the configuration makes the next device opened read it
// afresh (open devices keep the copy they hold).
void forget_alsa_configuration() {
  // RTLD_NOLOAD yields a handle only if the library is already in the process, and that handle
  // counts as a reference, which dlclose() gives back.
  void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
  if (library == nullptr) return;  // not loaded yet: its first use reads the file
  if (auto* forget = reinterpret_cast<int (*)()>(::dlsym(library, "snd_config_update_free_global")))
    forget();
  ::dlclose(library);
}

void write_asoundrc(const std::filesystem::path& home, const std::string& text) {
  write_file(home / ".asoundrc", text);
  forget_alsa_configuration();
}

}  // namespace

void asoundrc_file_sink(const std::filesystem::path& home, const std::filesystem::path& capture) {
  // The "null" slave needs no sound card, while the raw samples played land in `capture`.
  write_asoundrc(home, "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" +
                           capture.string() + "\"\n  format \"raw\"\n}\n");
}

void asoundrc_missing_card(const std::filesystem::path& home) {
  write_asoundrc(home, "pcm.!default {\n  type hw\n  card 31\n}\n");
}

}  // namespace pelmo_testing
