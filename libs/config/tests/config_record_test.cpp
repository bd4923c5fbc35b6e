#include "config/config.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "pelmo_build_paths.h"
#include "records/record.hpp"
#include "testing/fixtures.hpp"

using account::Account;
using config::Config;

namespace {

const uuid::Uuid kUuid = *uuid::Uuid::parse("0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0");

std::string golden(std::string_view name) {
  return pelmo_testing::read_file(std::string(PELMO_SOURCE_DIR) + "/libs/config/tests/golden/" +
                                  std::string(name) + ".toml");
}

Config with_microsoft() {
  Config c;
  c.current_account = Account(account::MicrosoftAccount{
      "M.refresh-token",
      "eyJ.access-token",
      1700003600,
      {"Steve",
       kUuid,
       {{"skin-1", "ACTIVE", "texture-key", "http://textures.example/skin", "classic"},
        {"skin-2", "INACTIVE", "k2", "data:image/png;base64,iVBOR", "slim"}},
       {{"Migrator", "cape-1", "ACTIVE", "http://textures.example/cape"}}}});
  return c;
}

Config with_offline() {
  Config c;
  c.setup_completed = true;
  c.language = "de_de";
  c.current_account =
      Account(account::OfflineAccount{"Player", kUuid, "data:image/png;base64,iVBORw0KGgo="});
  return c;
}

Config with_yggdrasil() {
  Config c;
  c.current_account = Account(account::YggdrasilAccount{
      "https://auth.example/api/yggdrasil",
      "user@example.org",
      "access",
      "client",
      kUuid,
      {*uuid::Uuid::parse("11111111-2222-4333-8444-555555555555"), "Alex",
       std::vector<account::ProfileProperty>{{"textures", "eyJ0ZXh0dXJlcyI6e319", "c2lnbmF0dXJl"},
                                             {"uploadableTextures", "skin", std::nullopt}}},
      {{"SKIN",
        {"http://textures.example/alex", std::map<std::string, std::string>{{"model", "slim"}}}},
       {"CAPE", {"data:image/png;base64,AAAA", std::nullopt}}},
      1700000000123});
  c.launch.server = config::Server{"play.example.org", 25565};
  return c;
}

// `text` without the part from `from` up to `until`.
std::string cut(std::string text, std::string_view from, std::string_view until) {
  const auto start = text.find(from);
  text.erase(start, text.find(until, start) - start);
  return text;
}

std::string write(const Config& c) {
  auto text = Config::to_toml(c);
  EXPECT_TRUE(text) << text.error().message();
  return text.value_or("");
}

Config read(std::string_view text) {
  auto c = Config::from_toml(text);
  EXPECT_TRUE(c) << text << "\n" << c.error().message();
  return c.value_or(Config{});
}

TEST(ConfigForm, GoldenDocumentsReadAndWriteBack) {
  const std::vector<std::pair<const char*, Config>> cases = {
      {"default", Config{}},
      {"microsoft", with_microsoft()},
      {"offline", with_offline()},
      {"yggdrasil", with_yggdrasil()},
  };
  for (const auto& [name, record] : cases) {
    SCOPED_TRACE(name);
    const std::string text = golden(name);
    EXPECT_EQ(write(record), text);
    EXPECT_EQ(read(text), record);
    EXPECT_EQ(write(read(text)), text);
  }
}

TEST(ConfigForm, MissingKeysTakeTheirDefaults) {
  using Check = std::function<bool(const Config&)>;
  const std::vector<std::pair<const char*, Check>> cases = {
      {"", [](const Config& c) { return c == Config{}; }},
      {"[music]\nenabled = true\n",
       [](const Config& c) {
         Config expected;
         expected.music.enabled = true;
         return c == expected;
       }},
      {"update_channel = \"Weekly\"\n",
       [](const Config& c) { return c.update_channel == config::UpdateChannel::Nightly; }},
      {"update_channel = \"Release\"\n",
       [](const Config& c) { return c.update_channel == config::UpdateChannel::Stable; }},
      {"update_channel = \"Snapshot\"\n",
       [](const Config& c) { return c.update_channel == config::UpdateChannel::Beta; }},
      {"[launch]\ngc = \"Z\"\n", [](const Config& c) { return c.launch.gc == config::GcType::Z; }},
      {"[music]\nmain_volumn = 255\n", [](const Config& c) { return c.music.main_volumn == 255; }},
      {"[launch.server]\nip = \"h\"\n",
       [](const Config& c) {
         return c.launch.server == config::Server{"h", std::nullopt};
       }},
      {"[launch]\nserver = { ip = \"h\", port = 65535 }\n",
       [](const Config& c) {
         return c.launch.server == config::Server{"h", 65535};
       }},
      {"language = \"\"\n", [](const Config& c) { return c.language == ""; }},
      {"appearance = { palette = \"Latte\" }\n",
       [](const Config& c) {
         return c.appearance.palette == "Latte" && c.appearance.background_parallax;
       }},
      {"[launch]\nmax_memory = 9223372036854775807\n",
       [](const Config& c) { return c.launch.max_memory == 9223372036854775807u; }},
  };
  for (const auto& [text, check] : cases) {
    EXPECT_TRUE(check(read(text))) << text;
  }
}

TEST(ConfigForm, AnyFaultFailsTheWholeRead) {
  for (const char* text : {
           "auto_update = 1\n",
           "update_channel = \"Stable\"\n",
           "update_channel = \"weekly\"\n",
           "[launch]\ngc = \"g1\"\n",
           "[music]\nmain_volumn = 300\n",
           "[music]\nmain_volumn = -1\n",
           "[launch]\nmax_memory = -5\n",
           "[launch]\nwidth = \"854\"\n",
           "[launch]\nwidth = 854.0\n",
           "[launch.server]\nport = 25565\n",
           "[launch.server]\nip = \"h\"\nport = 65536\n",
           "launch = 5\n",
           "disabled_java_runtime = [\"/a\", 5]\n",
           "language = 1\n",
           "[appearance]\nbackground_image = false\n",
           "auto_update = true\nauto_update = false\n",
           "this is not toml",
       }) {
    auto c = Config::from_toml(text);
    ASSERT_FALSE(c) << text;
    EXPECT_EQ(c.error().kind(), config::Error::Kind::Deserialize);
    EXPECT_TRUE(c.error().message().starts_with("failed to deserialize the configuration: "));
  }
}

TEST(ConfigForm, UnknownKeysAreKeptOnlyAtTheTop) {
  const Config c = read(
      "zeta = 1\nalpha = \"a\"\nauto_update = false\n"
      "[launch]\nunknown = true\nwidth = 100\n"
      "[plugin]\nx = [1, 2]\n[plugin.deep]\ny = 1979-05-27\n"
      "[[hooks]]\nname = \"one\"\n");
  EXPECT_EQ(c.launch.width, 100u);
  EXPECT_EQ(c.extra.size(), 4u);
  const std::string text = write(c);
  // Plain unknown keys follow prefer_mojang_java in key order; unknown tables come after music.
  EXPECT_NE(text.find("prefer_mojang_java = true\nalpha = \"a\"\nzeta = 1\n\n[appearance]"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("unknown"), std::string::npos) << text;
  const auto music = text.find("[music]");
  EXPECT_LT(music, text.find("[[hooks]]"));
  EXPECT_LT(text.find("[[hooks]]"), text.find("[plugin]"));
  EXPECT_EQ(read(text), c);
}

TEST(ConfigForm, AbsentOptionalValuesAreNotWritten) {
  Config c;
  c.launch.server = config::Server{"h", std::nullopt};
  const std::string text = write(c);
  EXPECT_NE(text.find("[launch.server]\nip = \"h\"\n"), std::string::npos);
  for (const char* key : {"port =", "\nlanguage =", "background_image =", "current_account"}) {
    EXPECT_EQ(text.find(key), std::string::npos) << key;
  }
}

TEST(ConfigForm, ValuesTomlCannotHoldFailTheWrite) {
  Config bad_text;
  bad_text.appearance.background_image = "/pictures/\xff.png";
  Config too_large;
  too_large.launch.max_memory = 9223372036854775808u;
  for (const Config& c : {bad_text, too_large}) {
    auto text = Config::to_toml(c);
    ASSERT_FALSE(text);
    EXPECT_EQ(text.error().kind(), config::Error::Kind::Serialize);
    EXPECT_TRUE(text.error().message().starts_with("failed to serialize the configuration: "));
  }
}

const std::string kOfflineData =
    "[current_account.data]\nname = \"P\"\nuuid = \"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\"\n";

TEST(CurrentAccount, ReaderAcceptsTheseForms) {
  const Account offline(account::OfflineAccount{"P", kUuid, std::nullopt});
  const std::vector<std::pair<std::string, Account>> cases = {
      {"[current_account]\ntype = \"Offline\"\nx = 1\n" + kOfflineData + "extra = \"dropped\"\n",
       offline},
      // data before type
      {"[current_account.data]\nname = \"P\"\nuuid = \"0f1e2d3c4b5a69788796a5b4c3d2e1f0\"\n"
       "[current_account]\ntype = \"Offline\"\n",
       offline},
      {"current_account = { data = { name = \"P\", uuid = "
       "\"{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}\" }, "
       "type = \"Offline\" }\n",
       offline},
      {"[current_account]\ntype = \"Offline\"\n[current_account.data]\nname = \"P\"\n"
       "uuid = \"urn:uuid:0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\"\n",
       offline},
  };
  for (const auto& [text, account] : cases) {
    const Config c = read(text);
    ASSERT_TRUE(c.current_account) << text;
    EXPECT_EQ(*c.current_account, account) << text;
    const std::string back = write(c);
    EXPECT_NE(back.find("uuid = \"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\"\n"), std::string::npos);
    EXPECT_EQ(back.find("extra ="), std::string::npos);
    EXPECT_EQ(back.find("skin"), std::string::npos);
  }
}

TEST(CurrentAccount, OptionalListsAndMapsSurviveAsTheyWere) {
  Config c = with_yggdrasil();
  auto& ygg = std::get<account::YggdrasilAccount>(*c.current_account);
  ygg.textures.clear();
  ygg.profile.properties = std::vector<account::ProfileProperty>{};
  std::string text = write(c);
  EXPECT_NE(text.find("properties = []"), std::string::npos);
  EXPECT_EQ(read(text), c);

  ygg.profile.properties.reset();
  ygg.textures["odd key.with dot"] = {"u", std::map<std::string, std::string>{{"a b", "c"}}};
  text = write(c);
  EXPECT_NE(
      text.find("[current_account.data.textures.\"odd key.with dot\".metadata]\n\"a b\" = \"c\""),
      std::string::npos)
      << text;
  EXPECT_EQ(text.find("properties"), std::string::npos);
  EXPECT_EQ(read(text), c);

  auto& ms = std::get<account::MicrosoftAccount>(*(c = with_microsoft()).current_account);
  ms.profile.skins.clear();
  ms.profile.capes.clear();
  text = write(c);
  EXPECT_NE(text.find("skins = []\ncapes = []\n"), std::string::npos) << text;
  EXPECT_EQ(read(text), c);

  // An empty map given inline reads like an empty table.
  text = cut(golden("yggdrasil"), "[current_account.data.textures]", "[appearance]");
  text.insert(text.find("added_at"), "textures = {}\n");
  const Config inline_empty = read(text);
  EXPECT_TRUE(std::get<account::YggdrasilAccount>(*inline_empty.current_account).textures.empty());
}

TEST(CurrentAccount, MalformedAccountsFailTheRead) {
  const std::string ms = golden("microsoft");
  const std::string ygg = golden("yggdrasil");
  auto without_line = [](std::string text, std::string_view line) {
    text.erase(text.find(line), line.size() + 1);
    return text;
  };
  auto replaced = [](std::string text, std::string_view from, std::string_view to) {
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const std::vector<std::string> cases = {
      "[current_account]\ntype = \"Offline\"\n",
      kOfflineData,
      "[current_account]\n",
      "current_account = \"Offline\"\n",
      "[current_account]\ntype = \"offline\"\n" + kOfflineData,
      "[current_account]\ntype = \"Local\"\n" + kOfflineData,
      "[current_account]\ntype = 1\n" + kOfflineData,
      "[current_account]\ntype = \"Offline\"\ndata = \"P\"\n",
      "[current_account]\ntype = \"Offline\"\n[current_account.data]\nname = \"P\"\n"
      "uuid = \"0f1e2d3c4b5a69788796a5b4c3d2e1f\"\n",
      without_line(ms, "variant = \"classic\""),
      without_line(ms, "alias = \"Migrator\""),
      replaced(ms, "expires_at = 1700003600", "expires_at = -1"),
      replaced(ms, "expires_at = 1700003600", "expires_at = 1.5"),
      replaced(ms, "expires_at = 1700003600", "expires_at = \"123\""),
      replaced(ms, "textureKey", "texture_key"),
      without_line(ygg, "identifier = \"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\""),
      cut(ygg, "[current_account.data.textures]", "[appearance]"),
  };
  for (const auto& text : cases) {
    auto c = Config::from_toml(text);
    ASSERT_FALSE(c) << text;
    // Each is valid TOML that fails for its account.
    EXPECT_EQ(c.error().message().find("while parsing"), std::string::npos) << c.error().message();
    EXPECT_NE(c.error().message().find("current_account"), std::string::npos)
        << c.error().message();
  }
  EXPECT_TRUE(Config::from_toml(replaced(ms, "expires_at = 1700003600", "expires_at = 0")));
}

struct KeyNames {
  std::vector<std::string> names;
  void operator()(std::string_view name, const auto&) { names.emplace_back(name); }
};

// The instance's overrides are the launch settings described once: the same
// keys in the same order (less the launcher's own), none given by default, and
// every given value replaces its namesake.
TEST(LaunchOverrides, AreTheLaunchSettingsWithEveryMemberOptional) {
  KeyNames settings, overrides;
  const config::LaunchConfig settings_record;
  const config::LaunchOverrides none;
  config::LaunchConfig::fields(settings_record, settings);
  config::LaunchOverrides::fields(none, overrides);
  std::erase(settings.names, "skip_refresh_account");
  EXPECT_EQ(overrides.names, settings.names);
  EXPECT_EQ(settings.names.size(), 19u);

  auto given = [](std::string_view, const auto& member) { EXPECT_FALSE(member.has_value()); };
  config::LaunchOverrides::fields(none, given);

  config::LaunchConfig base;
  base.skip_refresh_account = true;
  EXPECT_EQ(records::merge_given(base, none), base);
  config::LaunchOverrides some;
  some.max_memory = 4096;
  some.gc = config::GcType::Z;
  some.extra_jvm_args = "";
  some.server = config::Server{"play.example", 25566};
  config::LaunchConfig expected = base;
  expected.max_memory = 4096;
  expected.gc = config::GcType::Z;
  expected.server = config::Server{"play.example", 25566};
  EXPECT_EQ(records::merge_given(base, some), expected);
}

}  // namespace
