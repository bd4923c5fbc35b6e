// The file form of statistics.json, byte for byte, against a committed file.

#include <gtest/gtest.h>

#include "statistics/statistics.hpp"
#include "testing/fixtures.hpp"

using statistics::AccountRef;
using Kind = AccountRef::Kind;

// Each list is formatted, compared with the golden file of its name and parsed back, so reader and
// writer cannot drift together unnoticed.
TEST(StatisticsFileForm, MatchesTheGoldenFiles) {
  // The entries cover each account kind, an id with quotes and a line feed, a non-ASCII id, and
  // the smallest and largest 64-bit times.
  const std::vector<std::pair<const char*, std::vector<statistics::StatisticsEntry>>> cases = {
      {"empty", {}},
      {"entries",
       {
           {{Kind::Microsoft, "0b6b1e0a-5f3c-4a5e-9d2e-1c2b3a4d5e6f"}, "survival", 1700000000},
           {{Kind::Offline, "7f000001-0000-4000-8000-00000000beef"}, "mods \"1\"\n", 0},
           {{Kind::Yggdrasil, "7f000001-0000-4000-8000-00000000beef"},
            "caf\xC3\xA9",
            18446744073709551615u},
       }},
  };
  for (const auto& [name, entries] : cases) {
    SCOPED_TRACE(name);
    auto text = statistics::format_entries(entries);
    ASSERT_TRUE(text);
    EXPECT_EQ(*text, pelmo_testing::golden_file(
                         std::string("libs/statistics/tests/golden/") + name + ".json", *text));
    // Parsing the text just written must give equal entries.
    auto back = statistics::parse_entries(*text);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, entries);
  }
}
