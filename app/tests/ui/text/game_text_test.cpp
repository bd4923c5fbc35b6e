#include "ui/text/game_text.hpp"

#include <gtest/gtest.h>

#include <QTextDocument>

#include "widget_gallery.hpp"

namespace {

using ui::text::game_text_plain;
using ui::text::game_text_styled;
using ui::theme::Flavor;
using ui::theme::Swatch;

QString hex(Flavor flavor, Swatch swatch) {
  const auto argb = ui::theme::swatch(ui::theme::palette_of(flavor), swatch);
  return QStringLiteral("#%1").arg(argb & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

}  // namespace

TEST(GameText, CodesBecomeStylesOrGo) {
  widget_gallery::app();  // the document lays out with the application's fonts
  const QString mauve = hex(Flavor::Mocha, Swatch::mauve);
  const QString green = hex(Flavor::Mocha, Swatch::green);
  const QString white = hex(Flavor::Mocha, Swatch::text);
  struct Case {
    QString raw, plain, styled;
  };
  const Case cases[] = {
      {"Plain words", "Plain words", "Plain words"},
      {"", "", ""},
      {u"\u00a7aFresh\u00a7r looks"_qs, "Fresh looks",
       "<font color=\"" + green + "\">Fresh</font> looks"},
      // Codes are read in either case; a colour drops the styles before it.
      {u"\u00a7l\u00a7oBold\u00a7A green"_qs, "Bold green",
       "<b><i>Bold</i></b><font color=\"" + green + "\"> green</font>"},
      {u"\u00a75\u00a7nU\u00a7mS"_qs, "US",
       "<font color=\"" + mauve + "\"><u>U</u></font><font color=\"" + mauve +
           "\"><u><s>S</s></u></font>"},
      // Obfuscated shows its letters; an unknown code and a last sign go.
      {u"\u00a7kabc\u00a7zdef\u00a7"_qs, "abcdef", "abcdef"},
      {u"\u00a7f\u00a7"_qs, "", ""},
      // Everything else is text, never markup.
      {u"\u00a7f<img src=\"x\"> & \"q\""_qs, "<img src=\"x\"> & \"q\"",
       "<font color=\"" + white + "\">&lt;img src=&quot;x&quot;&gt; &amp; &quot;q&quot;</font>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.raw.toStdString());
    EXPECT_EQ(game_text_plain(c.raw), c.plain);
    EXPECT_EQ(game_text_styled(c.raw, Flavor::Mocha), c.styled);
    // What the styled text reads as is the plain text.
    QTextDocument document;
    document.setHtml(game_text_styled(c.raw, Flavor::Latte));
    EXPECT_EQ(document.toPlainText(), c.plain);
  }
  // The colours follow the scheme.
  EXPECT_EQ(game_text_styled(u"\u00a72x"_qs, Flavor::Latte),
            "<font color=\"" + hex(Flavor::Latte, Swatch::green) + "\">x</font>");
}
