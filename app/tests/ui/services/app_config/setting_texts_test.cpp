// Byte sizes for progress texts and the settings forms' text fields.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "ui/services/app_config/setting_fields.hpp"
#include "ui/services/format_byte_size.hpp"

namespace app_config = ui::services::app_config;

// The byte count picks the unit, and rounding never moves it up: 1048575 is below 1 MB, so it is
// shown as 1023.999 KB rounded to 1024.00 KB. TB is the last unit, so larger sizes just grow in
// number.
TEST(FormatByteSize, ChoosesTheUnitBeforeRounding) {
  constexpr std::uint64_t kTb = 1024ull * 1024 * 1024 * 1024;
  const std::pair<std::uint64_t, std::string> cases[] = {
      {0, "0 B"},
      {512, "512 B"},
      {1023, "1023 B"},
      {1024, "1.00 KB"},
      {1536, "1.50 KB"},
      {1048575, "1024.00 KB"},
      {1048576, "1.00 MB"},
      {5ull * 1024 * 1024 * 1024, "5.00 GB"},
      {kTb, "1.00 TB"},
      {2048 * kTb, "2048.00 TB"},
      {std::numeric_limits<std::uint64_t>::max(), "16777216.00 TB"},
  };
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(ui::services::format_byte_size(bytes), text) << bytes;
  }
}

TEST(SettingFields, GcTypeNamesAreExact) {
  using config::GcType;
  // Case and spaces count: "z" and " Z" are not "Z". Every text that is not an exact name gives G1
  // rather than an error.
  const std::pair<const char*, GcType> cases[] = {
      {"Z", GcType::Z},           {"Parallel", GcType::Parallel},
      {"Serial", GcType::Serial}, {"G1", GcType::G1},
      {"g1", GcType::G1},         {"z", GcType::G1},
      {" Z", GcType::G1},         {"Shenandoah", GcType::G1},
      {"", GcType::G1},
  };
  for (const auto& [text, gc] : cases) EXPECT_EQ(app_config::parse_gc_type(text), gc) << text;
  // Each name written for a type must read back as that type. Otherwise it would silently turn
  // into G1.
  for (auto gc : {GcType::Serial, GcType::Parallel, GcType::G1, GcType::Z}) {
    EXPECT_EQ(app_config::parse_gc_type(app_config::gc_type_name(gc)), gc);
  }
  EXPECT_EQ(app_config::gc_type_name(GcType::Parallel), "Parallel");
}

// Spaces and tabs around the number and one leading plus are accepted, but nothing may stand
// inside or after the digits. The limit is 9223372036854775807, the largest signed 64-bit value,
// although the result type is unsigned.
TEST(SettingFields, NumbersParseOrKeepTheCurrentValue) {
  const std::pair<const char*, std::uint64_t> cases[] = {
      {"4096", 4096},
      {"  4096\t", 4096},
      {"+4096", 4096},
      {" +4096 ", 4096},
      {"0", 0},
      {"9223372036854775807", 9223372036854775807ull},  // the largest the files hold
      {"9223372036854775808", 7},                       // no file could hold it
      {"18446744073709551615", 7},
      {"-4096", 7},
      {"4096M", 7},
      {"", 7},
      {"   ", 7},
      {"+", 7},
      {"++4", 7},
      {"+-4", 7},
      {"4 096", 7},
      {"18446744073709551616", 7},  // one past the largest value
      {"0x10", 7},
  };
  for (const auto& [text, value] : cases) {
    // The current value is 7, which no accepted row yields, so a 7 always means the text was
    // refused. "0" gives 0 and is not mistaken for a failure.
    EXPECT_EQ(app_config::parse_number_or(text, 7), value) << '"' << text << '"';
  }
}
