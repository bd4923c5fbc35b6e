// Settings that must survive reading and writing: unknown keys in every shape,
// and a file the user made read-only.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "config/config.hpp"
#include "config/file.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using config::Config;

namespace {

// Reads `text`, writes it, reads the result: what a load and the next load see.
Config twice(std::string_view text) {
  auto first = Config::from_toml(text);
  EXPECT_TRUE(first) << first.error().message();
  auto written = Config::to_toml(*first);
  EXPECT_TRUE(written) << written.error().message();
  auto second = Config::from_toml(*written);
  EXPECT_TRUE(second) << second.error().message() << "\n" << *written;
  return second ? *second : Config{};
}

}  // namespace

TEST(ConfigUnknownKeys, KeepTheirPlaceAndValueOverTwoLoads) {
  struct Case {
    const char* name;
    std::string text;
    std::string key;
  };
  const std::vector<Case> cases = {
      {"array of inline tables", "kept = [{a = 1}, {b = \"x\"}]\n[music]\nenabled = true\n",
       "kept"},
      {"table after the known tables", "[music]\nenabled = true\n[zz]\nx = 1\n", "zz"},
      {"string with a leading newline", "k = \"\\nx\"\n", "k"},
      {"string with newlines and quotes", "k = \"a\\n\\\"b\\\"\\r\\n\"\n", "k"},
      {"newline in a nested table", "[t]\ns = \"\\nx\"\n", "t"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Config once = *Config::from_toml(c.text);
    Config after = twice(c.text);
    EXPECT_EQ(after, once);
    EXPECT_TRUE(after.music.enabled == (c.text.find("enabled = true") != std::string::npos));
    EXPECT_TRUE(after.extra.contains(c.key));
  }
}

TEST(ConfigUnknownKeys, StringsAreWrittenAsBasicStrings) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"k = \"\\nx\"\n", "k = \"\\nx\"\n"},
      {"k = \"\\tx\\r\\n\"\n", "k = \"\tx\\r\\n\"\n"},  // a tab may stand as it is
      {"k = ['''\nmulti\nline''']\n", "k = [ \"multi\\nline\" ]\n"},
  };
  for (const auto& [in, line] : cases) {
    auto text = Config::to_toml(*Config::from_toml(in));
    ASSERT_TRUE(text);
    EXPECT_NE(text->find(line), std::string::npos) << *text;
    EXPECT_LT(text->find(line), text->find("[appearance]")) << *text;
  }
}

TEST(ConfigReadOnlyFile, IsLeftAsItWas) {
  pelmo_testing::TempHome home;
  const fs::path file = home.root() / "launcher" / "config.toml";
  const std::string text = "auto_update = false\n";
  // Loading uses the file all the same; a save is refused.
  struct Case {
    const char* name;
    std::function<bool()> act;
  };
  const std::vector<Case> cases = {
      {"load", [&] { return !config::load_from(file).value_or(Config{}).auto_update; }},
      {"save", [&] { return !config::save_to(file, Config{}); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    pelmo_testing::write_file(file, text);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(c.act());
    EXPECT_EQ(pelmo_testing::read_file(file), text);
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0444u);
    fs::remove(file);
  }
}
