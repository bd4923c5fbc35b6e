// Choosing the UI language: the environment over the setting over the system,
// the measure word, and what a failed choice leaves selected.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>

#include <memory>
#include <optional>
#include <string>

#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"
#include "ui/services/app_config/language.hpp"

namespace app_config = ui::services::app_config;
using pelmo_testing::ScopedEnv;

namespace {

// The system locale as the C library and config::system_game_language read it.
struct SystemLocale {
  // LC_ALL, LC_MESSAGES and LANGUAGE can outrank LANG, so they are unset. Otherwise the settings
  // of the machine running the tests would decide the result.
  explicit SystemLocale(std::optional<std::string> lang)
      : lang_("LANG", std::move(lang)),
        all_("LC_ALL", std::nullopt),
        messages_("LC_MESSAGES", std::nullopt),
        language_("LANGUAGE", std::nullopt) {}
  ScopedEnv lang_, all_, messages_, language_;
};

// The selected language outlives a single test, so it is reset on both sides. TearDown runs before
// the members are destroyed, so engine_ is still alive at the second reset.
class Language : public ::testing::Test {
 protected:
  void SetUp() override { app_config::reset_language_for_tests(); }
  void TearDown() override { app_config::reset_language_for_tests(); }

  QQmlEngine engine_;
};

TEST_F(Language, StartUpChoiceFromEnvironmentSettingAndSystem) {
  // An absent env differs from an empty one: unset, the setting decides, while an empty value
  // counts as a choice and gives index 0. An empty setting passes the decision on to the system,
  // but an unknown one such as "xx_yy" gives en_US even on a German system.
  struct Case {
    std::optional<std::string> env;  // PELMO_LOCALE
    std::string setting;
    std::optional<std::string> lang;  // the system locale
    std::string applied;              // what start-up hands to apply_language
    std::size_t index;                // the catalogue shown
    std::string measure_word;
  };
  const Case cases[] = {
      {"de_DE", "ja_jp", "ja_JP.UTF-8", "de_DE", 1, ""},
      {"", "ja_jp", "ja_JP.UTF-8", "", 0, ""},  // set but empty: the source texts
      {std::nullopt, "fr_fr", "de_DE.UTF-8", "fr_FR", 4, ""},
      {std::nullopt, "xx_yy", "de_DE.UTF-8", "en_US", 2, ""},  // not the source texts
      {std::nullopt, "", "pt_BR.UTF-8", "pt_BR", 8, ""},
      {std::nullopt, "zh_tw", std::nullopt, "zh_TW", 12, "個"},
      {std::nullopt, "", "zh_CN.UTF-8", "zh_CN", 11, "个"},
  };
  app_config::install_locale_table(engine_);
  // The table is installed once and each row's choice replaces the one before, so the rows also
  // show that no earlier selection lingers.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.applied + " from setting " + c.setting);
    ScopedEnv env(app_config::kLocaleVariable, c.env);
    SystemLocale system(c.lang);
    const std::string name = app_config::startup_locale(c.setting);
    EXPECT_EQ(name, c.applied);
    app_config::apply_language(name);
    EXPECT_EQ(app_config::selected_locale_index(), c.index);
    EXPECT_EQ(app_config::current_locale(), c.applied);
    // The function is given the setting, not the applied name. In the first row the environment's
    // German still wins over "ja_jp".
    EXPECT_EQ(app_config::measure_word(c.setting), c.measure_word);
  }
}

TEST_F(Language, UnknownNameWarnsAndKeepsTheEarlierSelection) {
  pelmo_testing::LogCapture log;
  app_config::install_locale_table(engine_);
  app_config::apply_language("fr_FR");
  ASSERT_EQ(app_config::selected_locale_index(), 4u);
  EXPECT_EQ(app_config::selected_decimal_separator(), ',');

  // The table's names use "_": the environment's value is applied unaltered.
  ScopedEnv env(app_config::kLocaleVariable, "zh-CN");
  // The environment wins over "de_de", so "zh-CN" is what gets applied. No entry has that
  // spelling, and French stays at index 4.
  app_config::apply_language(app_config::startup_locale("de_de"));
  EXPECT_EQ(app_config::selected_locale_index(), 4u);
  EXPECT_EQ(app_config::current_locale(), "fr_FR");
  EXPECT_EQ(
      log.count("pelmo_launcher::ui::services::app_config", "failed to select locale 'zh-CN': "),
      1u);
  // The measure word follows the language in effect all the same.
  EXPECT_EQ(app_config::effective_language("de_de"), "zh_cn");
  EXPECT_EQ(app_config::measure_word("de_de"), "个");

  // Names must match whole and in case: the entry is "de_DE", and neither the bare language nor
  // another casing finds it.
  for (const char* name : {"de", "de_de", "DE_DE"}) {
    app_config::apply_language(name);
    EXPECT_EQ(app_config::selected_locale_index(), 4u) << name;
  }
}

