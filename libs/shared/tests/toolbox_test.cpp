#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "shared/base64.hpp"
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
  EXPECT_FALSE(shared::base64::decode_data_url("data:image/png;base64,Zm9v", 3));
  EXPECT_TRUE(shared::base64::decode_data_url("data:image/png;base64,Zm9v", 4));
}

TEST(Text, TrimCaseAndVisibility) {
  EXPECT_EQ(shared::text::trim(" \t\r\nx y\f\v "), "x y");
  EXPECT_EQ(shared::text::trim(" \n x\n ", shared::text::kSpaceTab), "\n x\n");
  EXPECT_EQ(shared::text::trim("   "), "");
  EXPECT_EQ(shared::text::ascii_lower("LWJGL Version É"), "lwjgl version É");
  EXPECT_TRUE(shared::text::iequals("Max-Age", "max-AGE"));
  EXPECT_FALSE(shared::text::iequals("max-age", "max-ag"));
  EXPECT_TRUE(shared::text::is_visible_ascii("a\tb ~"));
  EXPECT_FALSE(shared::text::is_visible_ascii("a\x7f"));
}

TEST(Platform, ArchitectureNames) {
  const std::pair<std::string, std::string> cases[] = {
      {"x86_64", "x64"},    {"amd64", "x64"},  {"i386", "x86"},
      {"arm64", "aarch64"}, {"armv7l", "arm"}, {"powerpc64", "powerpc64"},
      {"i686", "unknown"},  {"", "unknown"},   {"X86_64", "unknown"},
  };
  for (const auto& [machine, arch] : cases) {
    EXPECT_EQ(shared::platform::arch_name(machine), arch) << machine;
  }
  EXPECT_FALSE(shared::platform::machine().empty());
  EXPECT_EQ(&shared::platform::os_release(), &shared::platform::os_release());
}

}  // namespace
