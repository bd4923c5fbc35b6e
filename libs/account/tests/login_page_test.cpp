#include <gtest/gtest.h>

#include "account/login_page.hpp"
#include "testing/log_capture.hpp"

namespace login_listener = account::login_listener;
namespace page = account::login_page;

namespace {

std::size_t occurrences(const std::string& text, std::string_view needle) {
  std::size_t count = 0;
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) {
    ++count;
  }
  return count;
}

}  // namespace

TEST(LoginPage, ColoursUseTheOpaqueOrTheTransparentForm) {
  struct Case {
    float alpha;
    std::string with_alpha;
  };
  const Case cases[] = {
      {1.0F, "rgb(10, 20, 30)"},
      {1.5F, "rgb(10, 20, 30)"},
      {0.5F, "rgba(10, 20, 30, 0.5)"},
      {0.333F, "rgba(10, 20, 30, 0.33)"},
      {0.666F, "rgba(10, 20, 30, 0.67)"},
      {-0.2F, "rgba(10, 20, 30, 0)"},
      {0.0F, "rgba(10, 20, 30, 0)"},
      {0.08F, "rgba(10, 20, 30, 0.08)"},
      {128.0F / 255.0F, "rgba(10, 20, 30, 0.5)"},
  };
  for (const auto& c : cases) {
    login_listener::PageColor color{c.alpha, 10, 20, 30};
    EXPECT_EQ(page::css_color_alpha(color), c.with_alpha) << c.alpha;
    EXPECT_EQ(page::css_color(color), "rgb(10, 20, 30)");
  }
  EXPECT_EQ(login_listener::PageColor::from_rgba8(1, 2, 3, 128).alpha, 128.0F / 255.0F);
}

TEST(LoginPage, LanguageTagComesFromTheStoredLanguageElseTheSystem) {
  EXPECT_EQ(login_listener::page_language("zh_CN", "en_US"), "zh-CN");
  EXPECT_EQ(login_listener::page_language("", "pt_BR"), "pt-BR");
}

TEST(LoginPage, TextsAreEscapedWhereverTheyStand) {
  EXPECT_EQ(page::escape_html("a&b\"c'd<e>f é"), "a&amp;b&quot;c&#39;d&lt;e&gt;f é");
  pelmo_testing::LogCapture log;
  auto look = login_listener::PageLook::defaults();
  look.failure.title = "&\"'<>";
  look.failure.body = "<script>x</script>";
  look.theme.card_border = login_listener::PageColor::from_rgba8(1, 2, 3, 128);
  look.theme.font_family = "\"Noto Sans\", sans-serif";
  look.lang = "zh-CN";
  auto html = page::render(login_listener::Screen::Failure, look);
  EXPECT_NE(html.find("<title>&amp;&quot;&#39;&lt;&gt;</title>"), std::string::npos);
  EXPECT_NE(html.find("<h1>&amp;&quot;&#39;&lt;&gt;</h1>"), std::string::npos);
  EXPECT_NE(html.find("<p>&lt;script&gt;x&lt;/script&gt;</p>"), std::string::npos);
  EXPECT_EQ(html.find("<script>"), std::string::npos);
  // Colours, font and language go in unescaped.
  EXPECT_NE(html.find("--card-border: rgba(1, 2, 3, 0.5);"), std::string::npos);
  EXPECT_NE(html.find("--font-family: \"Noto Sans\", sans-serif;"), std::string::npos);
  EXPECT_NE(html.find("<html lang=\"zh-CN\">"), std::string::npos);
  // The built-in page uses every value and leaves no placeholder behind.
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(html.find("{{"), std::string::npos);
}

TEST(LoginPage, EachScreenShowsItsOwnTextsAndAccent) {
  const auto look = login_listener::PageLook::defaults();
  struct Case {
    login_listener::Screen screen;
    std::string name;
    const login_listener::ScreenTexts& texts;
  };
  const Case cases[] = {{login_listener::Screen::Waiting, "waiting", look.waiting},
                        {login_listener::Screen::Success, "success", look.success},
                        {login_listener::Screen::Failure, "failure", look.failure}};
  for (const auto& c : cases) {
    auto html = page::render(c.screen, look);
    EXPECT_NE(html.find("<body data-screen=\"" + c.name + "\">"), std::string::npos) << c.name;
    EXPECT_NE(html.find("<h1>" + page::escape_html(c.texts.title) + "</h1>"), std::string::npos);
    EXPECT_NE(html.find("<p>" + page::escape_html(c.texts.body) + "</p>"), std::string::npos);
    EXPECT_NE(html.find("<svg class=\"" + c.name + "\""), std::string::npos);
  }
  auto html = page::render(login_listener::Screen::Success, look);
  EXPECT_NE(html.find("body[data-screen=\"success\"] { --accent: var(--success); }"),
            std::string::npos);
  EXPECT_NE(html.find("body[data-screen=\"failure\"] { --accent: var(--danger); }"),
            std::string::npos);
  EXPECT_NE(html.find("color-scheme: light;"), std::string::npos);
  auto dark = look;
  dark.theme.dark = true;
  EXPECT_NE(page::render(login_listener::Screen::Waiting, dark).find("color-scheme: dark;"),
            std::string::npos);
}

TEST(LoginPage, PlaceholdersAllowBlanksAndNeedALetterFirst) {
  pelmo_testing::LogCapture log;
  const page::Values values = {{"lang", "de-DE"}, {"unused", "x"}};
  auto out =
      page::fill("{{lang}}|{{ lang }}|{{\nlang\t}}|{{1lang}}|{{la_ng}}|{{ missing-1 }}", values);
  EXPECT_EQ(out, "de-DE|de-DE|de-DE|{{1lang}}|{{la_ng}}|{{ missing-1 }}");
  EXPECT_TRUE(log.contains(
      "[account::authcode::page][ERROR] the callback page asks for '{{missing-1}}' and nothing "
      "provides it"));
  EXPECT_TRUE(log.contains(
      "[account::authcode::page][ERROR] nothing on the callback page asks for 'unused'"));
  EXPECT_FALSE(log.contains("'lang'"));
  EXPECT_EQ(occurrences(out, "de-DE"), 3u);
}
