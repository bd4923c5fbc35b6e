// Rules of the settings view's last pages and of the window's text bubble: the
// bubble's geometry, the disclaimer's markup, the order of the palette flag
// and the save, and the About page's configured addresses.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "ui/globals/theme.hpp"
#include "ui/views/settings/markup/about_info.hpp"
#include "ui/views/settings/markup/settings_rules.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "widget_gallery.hpp"

namespace {

namespace sv = ui::views::settings;

TEST(BubbleGeometry, FollowsTheAreaAndKeepsItsRightEdge) {
  struct Case {
    double tw, th, area, band;
    sv::BubbleGeometry expected;
  };
  const Case cases[] = {
      // 1000 wide: the right edge sits at 1000 - 500 - 10 = 490.
      {50, 13, 1000, 44, {428, 13.5, 62, 17, 6, 2}},
      // A longer text grows to the left; the right edge stays.
      {120, 13, 1000, 44, {358, 13.5, 132, 17, 6, 2}},
      // Below 500 the bubble lies left of the window: x = -(tw + 22).
      {50, 13, 480, 44, {-72, 13.5, 62, 17, 6, 2}},
      {50, 13, 0, 0, {-72, -8.5, 62, 17, 6, 2}},
      // An empty text: a 12 x 17 rounded box.
      {0, 0, 1000, 17, {478, 0, 12, 17, 6, 8.5}},
  };
  for (const Case& c : cases) {
    const auto g = sv::bubble_geometry(c.tw, c.th, c.area, c.band);
    EXPECT_EQ(g, c.expected) << c.tw << " " << c.area;
    EXPECT_EQ(g.x + g.width, c.area >= 500 ? c.area - 510 : -10) << c.tw << " " << c.area;
  }
}

TEST(AboutDisclaimer, PiecesAreEscapedAndOnlyTheMiddleLinks) {
  EXPECT_EQ(sv::disclaimer_markup(QStringLiteral("A \"B\" & "), QStringLiteral("Guide"),
                                  QStringLiteral(".")),
            QStringLiteral("A &quot;B&quot; &amp; <a href=\"guidelines\">Guide</a>."));
  // A translation cannot bring its own markup or a second link.
  const QString hostile = sv::disclaimer_markup(
      QStringLiteral("<a href=\"https://x.example\">x</a> "), QStringLiteral("<b>G</b>"),
      QStringLiteral("<img src=\"https://x.example/p.png\">"));
  EXPECT_EQ(hostile.count(QStringLiteral("<a ")), 1);
  EXPECT_FALSE(hostile.contains(QStringLiteral("<img")));
  EXPECT_FALSE(hostile.contains(QStringLiteral("<b>")));
}

TEST(AboutLinks, EveryAddressIsAnAbsoluteWebLink) {
  const sv::AboutLinks& links = sv::about_links();
  for (const QString& address :
       {links.new_issue, links.source, links.catppuccin, links.bmclapi, links.usage_guidelines}) {
    EXPECT_TRUE(address.startsWith(QLatin1String("https://")) ||
                address.startsWith(QLatin1String("http://")))
        << address.toStdString();
  }
  EXPECT_TRUE(links.usage_guidelines.endsWith(QLatin1String("/en-us/usage-guidelines")));
  // The credit for the inspiring game needs both its name and its address.
  EXPECT_EQ(links.inspiration_name.isEmpty(), links.inspiration_url.isEmpty());
}

TEST(AboutLogo, TintedInOneColourAtTheAskedWidth) {
  widget_gallery::app();
  const QColor colour(0x9399B2);
  const QImage logo =
      sv::tinted_picture(QStringLiteral(":/qt/qml/Pelmo/assets/logo.svg"), colour, 48);
  ASSERT_FALSE(logo.isNull());
  EXPECT_EQ(logo.width(), 48);
  EXPECT_EQ(logo.height(), 52);  // the drawing's proportions
  int drawn = 0;
  for (int y = 0; y < logo.height(); ++y) {
    for (int x = 0; x < logo.width(); ++x) {
      const QColor c = logo.pixelColor(x, y);
      if (c.alpha() < 255) continue;
      ++drawn;
      EXPECT_EQ(c.rgb(), colour.rgb()) << x << "," << y;
    }
  }
  EXPECT_GT(drawn, 300);
  EXPECT_TRUE(sv::tinted_picture(QStringLiteral(":/missing.svg"), colour, 48).isNull());
}

// The credit pictures: 80 x 80, the committed ones and a monogram the build
// draws for a configured credit.
TEST(CreditPictures, EightyByEightyAndDrawnByTheScript) {
  widget_gallery::app();
  const QString root =
      QDir(widget_gallery::page_dir() + QStringLiteral("/../../../..")).absolutePath();
  for (const char* name : {"catppuccin.png", "bmclapi.png"}) {
    const QImage picture(root + QStringLiteral("/ui-markup/assets/credits/") + name);
    EXPECT_EQ(picture.size(), QSize(80, 80)) << name;
  }
  QTemporaryDir dir;
  const QString out = dir.filePath(QStringLiteral("monogram.png"));
  QProcess script;
  script.setWorkingDirectory(root);
  script.start(
      QStringLiteral("python3"),
      {root + QStringLiteral("/scripts/draw-credit-pictures"), QStringLiteral("--monogram"),
       QStringLiteral("quartz game"), QStringLiteral("--out"), out});
  ASSERT_TRUE(script.waitForFinished(60000));
  ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
  const QImage monogram(out);
  EXPECT_EQ(monogram.size(), QSize(80, 80));
  EXPECT_EQ(monogram.pixelColor(0, 0).alpha(), 0);  // round corners
  EXPECT_EQ(monogram.pixelColor(40, 40).alpha(), 255);

  // A name without a letter or digit draws nothing and says so.
  script.start(
      QStringLiteral("python3"),
      {root + QStringLiteral("/scripts/draw-credit-pictures"), QStringLiteral("--monogram"),
       QStringLiteral("!?"), QStringLiteral("--out"), dir.filePath(QStringLiteral("none.png"))});
  ASSERT_TRUE(script.waitForFinished(60000));
  EXPECT_NE(script.exitCode(), 0);
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.png"))));
}

}  // namespace
