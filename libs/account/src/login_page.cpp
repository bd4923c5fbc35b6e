#include "account/login_page.hpp"

#include <fmt/format.h>
#include <re2/re2.h>

#include <algorithm>
#include <cmath>

#include "logging/log.hpp"

namespace account::login_page {
namespace {

constexpr std::string_view kTarget = "account::authcode::page";

// Every style rule and glyph is inline: the page fetches nothing.
constexpr std::string_view kTemplate = R"html(<!doctype html>
<html lang="{{ lang }}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="referrer" content="no-referrer">
<title>{{ title }}</title>
<style>
:root {
  color-scheme: {{ color-scheme }};
  --window: {{ window }};
  --card: {{ card }};
  --card-border: {{ card-border }};
  --title-color: {{ title-color }};
  --body-color: {{ body-color }};
  --success: {{ success }};
  --danger: {{ danger }};
  --accent: var(--title-color);
  --font-family: {{ font-family }};
}
body[data-screen="success"] { --accent: var(--success); }
body[data-screen="failure"] { --accent: var(--danger); }
* {
  margin: 0;
  padding: 0;
  box-sizing: border-box;
}
body {
  min-height: 100vh;
  display: flex;
  align-items: center;
  justify-content: center;
  padding: 24px;
  background: var(--window);
  color: var(--body-color);
  font-family: var(--font-family);
  line-height: 1;
}
.card {
  width: 100%;
  max-width: 400px;
  padding: 36px 32px 32px;
  text-align: center;
  background: var(--card);
  border: 1px solid var(--card-border);
  border-radius: 10px;
}
.badge {
  display: inline-flex;
  align-items: center;
  justify-content: center;
  width: 56px;
  height: 56px;
  margin-bottom: 20px;
  border-radius: 50%;
  background: color-mix(in srgb, var(--accent) 16%, transparent);
}
.badge svg {
  display: none;
  width: 28px;
  height: 28px;
  color: var(--accent);
}
body[data-screen="waiting"] .badge svg.waiting,
body[data-screen="success"] .badge svg.success,
body[data-screen="failure"] .badge svg.failure {
  display: block;
}
h1 {
  font-size: 20px;
  font-weight: 700;
  line-height: 1.3;
  color: var(--title-color);
}
p {
  margin-top: 10px;
  font-size: 14px;
  line-height: 1.5;
  color: var(--body-color);
}
.waiting {
  transform-origin: 50% 50%;
  animation: pelmo-spin 1.9s linear infinite;
}
@keyframes pelmo-spin {
  from { transform: rotate(0deg); }
  to { transform: rotate(360deg); }
}
@media (prefers-reduced-motion: reduce) {
  .waiting { animation: none; }
}
</style>
</head>
<body data-screen="{{ screen }}">
<main class="card">
<span class="badge" aria-hidden="true">
<svg class="waiting" viewBox="0 0 48 48" fill="none" stroke="currentColor" stroke-width="5" stroke-linecap="round"><path d="M24 4A20 20 0 1 1 10.31 9.42"/></svg>
<svg class="success" viewBox="0 0 512 512" fill="none" stroke="currentColor" stroke-width="32" stroke-linecap="round" stroke-linejoin="round"><path d="M416 128 192 384l-96-96"/></svg>
<svg class="failure" viewBox="0 0 640 640" fill="currentColor"><path d="M320 64c17 0 32.7 9 41.3 23.7l216 368c8.7 14.8 8.8 33.1.3 48S553.4 528 536.3 528H103.7c-17.1 0-32.9-9.1-41.4-23.9s-8.4-33.2.3-48l216-368C287.3 73 303 64 320 64zm0 128c-13.3 0-24 10.7-24 24v112c0 13.3 10.7 24 24 24s24-10.7 24-24V216c0-13.3-10.7-24-24-24zm32 224a32 32 0 1 0-64 0 32 32 0 1 0 64 0z"/></svg>
</span>
<h1>{{ title }}</h1>
<p>{{ body }}</p>
</main>
</body>
</html>
)html";

const RE2& placeholder_pattern() {
  // Built once, on first use, safely from any thread.
  static const RE2 pattern(R"(\{\{[ \t\r\n]*([A-Za-z][A-Za-z0-9-]*)[ \t\r\n]*\}\})");
  return pattern;
}

std::string_view screen_name(Screen screen) {
  switch (screen) {
    case Screen::Waiting:
      return "waiting";
    case Screen::Success:
      return "success";
    case Screen::Failure:
      break;
  }
  return "failure";
}

}  // namespace

std::string css_color(const PageColor& color) {
  return fmt::format("rgb({}, {}, {})", color.red, color.green, color.blue);
}

std::string css_color_alpha(const PageColor& color) {
  if (color.alpha >= 1.0F) return css_color(color);
  // In single precision, as the colour carries it.
  float alpha = std::max(color.alpha, 0.0F);
  float rounded = std::round(alpha * 100.0F) / 100.0F;
  return fmt::format("rgba({}, {}, {}, {})", color.red, color.green, color.blue, rounded);
}

std::string escape_html(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

std::string fill(std::string_view page_template, const Values& values) {
  std::string out;
  out.reserve(page_template.size());
  std::vector<bool> used(values.size(), false);
  const re2::StringPiece text(page_template.data(), page_template.size());
  re2::StringPiece match[2];
  std::size_t copied = 0;
  while (placeholder_pattern().Match(text, copied, text.size(), RE2::UNANCHORED, match, 2)) {
    const auto start = static_cast<std::size_t>(match[0].data() - text.data());
    out.append(page_template.substr(copied, start - copied));
    std::string_view key(match[1].data(), match[1].size());
    auto it = std::find_if(values.begin(), values.end(),
                           [&](const auto& value) { return value.first == key; });
    if (it == values.end()) {
      logging::error(kTarget, "the callback page asks for '{{{{{}}}}}' and nothing provides it",
                     key);
      out.append(match[0].data(), match[0].size());
    } else {
      used[static_cast<std::size_t>(it - values.begin())] = true;
      out.append(it->second);
    }
    copied = start + match[0].size();
  }
  out.append(page_template.substr(copied));
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!used[i]) {
      logging::error(kTarget, "nothing on the callback page asks for '{}'", values[i].first);
    }
  }
  return out;
}

Values values_for(Screen screen, const PageLook& look) {
  const auto& theme = look.theme;
  const ScreenTexts& texts = screen == Screen::Waiting   ? look.waiting
                             : screen == Screen::Success ? look.success
                                                         : look.failure;
  return {
      {"window", css_color(theme.window)},
      {"card", css_color(theme.card)},
      {"card-border", css_color_alpha(theme.card_border)},
      {"title-color", css_color_alpha(theme.title)},
      {"body-color", css_color_alpha(theme.body)},
      {"success", css_color_alpha(theme.success)},
      {"danger", css_color_alpha(theme.danger)},
      {"color-scheme", theme.dark ? "dark" : "light"},
      {"font-family", theme.font_family},
      {"screen", std::string(screen_name(screen))},
      {"lang", look.lang},
      {"title", escape_html(texts.title)},
      {"body", escape_html(texts.body)},
  };
}

std::string render(Screen screen, const PageLook& look) {
  return fill(kTemplate, values_for(screen, look));
}

}  // namespace account::login_page
