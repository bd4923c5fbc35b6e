// Store files with bytes a strict reader must refuse, and messages that must not
// break text: nothing may leave the reader as an exception.

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "account/json_form.hpp"
#include "account/stores.hpp"
#include "account_test_support.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;

namespace {

const std::string kOffline =
    R"([{"name": "a", "uuid": "00000000-0000-4000-8000-000000000003", "skin": null}])";

}  // namespace

TEST(AccountStoreBytes, RefusedOrReadWithoutThrowing) {
  const std::string long_name = std::string(39, 'a') + "\xC3\xA9";
  struct Case {
    const char* name;
    const char* file;
    std::string text;
    const char* message;  // part of the reader's message; empty: the text reads
  };
  const std::vector<Case> cases = {
      {"byte-order mark", "offline.json", "\xEF\xBB\xBF" + kOffline, "byte order mark"},
      {"NUL after the value", "offline.json", kOffline + std::string("\0[1]", 4), "NUL"},
      {"NUL alone after the value", "offline.json", kOffline + std::string(1, '\0'), "NUL"},
      {"long string cut in a character", "microsoft.json",
       R"([{"refresh_token": "r", "minecraft_access_token": "t", "expires_at": ")" + long_name +
           R"(", "profile": {}}])",
       "expected u64"},
      {"long string of many-byte characters", "microsoft.json",
       R"([{"refresh_token": "r", "minecraft_access_token": "t", "expires_at": ")" +
           std::string(38, 'x') + "\xE2\x82\xAC\xF0\x9F\x98\x80" + R"(", "profile": {}}])",
       "expected u64"},
  };
  // One home for all rows: the directory layout is fixed once per process.
  pelmo_testing::TempHome home;
  const fs::path dir = home.data_home() / "pelmo" / "accounts";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir);
    pelmo_testing::LogCapture logs;
    pelmo_testing::write_file(dir / c.file, c.text);
    account::stores::StoredAccounts loaded;
    EXPECT_NO_THROW(loaded = account_test::stores().load_for_view());
    EXPECT_EQ(loaded, account::stores::StoredAccounts{});
    EXPECT_TRUE(logs.contains(c.message)) << c.message << "\n"
                                          << fmt::format("{}", fmt::join(logs.lines(), "\n"));
  }
}

TEST(AccountStoreBytes, MessagesKeepWholeCharacters) {
  // Every cut position inside a two-, three- and four-byte character.
  for (int ascii = 34; ascii <= 40; ++ascii) {
    const std::string value = std::string(ascii, 'a') + "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";
    std::expected<std::uint64_t, std::string> count;
    EXPECT_NO_THROW(count = account::json_form::parse<std::uint64_t>("\"" + value + "\""));
    ASSERT_FALSE(count);
    EXPECT_NE(count.error().find("invalid type: string \"aaaa"), std::string::npos)
        << count.error();
    EXPECT_NE(count.error().find("...,"), std::string::npos) << count.error();
  }
}
