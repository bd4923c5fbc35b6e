/*
 * Checks which language code a Minecraft instance gets and how it reaches options.txt. The release
 * time read from the version document picks the spelling of the code, the launcher setting or the
 * environment picks the language, and set_game_language joins the two into one file. Instance
 * builds the folders and the version document that those calls read. A file already there is kept,
 * so a test that expects output starts from a fresh Instance.
 */
#include <gtest/gtest.h>

#include "install/language.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"

namespace fs = std::filesystem;
using install::language::LanguageForm;

namespace {

// The rows sit on both sides of each boundary: 2011-11-18 at 22:00 still gives None while midnight
// of the 19th gives UpperRegion, and one second separates 2016-06-08T23:59:59 from Modern. Missing
// or unusable times count as Modern.
TEST(GameLanguage, FormByReleaseDay) {
  using install::language::language_form;
  const std::pair<std::optional<std::string>, LanguageForm> cases[] = {
      {std::nullopt, LanguageForm::Modern},
      {"2011-11-1", LanguageForm::Modern},  // shorter than a day
      {"2011-11-18T22:00:00+00:00", LanguageForm::None},
      {"2009-05-16", LanguageForm::None},
      {"2011-11-19T00:00:00+00:00", LanguageForm::UpperRegion},
      {"2014-09-02T08:24:35+00:00", LanguageForm::UpperRegion},
      {"2016-06-08T23:59:59+00:00", LanguageForm::UpperRegion},
      {"2016-06-09T00:00:00+00:00", LanguageForm::Modern},
      {"2021-07-07T12:00:00+00:00", LanguageForm::Modern},
      {"2011-11-1\xC3\xA9", LanguageForm::Modern},  // the day ends inside a character
  };
  for (const auto& [time, form] : cases) {
    EXPECT_EQ(language_form(time), form) << time.value_or("none");
  }
}

TEST(GameLanguage, SupportedOrEnglishAndTheSystemsWhenUnset) {
  using install::language::game_language;
  EXPECT_EQ(game_language("pt_br"), "pt_br");
  EXPECT_EQ(game_language("it_it"), "en_us");
  // These three take precedence over LANG in the usual locale lookup, so a value left over from
  // the machine running the test would hide the one set below.
  pelmo_testing::ScopedEnv language("LANGUAGE", std::nullopt);
  pelmo_testing::ScopedEnv all("LC_ALL", std::nullopt);
  pelmo_testing::ScopedEnv messages("LC_MESSAGES", std::nullopt);
  pelmo_testing::ScopedEnv lang("LANG", "ja_JP.UTF-8");
  EXPECT_EQ(game_language(std::nullopt), "ja_jp");
  EXPECT_EQ(game_language(""), "ja_jp");
  pelmo_testing::ScopedEnv italian("LANG", "it_IT.UTF-8");
  EXPECT_EQ(game_language(std::nullopt), "en_us");
}

// home is declared first because dir and versions are initialised from its root. The constructor
// creates only the instance folder; the version document exists once release() has been called.
struct Instance {
  pelmo_testing::TempHome home;
  fs::path dir = home.root() / "instances" / "inst";
  fs::path versions = home.root() / "versions";

  Instance() { fs::create_directories(dir); }
  void release(const std::string& time) {
    pelmo_testing::write_file(versions / "1.x" / "1.x.json",
                              "{\"id\": \"1.x\", \"releaseTime\": \"" + time + "\"}");
  }
  // Returns nullopt for an absent file, so a skipped write can be told from an empty file.
  std::optional<std::string> options() {
    if (!fs::exists(dir / "options.txt")) return std::nullopt;
    return pelmo_testing::read_file(dir / "options.txt");
  }
};

TEST(GameLanguage, WritesANewOptionsFile) {
  const struct {
    std::string setting, release;
    std::optional<std::string> options;
  } cases[] = {
      {"pt_br", "2014-09-02T08:24:35+00:00", "lang:pt_BR\n"},
      {"zh_cn", "2016-06-08T10:00:00+00:00", "lang:zh_CN\nforceUnicodeFont:true\n"},
      {"ja_jp", "2021-07-07T10:00:00+00:00", "lang:ja_jp\nforceUnicodeFont:true\n"},
      {"de_de", "2011-11-18T10:00:00+00:00", std::nullopt},
  };
  for (const auto& c : cases) {
    Instance i;
    i.release(c.release);
    ASSERT_TRUE(install::language::set_game_language(i.dir, i.versions, "1.x", c.setting));
    EXPECT_EQ(i.options(), c.options) << c.setting;
  }
  Instance unknown;  // no version document: a modern version
  ASSERT_TRUE(install::language::set_game_language(unknown.dir, unknown.versions, "1.x", "ko_kr"));
  EXPECT_EQ(unknown.options(), "lang:ko_kr\nforceUnicodeFont:true\n");
}

TEST(GameLanguage, NeverChangesAnExistingFileAndLogs) {
  pelmo_testing::LogCapture log;
  Instance i;
  i.release("2021-07-07T10:00:00+00:00");
  pelmo_testing::write_file(i.dir / "options.txt", "lang:fr_fr\n");
  ASSERT_TRUE(install::language::set_game_language(i.dir, i.versions, "1.x", "de_de"));
  EXPECT_EQ(i.options(), "lang:fr_fr\n");
  EXPECT_TRUE(log.contains(
      "[install::language][INFO] options.txt already exists, keeping the in-game language"));

  Instance old;
  old.release("2010-01-01");
  ASSERT_TRUE(install::language::set_game_language(old.dir, old.versions, "1.x", "de_de"));
  EXPECT_TRUE(log.contains("Minecraft version has no language option, skipping"));

  Instance blocked;  // the instance folder is a file: nothing can be written
  // The constructor already made a directory here, and a plain file can take its path only after
  // that is gone.
  fs::remove_all(blocked.dir);
  pelmo_testing::write_file(blocked.dir, "x");
  auto written =
      install::language::set_game_language(blocked.dir, blocked.versions, "1.x", "de_de");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.error().kind(), install::Error::Kind::Io);
}

}  // namespace
