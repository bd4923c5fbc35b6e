/*
 * Decodes real audio files through open_audio_file and checks length, pitch, errors, seeking and
 * channel layout. The inputs are made on the spot in a temporary home, from a tone clip or from
 * computed samples, so the expected output can be worked out exactly or within a tolerance. A
 * source is opened, optionally given a position or a channel count, and then read packet by packet
 * into a float buffer.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "music/source.hpp"
#include "testing/audio.hpp"
#include "testing/fixtures.hpp"

namespace {

using namespace music::player;
using pelmo_testing::Clip;

// Relies on read_packet adding to the end of `out`, so the packets build up into the whole file. A
// failed read is reported and also ends the loop, returning what was decoded so far.
std::vector<float> decode_all(AudioSource& source) {
  std::vector<float> out;
  for (;;) {
    auto read = source.read_packet(out);
    EXPECT_TRUE(read.has_value());
    if (!read || *read == ReadResult::EndOfStream) return out;
  }
}

struct FormatCase {
  const char* name;
  bool lame;
  // Allowed error of the length the container states; lossy formats get more room than lossless
  // ones. For MP3 it is one frame of 1152 samples at 44100 Hz, about 0.026 s.
  double length_tolerance;  // seconds
};

// Every container the music folder lists decodes to the tone it was made
// from, with its length from the container.
TEST(AudioSource, DecodesEachFormatAtItsLength) {
  pelmo_testing::TempHome home;
  const auto wav = pelmo_testing::write_clip(home.tmp(), Clip::tone_1k, "tone.wav");
  const FormatCase cases[] = {{"tone.wav", false, 0.001},  {"tone.mp3", true, 1152.0 / 44100},
                              {"tone.flac", false, 0.001}, {"tone.ogg", false, 0.01},
                              {"tone.m4a", false, 0.03},   {"tone.opus", false, 0.03},
                              {"tone.aiff", false, 0.001}, {"tone.wma", false, 0.1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto file = home.tmp() / c.name;
    // tone.wav is the input of the other encodings and already exists, so it is not encoded onto
    // itself.
    if (std::string(c.name) != "tone.wav") pelmo_testing::encode(wav, file, c.lame);
    auto source = open_audio_file(file);
    ASSERT_TRUE(source.has_value()) << source.error().text();
    EXPECT_NEAR((*source)->duration(), 1.0, c.length_tolerance);
    const auto rate = (*source)->source_rate();
    const auto channels = (*source)->source_channels();
    ASSERT_GT(rate, 0u);
    // With a single channel, the sample count divided by the rate is the length in seconds.
    ASSERT_EQ(channels, 1);
    const auto samples = decode_all(**source);
    EXPECT_NEAR(static_cast<double>(samples.size()) / rate, 1.0, 0.06);
    // Rising zero crossings over the middle of the file.
    int crossings = 0;
    // The window is the middle half second, away from any padding a codec leaves at the ends. It
    // scales with the rate, as formats may decode at different ones. At 48000 Hz it runs from
    // 12000 to 36000, and a 1 kHz tone rises through zero 500 times in it.
    const std::size_t from = rate / 4, to = rate * 3 / 4;
    for (std::size_t i = from + 1; i < to && i < samples.size(); ++i) {
      if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
    }
    EXPECT_NEAR(crossings, 500, 2);
  }
}

TEST(AudioSource, FilesWithoutAudioAreRefused) {
  pelmo_testing::TempHome home;
  const auto garbage = home.tmp() / "garbage.mp3";
  std::string bytes;
  // A fixed pattern, so every run sees the same bytes. They stay at or below 250, so the 0xFF that
  // starts an MPEG audio frame never occurs.
  for (int i = 0; i < 4000; ++i) bytes += static_cast<char>((i * 7919) % 251);
  pelmo_testing::write_file(garbage, bytes);
  const auto text = home.tmp() / "x.flac";
  pelmo_testing::write_file(text, "just some notes, no audio here\n");
  const auto empty = home.tmp() / "empty.ogg";
  pelmo_testing::write_file(empty, "");
  // All three names carry an audio extension, so the refusal has to come from the content.
  for (const auto& path : {garbage, text, empty}) {
    auto source = open_audio_file(path);
    ASSERT_FALSE(source.has_value()) << path;
    EXPECT_EQ(source.error().text(),
              "could not decode '" + path.string() + "': the file holds no decodable audio track");
  }
  // A file that cannot be opened gives the system's own message, without the "could not decode"
  // wording.
  auto missing = open_audio_file(home.tmp() / "missing.mp3");
  ASSERT_FALSE(missing.has_value());
  EXPECT_EQ(missing.error().kind(), Error::Kind::Io);
  EXPECT_EQ(missing.error().text(), "No such file or directory");
}

// A seek lands on the exact sample: a lossless file of a counting signal
// continues with the sample of the target time.
TEST(AudioSource, SeeksAreSampleExact) {
  pelmo_testing::TempHome home;
  std::vector<std::int16_t> ramp(48000 * 3);
  // The wrap at 30000 keeps the count within 16 bits. Values therefore repeat every 30000 samples.
  for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = static_cast<std::int16_t>(i % 30000);
  const auto wav = home.tmp() / "ramp.wav";
  pelmo_testing::write_wav(wav, 48000, 1, ramp);
  const auto flac = home.tmp() / "ramp.flac";
  pelmo_testing::encode(wav, flac);
  for (const auto& path : {wav, flac}) {
    SCOPED_TRACE(path.string());
    auto source = open_audio_file(path);
    ASSERT_TRUE(source.has_value());
    // The order jumps both back and forth. For 2.0 s the sample is 96000, and 96000 % 30000 gives
    // 6000.
    for (double target : {1.5, 0.25, 2.0, 0.0}) {
      ASSERT_TRUE((*source)->seek(target).has_value());
      // Empty for each seek, so its front is the first sample after the target; a read may succeed
      // without adding any.
      std::vector<float> out;
      while (out.empty()) ASSERT_TRUE((*source)->read_packet(out).has_value());
      const auto expected = static_cast<std::size_t>(target * 48000) % 30000;
      EXPECT_EQ(out.front(), static_cast<float>(expected) / 32768) << target;
    }
  }
}

// The source hands out the channels the player asks for: each output channel
// one source channel whole, the last again when the source has fewer, extra
// ones dropped.
TEST(AudioSource, DeliversTheChannelsAsked) {
  pelmo_testing::TempHome home;
  // Distinct values show which source channel a sample came from. As floats they are exactly
  // 0.125, -0.25 and 0.5.
  const std::int16_t levels[] = {4096, -8192, 16384};  // per source channel
  std::vector<std::int16_t> samples;
  for (int i = 0; i < 4800; ++i)
    samples.insert(samples.end(), std::begin(levels), std::end(levels));
  const auto wav = home.tmp() / "three.wav";
  pelmo_testing::write_wav(wav, 48000, 3, samples);
  struct Case {
    std::uint16_t channels;
    std::vector<int> from;  // source channel of each output channel
  };
  for (const auto& c :
       {Case{1, {0}}, Case{2, {0, 1}}, Case{3, {0, 1, 2}}, Case{5, {0, 1, 2, 2, 2}}}) {
    SCOPED_TRACE(c.channels);
    auto source = open_audio_file(wav);
    ASSERT_TRUE(source.has_value());
    (*source)->deliver_channels(c.channels);
    const auto out = decode_all(**source);
    ASSERT_EQ(out.size(), 4800u * c.channels);
    // A stride of 997 shares no factor with the channel counts, so it visits every output channel.
    // With five channels, i = 997 is output channel 2, which expects 0.5.
    for (std::size_t i = 0; i < out.size(); i += 997) {
      EXPECT_EQ(out[i], static_cast<float>(levels[c.from[i % c.channels]]) / 32768) << i;
    }
  }
}

}  // namespace
