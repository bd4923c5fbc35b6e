/*
 * Checks small helpers for Base64 and data URLs, hex, ASCII text, machine names and reading a
 * whole file. Several tests run a table of inputs and expected results through one loop and print
 * the input when a row fails. For strict Base64 decoding and for file reading the exact error is
 * compared too, so a changed message or code breaks a test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include <optional>
#include <string>
#include <utility>

#include "shared/base64.hpp"
#include "shared/fd.hpp"
#include "shared/hex.hpp"
#include "shared/platform.hpp"
#include "shared/text.hpp"

namespace {

using shared::base64::Alphabet;
using shared::base64::Padding;

TEST(Base64, EncodesBothAlphabetsWithAndWithoutPadding) {
  struct Case {
    std::string bytes;
    Padding padding;
    Alphabet alphabet;
    std::string text;
  };
  // The bytes FB FF split into the six-bit values 62, 63 and 60. The first two are the only ones
  // the alphabets write differently: "+/" in one, "-_" in the other.
  const Case cases[] = {
      {"", Padding::Canonical, Alphabet::Standard, ""},
      {"f", Padding::Canonical, Alphabet::Standard, "Zg=="},
      {"fo", Padding::Canonical, Alphabet::Standard, "Zm8="},
      {"foo", Padding::Canonical, Alphabet::Standard, "Zm9v"},
      {"fo", Padding::None, Alphabet::Standard, "Zm8"},
      {"\xfb\xff", Padding::Canonical, Alphabet::Standard, "+/8="},
      {"\xfb\xff", Padding::None, Alphabet::UrlSafe, "-_8"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shared::base64::encode(c.bytes, c.padding, c.alphabet), c.text) << c.text;
    EXPECT_EQ(shared::base64::decode(c.text, c.padding, c.alphabet).value(), c.bytes) << c.text;
  }
}

TEST(Base64, DecodingIsStrict) {
  // Symbols are named by their decimal byte, so "!" is 33. "Zm9=" fails on its "9", which stands
  // for 61, binary 111101: two decoded bytes leave the last two bits unused, and these must be
  // zero. "Zm8=" has 60 there, binary 111100, and passes.
  const std::pair<std::string, std::string> canonical[] = {
      {"Zm9!", "Invalid symbol 33, offset 3."},
      {"Zm9vY", "Invalid input length: 5"},
      {"Zm8", "Invalid padding"},
      {"Zm9=", "Invalid last symbol 57, offset 2."},
      {"Zg=a", "Invalid symbol 97, offset 3."},
      {"-_8=", "Invalid symbol 45, offset 0."},
  };
  for (const auto& [text, fault] : canonical) {
    auto decoded = shared::base64::decode(text, Padding::Canonical);
    ASSERT_FALSE(decoded) << text;
    EXPECT_EQ(decoded.error(), fault);
  }
  // Padding is as wrong under None as its absence is under Canonical.
  EXPECT_EQ(shared::base64::decode("Zm8=", Padding::None).error(), "Invalid padding");
  EXPECT_FALSE(shared::base64::decode("+/8", Padding::None, Alphabet::UrlSafe));
}

TEST(Base64, PngDataUrl) {
  EXPECT_EQ(shared::base64::png_data_url("P"), "data:image/png;base64,UA");
  EXPECT_EQ(shared::base64::png_data_url("P", Padding::Canonical), "data:image/png;base64,UA==");
  EXPECT_EQ(shared::base64::png_data_url(""), "data:image/png;base64,");
}

TEST(Base64, DataUrlsDecodeWithOrWithoutPaddingAndRefuseTheRest) {
  struct Case {
    std::string_view url;
    // No value means the URL must be refused; an empty value means it decodes to no bytes, as
    // "data:;base64," does.
    std::optional<std::string_view> bytes;
  };
  const Case cases[] = {
      {"data:image/png;base64,UA", "P"},
      {"data:image/png;base64,UA==", "P"},
      {"data:image/png;base64, Zm9v\n", "foo"},
      {"data:;base64,", ""},
      {"data:image/png,UA", std::nullopt},           // not Base64
      {"data:image/png;base64", std::nullopt},       // no comma
      {"https://host/a.png", std::nullopt},          // not a data URL
      {"data:image/png;base64,U!A=", std::nullopt},  // a stray character
      {"data:image/png;base64,UA=", std::nullopt},   // half a padding
  };
  for (const auto& c : cases) {
    auto decoded = shared::base64::decode_data_url(c.url);
    ASSERT_EQ(decoded.has_value(), c.bytes.has_value()) << c.url;
    if (c.bytes) {
      EXPECT_EQ(*decoded, *c.bytes) << c.url;
    }
  }
  // The limit has to fit the four characters of "Zm9v", not the three bytes they decode to.
  EXPECT_FALSE(shared::base64::decode_data_url("data:image/png;base64,Zm9v", 3));
  EXPECT_TRUE(shared::base64::decode_data_url("data:image/png;base64,Zm9v", 4));
}

TEST(Hex, EncodesLowerCaseAndDecodesEitherCase) {
  using namespace std::string_literals;
  // The `s` suffix keeps the length of a literal with zero bytes in it; without it the string
  // would end at the first zero.
  const std::pair<std::string, std::string_view> round_trips[] = {
      {"", ""},
      {"\x00"s, "00"},
      {"\xff", "ff"},
      {"\x00\x0f\x7f\x80\xfe"s, "000f7f80fe"},
  };
  for (const auto& [bytes, text] : round_trips) {
    EXPECT_EQ(shared::hex::encode(bytes), text);
    EXPECT_EQ(shared::hex::decode(text), bytes) << text;
  }
  EXPECT_EQ(shared::hex::decode("FFaB"), "\xff\xab");

  for (std::string_view bad : {"0", "abc", "0g", "g0", "-1", " 0", "0x", "\xc3\xa9"})
    EXPECT_FALSE(shared::hex::decode(bad)) << bad;
}

TEST(Text, TrimCaseAndVisibility) {
  EXPECT_EQ(shared::text::trim(" \t\r\nx y\f\v "), "x y");
  // With `kSpaceTab` the trim stops at a line break, so the blanks go and both line breaks stay.
  EXPECT_EQ(shared::text::trim(" \n x\n ", shared::text::kSpaceTab), "\n x\n");
  EXPECT_EQ(shared::text::trim("   "), "");
  // Just the ASCII letters change: the two bytes of "É" come through as they are.
  EXPECT_EQ(shared::text::ascii_lower("LWJGL Version É"), "lwjgl version É");
  EXPECT_TRUE(shared::text::iequals("Max-Age", "max-AGE"));
  EXPECT_FALSE(shared::text::iequals("max-age", "max-ag"));
  EXPECT_TRUE(shared::text::is_visible_ascii("a\tb ~"));
  EXPECT_FALSE(shared::text::is_visible_ascii("a\x7f"));
}

TEST(Platform, ArchitectureNames) {
  // Names are matched exactly, letter case included: "x86_64" is known and "X86_64" is not.
  const std::pair<std::string, std::string> cases[] = {
      {"x86_64", "x64"},    {"amd64", "x64"},  {"i386", "x86"},
      {"arm64", "aarch64"}, {"armv7l", "arm"}, {"powerpc64", "powerpc64"},
      {"i686", "unknown"},  {"", "unknown"},   {"X86_64", "unknown"},
  };
  for (const auto& [machine, arch] : cases) {
    EXPECT_EQ(shared::platform::arch_name(machine), arch) << machine;
  }
  EXPECT_FALSE(shared::platform::machine().empty());
  // Equal addresses show that both calls refer to one object.
  EXPECT_EQ(&shared::platform::os_release(), &shared::platform::os_release());
}

// Only a regular file is read; anything else answers at once, a pipe with no
// writer included.
TEST(ReadWholeFile, ReadsRegularFilesAndRefusesEverythingElse) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(::testing::TempDir()) / "read_whole_file";
  // Clears what an interrupted run may have left; `mkfifo` fails when the name already exists.
  fs::remove_all(dir);
  fs::create_directories(dir / "folder");
  {
    std::FILE* out = std::fopen((dir / "plain").c_str(), "wb");
    ASSERT_NE(out, nullptr);
    std::fputs("text\n", out);
    // The text may sit in the stream's buffer until this close, so it comes before the read.
    std::fclose(out);
  }
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
  EXPECT_EQ(shared::read_whole_file(dir / "plain").value_or(""), "text\n");
  struct Case {
    fs::path path;
    std::error_code error;
  };
  // A folder has an error code of its own, while a pipe and a device share `not_a_regular_file()`.
  const Case cases[] = {
      {dir / "missing", std::make_error_code(std::errc::no_such_file_or_directory)},
      {dir / "folder", std::make_error_code(std::errc::is_a_directory)},
      {dir / "pipe", shared::not_a_regular_file()},
      {"/dev/null", shared::not_a_regular_file()},
  };
  for (const Case& c : cases) {
    const auto read = shared::read_whole_file(c.path);
    ASSERT_FALSE(read) << c.path;
    EXPECT_EQ(read.error(), c.error) << c.path;
  }
  EXPECT_EQ(shared::not_a_regular_file().message(), "not a regular file");
  fs::remove_all(dir);
}

}  // namespace