TEST_F(Language, SourceTextsAndTheBrowserPageLanguage) {
  SystemLocale system("ko_KR.UTF-8");
  app_config::install_locale_table(engine_);
  EXPECT_EQ(app_config::current_locale(), "");
  // The tag falls back to the system locale while the name stays empty, and it is written with a
  // hyphen.
  EXPECT_EQ(app_config::current_locale_tag(), "ko-KR");  // nothing selected yet

  app_config::apply_language("zh_CN");
  EXPECT_EQ(app_config::current_locale_tag(), "zh-CN");
  // "en" selects the source texts at index 0 and is still reported by name, unlike the empty name.
  // It is a different entry from "en_US" at index 2.
  app_config::apply_language("en");
  EXPECT_EQ(app_config::selected_locale_index(), 0u);
  EXPECT_EQ(app_config::selected_decimal_separator(), '.');
  EXPECT_EQ(app_config::current_locale(), "en");
}

TEST_F(Language, SwitchingAtRunTimeChangesVisibleTexts) {
  SystemLocale system("sv_SE.UTF-8");  // no catalogue: the source texts at first
  app_config::install_locale_table(engine_);
  QQmlComponent component(&engine_);
  component.setData(R"(import QtQuick
Text { text: qsTranslate("TextFormat", "Just now") })",
                    QUrl());
  // The same object is kept through the switches below, so its text can change only if the binding
  // is evaluated again.
  std::unique_ptr<QObject> text(component.create());
  ASSERT_TRUE(text) << component.errorString().toStdString();
  EXPECT_EQ(text->property("text").toString(), QStringLiteral("Just now"));

  app_config::apply_language("de_DE");
  EXPECT_EQ(text->property("text").toString(), QStringLiteral("Gerade eben"));
  app_config::apply_language("zh-CN");  // refused: German stays
  EXPECT_EQ(text->property("text").toString(), QStringLiteral("Gerade eben"));
  // The empty name is a valid choice that returns to the source texts, not a refused one.
  app_config::apply_language("");
  EXPECT_EQ(text->property("text").toString(), QStringLiteral("Just now"));
}

TEST_F(Language, NothingIsSelectedBeforeTheWindowRegistersTheTable) {
  pelmo_testing::LogCapture log;
  // The name is one the table has, yet without install_locale_table it is refused with the same
  // warning as an unknown name.
  app_config::apply_language("de_DE");
  EXPECT_EQ(app_config::current_locale(), "");
  EXPECT_TRUE(log.contains("failed to select locale 'de_DE': "));
}

TEST(LanguageRules, PreselectionFromTheSystemLocale) {
  struct Case {
    const char* system;
    std::size_t index;
  };
  // A region without its own catalogue takes one of its language: de_AT gives 1 like de_DE, and
  // zh_HK gives 11, the index of zh_CN. Languages without any, "C" and the empty name give 0.
  const Case cases[] = {
      {"pt_BR", 8},  {"de_DE", 1},  {"de_AT", 1}, {"en_GB", 2}, {"en", 2},
      {"zh_HK", 11}, {"zh_TW", 12}, {"sv_SE", 0}, {"C", 0},     {"", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(app_config::preselected_index(c.system), c.index) << c.system;
  }
}

TEST(LanguageRules, GameLanguagesAndMeasureWords) {
  // A value in this variable would override the codes passed to measure_word below.
  ScopedEnv unset(app_config::kLocaleVariable, std::nullopt);
  for (const auto& entry : app_config::kLocaleTable) {
    // An entry without a game language cannot be found by one, and the empty code must give no
    // locale.
    if (entry.game_language.empty()) continue;
    EXPECT_EQ(app_config::game_language_to_locale(entry.game_language), entry.name);
  }
  EXPECT_EQ(app_config::game_language_to_locale("DE_DE"), std::nullopt);
  EXPECT_EQ(app_config::game_language_to_locale(""), std::nullopt);

  // The script or region decides the word, so a bare "zh" has none. Hong Kong takes the
  // traditional form here, although its preselected catalogue is the one of zh_CN.
  const std::pair<const char*, const char*> words[] = {
      {"zh_cn", "个"}, {"zh_hans", "个"}, {"zh_tw", "個"}, {"zh_hant", "個"},
      {"zh_hk", "個"}, {"ja_jp", ""},     {"zh", ""},
  };
  for (const auto& [code, word] : words) EXPECT_EQ(app_config::measure_word(code), word) << code;

  // Declared after unset, so it is undone first and the two changes to the variable unwind in
  // order.
  ScopedEnv upper(app_config::kLocaleVariable, "ZH-HK");
  EXPECT_EQ(app_config::effective_language("de_de"), "zh_hk");
  EXPECT_EQ(app_config::measure_word("de_de"), "個");
}

}  // namespace
