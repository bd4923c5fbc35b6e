// The CurseForge file fingerprint.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <random>

#include "curseforge/fingerprint.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;

namespace {

std::uint32_t of(std::string bytes) {
  return curseforge::fingerprint(bytes);
}

}  // namespace

TEST(Fingerprint, MurmurHash2WithSeedOneOverTheBytesWithoutWhitespace) {
  EXPECT_EQ(of("abc"), 1621425345u);
  EXPECT_EQ(of("a\tb\r\nc"), 1621425345u);
  EXPECT_EQ(of(" \t\r\n  "), of(""));
  // Seed 1 and n = 0: h = 1, then only the final mix.
  std::uint32_t h = 1;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  EXPECT_EQ(of(""), h);
  // Blocks and tails of every length, against a plain reference.
  auto reference = [](std::string_view data) {
    const std::uint32_t m = 0x5BD1E995u;
    std::uint32_t h = 1u ^ static_cast<std::uint32_t>(data.size());
    std::size_t i = 0;
    for (; data.size() - i >= 4; i += 4) {
      std::uint32_t k = 0;
      for (int b = 3; b >= 0; --b) k = k << 8 | static_cast<unsigned char>(data[i + b]);
      k *= m;
      k ^= k >> 24;
      k *= m;
      h = h * m ^ k;
    }
    if (i < data.size()) {
      for (std::size_t b = i; b < data.size(); ++b)
        h ^= static_cast<std::uint32_t>(static_cast<unsigned char>(data[b])) << (8 * (b - i));
      h *= m;
    }
    h ^= h >> 13;
    h *= m;
    return h ^ (h >> 15);
  };
  const std::string sample = "\x01\xff\x80 Minecraft\xfe\x7f mod jar \x00\x10";
  for (std::size_t n = 0; n <= sample.size(); ++n) {
    std::string part = sample.substr(0, n);
    std::string kept;
    for (char c : part)
      if (c != ' ') kept += c;
    EXPECT_EQ(of(part), reference(kept)) << n;
  }
}

TEST(Fingerprint, FilesAreReadWholeAndFailuresAreIo) {
  pelmo_testing::TempHome home;
  pelmo_testing::write_file(home.root() / "a.jar", "a b\nc");
  pelmo_testing::write_file(home.root() / "b.jar.disabled", "abc");
  EXPECT_EQ(curseforge::file_fingerprint(home.root() / "a.jar"), 1621425345u);
  EXPECT_EQ(curseforge::file_fingerprint(home.root() / "b.jar.disabled"), 1621425345u);
  // A pipe in a jar's place fails at once: no writer is waited for.
  const fs::path pipe = home.root() / "pipe.jar";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const fs::path& bad : {home.root() / "missing.jar", home.root(), pipe}) {
    auto failed = curseforge::file_fingerprint(bad);
    ASSERT_FALSE(failed) << bad;
    EXPECT_EQ(failed.error().kind(), curseforge::Error::Kind::Io);
  }
}

// A file's fingerprint is that of its whole bytes, whatever its size (those
// round 64 KiB included, where a read ends) and wherever whitespace falls.
TEST(Fingerprint, FilesOfEverySizeHashAsTheirWholeBytes) {
  pelmo_testing::TempHome home;
  std::mt19937 rng(7);
  constexpr std::size_t kPiece = 64 * 1024;
  for (std::size_t size : {std::size_t{0}, std::size_t{5}, kPiece - 1, kPiece, kPiece + 1,
                           kPiece + 3, 2 * kPiece, 3 * kPiece + 7}) {
    std::string bytes(size, '\0');
    for (auto& c : bytes) c = static_cast<char>(rng() % 8 == 0 ? " \t\r\n"[rng() % 4] : rng());
    // Whitespace round each 64 KiB boundary.
    for (std::size_t at = kPiece - 2; at < size; at += kPiece) bytes[at] = bytes[at + 1] = ' ';
    const fs::path file = home.root() / ("m" + std::to_string(size) + ".jar");
    pelmo_testing::write_file(file, bytes);
    EXPECT_EQ(curseforge::file_fingerprint(file), of(bytes)) << size;
  }
}
