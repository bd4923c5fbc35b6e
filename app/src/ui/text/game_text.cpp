#include "ui/text/game_text.hpp"

#include <array>
#include <optional>

namespace ui::text {

namespace {

using theme::Swatch;

constexpr QChar kSection(0x00A7);

// The sixteen colours of the codes 0-f, each as the scheme's nearest tone.
constexpr std::array<Swatch, 16> kColours{
    Swatch::overlay1,  // 0 black
    Swatch::blue,      // 1 dark blue
    Swatch::green,     // 2 dark green
    Swatch::teal,      // 3 dark aqua
    Swatch::maroon,    // 4 dark red
    Swatch::mauve,     // 5 dark purple
    Swatch::peach,     // 6 gold
    Swatch::subtext1,  // 7 grey
    Swatch::overlay2,  // 8 dark grey
    Swatch::sapphire,  // 9 blue
    Swatch::green,     // a green
    Swatch::sky,       // b aqua
    Swatch::red,       // c red
    Swatch::pink,      // d light purple
    Swatch::yellow,    // e yellow
    Swatch::text,      // f white
};

struct Style {
  std::optional<int> colour;
  bool bold = false, strike = false, underline = false, italic = false;
};

// The index of a colour code, or nothing.
std::optional<int> colour_index(QChar code) {
  const char16_t c = code.toLower().unicode();
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return 10 + (c - u'a');
  return std::nullopt;
}

// A colour starts afresh (the game drops the styles with it); r clears all;
// an unknown code changes nothing.
Style apply(Style style, QChar code) {
  if (auto colour = colour_index(code)) return Style{.colour = colour};
  switch (code.toLower().unicode()) {
    case u'l':
      style.bold = true;
      break;
    case u'm':
      style.strike = true;
      break;
    case u'n':
      style.underline = true;
      break;
    case u'o':
      style.italic = true;
      break;
    case u'r':
      return Style{};
    default:  // k: shown as its letters
      break;
  }
  return style;
}

void append_escaped(QString& out, QStringView text) {
  for (QChar c : text) {
    switch (c.unicode()) {
      case u'&':
        out += QLatin1String("&amp;");
        break;
      case u'<':
        out += QLatin1String("&lt;");
        break;
      case u'>':
        out += QLatin1String("&gt;");
        break;
      case u'"':
        out += QLatin1String("&quot;");
        break;
      default:
        out += c;
    }
  }
}

QString colour_name(theme::Argb argb) {
  return QStringLiteral("#%1").arg(argb & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

void append_run(QString& out, QStringView text, const Style& style, theme::Flavor flavor) {
  if (text.isEmpty()) return;
  QString open, close;
  if (style.colour) {
    const auto& palette = theme::palette_of(flavor);
    const auto swatch = kColours.at(static_cast<std::size_t>(*style.colour));
    open += QStringLiteral("<font color=\"%1\">").arg(colour_name(theme::swatch(palette, swatch)));
    close.prepend(QLatin1String("</font>"));
  }
  const std::array<std::pair<bool, const char*>, 4> tags{
      {{style.bold, "b"}, {style.italic, "i"}, {style.underline, "u"}, {style.strike, "s"}}};
  for (const auto& [on, tag] : tags) {
    if (!on) continue;
    open += QStringLiteral("<%1>").arg(QLatin1String(tag));
    close.prepend(QStringLiteral("</%1>").arg(QLatin1String(tag)));
  }
  out += open;
  append_escaped(out, text);
  out += close;
}

}  // namespace

QString game_text_plain(QStringView raw) {
  QString out;
  out.reserve(raw.size());
  for (qsizetype i = 0; i < raw.size(); ++i) {
    if (raw[i] == kSection) {
      ++i;  // the code goes with its sign; a sign at the end goes alone
      continue;
    }
    out += raw[i];
  }
  return out;
}

QString game_text_styled(QStringView raw, theme::Flavor flavor) {
  QString out;
  Style style;
  qsizetype start = 0;
  for (qsizetype i = 0; i < raw.size(); ++i) {
    if (raw[i] != kSection) continue;
    append_run(out, raw.sliced(start, i - start), style, flavor);
    if (i + 1 < raw.size()) style = apply(style, raw[i + 1]);
    start = ++i + 1;
  }
  if (start < raw.size()) append_run(out, raw.sliced(start), style, flavor);
  return out;
}

}  // namespace ui::text
