/*
 * Checks the UTF-8 helpers on well-formed and broken bytes: `lossy` replaces what is invalid,
 * while `trim` and `lower` pass it through.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/utf8.hpp"

namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

TEST(Utf8, ValidityTable) {
  struct Case {
    std::string bytes;
    bool valid;
  };
  const Case cases[] = {
      {"", true},
      {"plain ascii", true},
      {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},
      {"\xC0\xAF", false},          // overlong "/"
      {"\xED\xA0\x80", false},      // surrogate
      {"\xF4\x90\x80\x80", false},  // past U+10FFFF
      {"\xE2\x82", false},          // cut short
      {"\xFF", false},
  };
  for (const auto& c : cases) EXPECT_EQ(shared::utf8::is_valid(c.bytes), c.valid) << c.bytes;
}

TEST(Utf8, LossyReplacesEachMaximalInvalidSubpart) {
  EXPECT_EQ(shared::utf8::lossy("ok \xC3\xA9"), "ok \xC3\xA9");
  // A truncated three-byte sequence is one replacement; a lone continuation byte another.
  EXPECT_EQ(shared::utf8::lossy("a\xE2\x82z\x80"), "a" + kReplacement + "z" + kReplacement);
  // After F0 the next byte must be 90 or higher, so F0 80 starts no character and each byte is
  // replaced alone. E2 82 above is a proper start and counts once.
  EXPECT_EQ(shared::utf8::lossy("\xF0\x80\x80"), kReplacement + kReplacement + kReplacement);
}

TEST(Utf8, TrimRemovesUnicodeWhiteSpaceOnly) {
  EXPECT_EQ(shared::utf8::trim(" \t\r\n value \xC2\xA0\xE3\x80\x80"), "value");
  EXPECT_EQ(shared::utf8::trim("\xE2\x80\x8B x"), "\xE2\x80\x8B x");  // zero width space stays
  EXPECT_EQ(shared::utf8::trim("   "), "");
  // An invalid byte is not white space, so it stops the trim at both ends.
  EXPECT_EQ(shared::utf8::trim("\xFF x \xFF"), "\xFF x \xFF");
}

}  // namespace

TEST(Utf8, LowerCasesEachCodePointAndKeepsInvalidBytes) {
  // The literals are split because a hex escape takes in all hex digits that follow: "\x84BC"
  // would be one number.
  EXPECT_EQ(shared::utf8::lower("\xC3\x84"
                                "BC \xC3\x89t\xC3\xA9.MP3"),
            "\xC3\xA4"
            "bc \xC3\xA9t\xC3\xA9.mp3");
  EXPECT_EQ(shared::utf8::lower("A\xFF"
                                "B\xE2\x82"),
            "a\xFF"
            "b\xE2\x82");
  EXPECT_EQ(shared::utf8::lower(""), "");
}
