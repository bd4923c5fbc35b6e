#include "config/language.hpp"

#include <gtest/gtest.h>

#include "testing/fixtures.hpp"

namespace {

TEST(SystemGameLanguage, LocalesGiveTheGameCodes) {
  struct Case {
    std::optional<std::string> language, lc_all, lc_messages, lang;
    const char* code;
  };
  using std::nullopt;
  const std::vector<Case> cases = {
      {nullopt, nullopt, nullopt, nullopt, "en_us"},
      {nullopt, nullopt, nullopt, "C", "en_us"},
      {nullopt, nullopt, nullopt, "POSIX", "en_us"},
      {nullopt, nullopt, nullopt, "C.UTF-8", "en_us"},
      {nullopt, nullopt, nullopt, "zh_TW.UTF-8", "zh_tw"},
      {nullopt, nullopt, nullopt, "zh_CN.UTF-8", "zh_cn"},
      {nullopt, nullopt, nullopt, "zh_SG", "zh_cn"},
      {nullopt, nullopt, nullopt, "zh_HK", "zh_tw"},
      {nullopt, nullopt, nullopt, "zh-MO", "zh_tw"},
      {nullopt, nullopt, nullopt, "zh-Hant", "zh_tw"},
      {nullopt, nullopt, nullopt, "zh-Hans-HK", "zh_cn"},
      {nullopt, nullopt, nullopt, "zh_Hant_CN", "zh_tw"},
      {nullopt, nullopt, nullopt, "zh", "zh_cn"},
      {"de:en", nullopt, nullopt, "fr_FR.UTF-8", "de_de"},
      {":pl", nullopt, nullopt, "fr_FR.UTF-8", "pl_pl"},
      {"", nullopt, nullopt, "fr_FR.UTF-8", "fr_fr"},
      {nullopt, "ja_JP.UTF-8", "ko_KR.UTF-8", "de_DE", "ja_jp"},
      {nullopt, "", "ko_KR.UTF-8", "de_DE", "ko_kr"},
      {nullopt, nullopt, nullopt, "pt_PT", "pt_br"},
      {nullopt, nullopt, nullopt, "en_GB", "en_us"},
      {nullopt, nullopt, nullopt, "nb_NO", "en_us"},
      {nullopt, nullopt, nullopt, "DE_DE", "de_de"},
      {nullopt, nullopt, nullopt, "es_MX.UTF-8@euro", "es_es"},
      {nullopt, nullopt, nullopt, "ru_RU", "ru_ru"},
      {nullopt, nullopt, nullopt, "tr_TR", "tr_tr"},
      {nullopt, nullopt, nullopt, "sr_RS@latin", "en_us"},
      {nullopt, nullopt, nullopt, "", "en_us"},
  };
  for (const auto& c : cases) {
    pelmo_testing::ScopedEnv language("LANGUAGE", c.language);
    pelmo_testing::ScopedEnv lc_all("LC_ALL", c.lc_all);
    pelmo_testing::ScopedEnv lc_messages("LC_MESSAGES", c.lc_messages);
    pelmo_testing::ScopedEnv lang("LANG", c.lang);
    EXPECT_EQ(config::system_game_language(), c.code)
        << c.language.value_or("-") << " " << c.lc_all.value_or("-") << " "
        << c.lc_messages.value_or("-") << " " << c.lang.value_or("-");
  }
}

}  // namespace
