// The icon item: the path reader, the shared masks and their tint, and the item
// drawn in a window next to the same icons drawn as path shapes.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QQuickItem>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "icon_names.hpp"
#include "testing/fixtures.hpp"
#include "ui/widgets/icon_item.hpp"
#include "ui/widgets/icon_raster.hpp"
#include "ui/widgets/icon_table.hpp"
#include "widget_gallery.hpp"

using ui::widgets::icon_mask;
using ui::widgets::IconItem;
using ui::widgets::parse_icon_path;
using ui::widgets::tint_icon;
using widget_gallery::channel_gap;
using widget_gallery::Page;
using widget_gallery::screenshot_path;

namespace {

struct Difference {
  int largest = 0;
  int rough = 0;  // pixels that differ by more than rounding
  int extra = 0;  // pixels the item covers clearly more than the shapes do
};

// The shapes at `a`, the item at `b`, on a background darker than the icons.
Difference compare(const QImage& shot, QPoint a, QPoint b, int edge) {
  Difference d;
  for (int y = 0; y < edge; ++y) {
    for (int x = 0; x < edge; ++x) {
      const QRgb shape = shot.pixel(a + QPoint(x, y));
      const QRgb item = shot.pixel(b + QPoint(x, y));
      const int gap = channel_gap(shape, item);
      d.largest = std::max(d.largest, gap);
      if (gap > 12) ++d.rough;
      if (qRed(item) > qRed(shape) + 8) ++d.extra;
    }
  }
  return d;
}

}  // namespace

TEST(IconPath, ReadsTheSetsGrammarAndRefusesTheRest) {
  struct Case {
    const char* data;
    std::optional<QRectF> bounds;  // nullopt: refused
  };
  const Case cases[] = {
      {"M256 112L256 400M400 256L112 256", QRectF(112, 112, 288, 288)},
      {"M0 0L10 0L10 10Z", QRectF(0, 0, 10, 10)},
      {"M0 0 10 0 10 -5.5", QRectF(0, -5.5, 10, 5.5)},  // repeated M draws lines
      {"M0 0C0 10 10 10 10 0", QRectF(0, 0, 10, 7.5)},
      {"M0 0Q5 10 10 0Z", QRectF(0, 0, 10, 5)},
      {"", QRectF()},
      {"m0 0l10 0", std::nullopt},  // relative commands are not in the set
      {"M0 0A5 5 0 0 1 10 0", std::nullopt},
      {"M0 0L10", std::nullopt},
      {"M0 0Z 5", std::nullopt},
      {"L0 0", std::nullopt},
      {"10 0", std::nullopt},
      {"M0 0L1x 0", std::nullopt},
      {"M0 0Lnan 0", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    const auto path = parse_icon_path(c.data);
    ASSERT_EQ(path.has_value(), c.bounds.has_value());
    if (path) {
      EXPECT_EQ(path->boundingRect(), *c.bounds);
    }
  }
  for (const auto& e : ui::widgets::icon_table()) {
    SCOPED_TRACE(std::string(e.name));
    EXPECT_TRUE(parse_icon_path(e.stroke_path).has_value());
    EXPECT_TRUE(parse_icon_path(e.fill_path).has_value());
  }
}

TEST(IconMask, TintHasTheColourOnThePathAndNothingElsewhere) {
  // "add": a cross through the centre; its corners stay empty.
  const auto mask = icon_mask(QStringLiteral("add"), 20, false, 1);
  ASSERT_TRUE(mask);
  const QColor colour(250, 179, 135, 128);
  const QImage picture = tint_icon(mask, colour);
  ASSERT_FALSE(picture.isNull());
  const QPoint centre(mask->margin + 10, mask->margin + 10);
  EXPECT_EQ(picture.pixel(centre), qPremultiply(colour.rgba()));
  // Along the stroke's antialiased edge: less cover, the same colour.
  const QRgb edge = picture.pixel(centre + QPoint(0, 4));
  EXPECT_GT(qAlpha(edge), 0);
  EXPECT_LE(channel_gap(qUnpremultiply(edge) | 0xff000000, colour.rgb()), 3);
  for (QPoint corner :
       {QPoint(0, 0), QPoint(picture.width() - 1, 0), QPoint(mask->margin + 3, mask->margin + 3),
        QPoint(picture.width() - 1, picture.height() - 1)})
    EXPECT_EQ(qAlpha(picture.pixel(corner)), 0) << corner.x() << "," << corner.y();
  // The same shape is drawn once; another colour only tints it again.
  EXPECT_EQ(icon_mask(QStringLiteral("add"), 20, false, 1), mask);
  const QImage red = tint_icon(mask, Qt::red);
  EXPECT_EQ(red.pixel(centre), qRgba(255, 0, 0, 255));
  // Twice the pixel ratio: twice the pixels, the same picture.
  const auto sharp = icon_mask(QStringLiteral("add"), 20, false, 2);
  ASSERT_TRUE(sharp);
  EXPECT_EQ(sharp->pixels.width(), 40 + 2 * sharp->margin);
  EXPECT_EQ(qAlpha(tint_icon(sharp, Qt::red).pixel(sharp->margin + 20, sharp->margin + 20)), 255);

  // Unknown names, wrong case and outline-only of a filled-only icon draw nothing.
  EXPECT_FALSE(icon_mask(QStringLiteral("no-such-icon"), 20, false, 1));
  EXPECT_FALSE(icon_mask(QStringLiteral("Add"), 20, false, 1));
  EXPECT_FALSE(icon_mask(QStringLiteral("github"), 20, true, 1));
  EXPECT_FALSE(icon_mask(QStringLiteral("add"), 0, false, 1));
  EXPECT_TRUE(tint_icon(nullptr, Qt::red).isNull());
}

// An icon that moved over the pixel grid, or faded through a scheme's colours,
// leaves a mask per step and a picture per colour; the ones no icon holds go,
// those an icon shows stay as they are.
TEST(IconMask, OnlyWhatNoIconHoldsIsForgotten) {
  const ui::widgets::IconPlacement step{QPointF(0.375, 0.625)};
  const auto shown = icon_mask(QStringLiteral("settings"), 18, false, 1, step);
  ASSERT_TRUE(shown);
  const QImage shown_picture = tint_icon(shown, Qt::blue);
  const qint64 unused_key = tint_icon(shown, Qt::green).cacheKey();
  // A step the icon has left, whose picture an item still shows for now.
  std::weak_ptr<const ui::widgets::IconMask> passed =
      icon_mask(QStringLiteral("settings"), 18, false, 1, {QPointF(0.125, 0.25)});
  std::optional<QImage> faded = tint_icon(passed.lock(), QColor(10, 20, 30));
  ASSERT_FALSE(passed.expired());

  EXPECT_GT(ui::widgets::forget_unused_icons(), 0u);
  EXPECT_EQ(icon_mask(QStringLiteral("settings"), 18, false, 1, step), shown);
  EXPECT_EQ(tint_icon(shown, Qt::blue).cacheKey(), shown_picture.cacheKey());
  EXPECT_NE(tint_icon(shown, Qt::green).cacheKey(), unused_key);  // tinted anew
  // The picture on show holds its mask, and the mask its address.
  ASSERT_FALSE(passed.expired());
  EXPECT_EQ(tint_icon(passed.lock(), QColor(10, 20, 30)).cacheKey(), faded->cacheKey());

  faded.reset();
  ui::widgets::forget_unused_icons();
  EXPECT_TRUE(passed.expired());
}

TEST(IconItemDrawing, MatchesThePathShapes) {
  pelmo_testing::TempHome home;
  struct Case {
    int size;
    const char* tone;
    bool opaque;
    bool outline_only;
    double shift;
    bool turned;
    const char* shot;
  };
  const Case cases[] = {
      {20, "#cdd6f4", true, false, 0, false, "icons-shapes-vs-item-20.png"},
      {16, "#b3f38ba8", false, false, 0, false, "icons-shapes-vs-item-16.png"},  // translucent
      {40, "#a6e3a1", true, true, 0, false, "icons-shapes-vs-item-40-outline.png"},
      // Centred in an odd box, and a chevron turned over.
      {9, "#cdd6f4", true, false, 0.5, false, "icons-shapes-vs-item-9-half.png"},
      {17, "#cdd6f4", true, false, 0.5, true, "icons-shapes-vs-item-17-turned.png"},
  };
  const QStringList names = icon_names();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shot);
    Page page("IconRasterPage.qml", {{"names", names},
                                     {"icon_size", c.size},
                                     {"tone", QColor(QString::fromLatin1(c.tone))},
                                     {"outline_only", c.outline_only},
                                     {"shift", c.shift},
                                     {"turned", c.turned}});
    ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
    ASSERT_TRUE(page.show());
    const QImage shot = page.grab();
    EXPECT_TRUE(shot.save(screenshot_path(c.shot)));
    for (const QString& name : names) {
      SCOPED_TRACE(name.toStdString());
      QQuickItem* shape = page.find(("shape-" + name).toLatin1().constData());
      QQuickItem* item = page.find(("item-" + name).toLatin1().constData());
      ASSERT_TRUE(shape && item);
      const int pad = 3;  // strokes reach past the box
      auto corner = [&](QQuickItem* i) {
        const QPointF at = i->mapRectToScene(QRectF(0, 0, c.size, c.size)).topLeft();
        return QPoint(static_cast<int>(at.x()) - pad, static_cast<int>(at.y()) - pad);
      };
      const Difference d = compare(shot, corner(shape), corner(item), c.size + 2 * pad + 1);
      if (c.opaque) {
        // Equal but for rounding; off whole pixels or turned over, a few antialiased
        // edge pixels (curves and joins are flattened in other coordinates).
        if (c.shift == 0 && !c.turned) {
          EXPECT_LE(d.largest, 2);
        } else {
          EXPECT_LE(d.rough, c.turned ? 12 : 3);
          EXPECT_LE(d.largest, 96);
        }
      } else {
        // Translucent: the shapes paint twice where a stroke crosses itself, the
        // item once; past that only an antialiased pixel or so differs.
        EXPECT_LE(d.extra, 1);
        EXPECT_LE(d.largest, 48);
      }
    }
  }
}

TEST(IconItemDrawing, FollowsNameColourAndSizeAndSurvivesUnknownNames) {
  pelmo_testing::TempHome home;
  Page page("IconProbePage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  auto* about = qobject_cast<IconItem*>(page.find("about"));
  auto* unknown = qobject_cast<IconItem*>(page.find("unknown"));
  ASSERT_TRUE(about && unknown);
  EXPECT_EQ(QSizeF(about->width(), about->height()), QSizeF(40, 40));
  EXPECT_TRUE(unknown->picture().isNull());

  // The dot of "about" (filled) near the top centre takes each new colour.
  const QPoint dot(10 + 19, 10 + 12);
  EXPECT_EQ(page.grab().pixel(dot), qRgb(255, 255, 255));
  about->set_color(QColor(243, 139, 168));
  EXPECT_EQ(page.grab().pixel(dot), qRgb(243, 139, 168));

  // A name that becomes known draws; one that becomes unknown clears.
  unknown->set_name(QStringLiteral("add"));
  QImage shot = page.grab();
  EXPECT_EQ(shot.pixel(110 + 20, 10 + 20), qRgb(255, 255, 255));
  unknown->set_name(QStringLiteral("nothing"));
  shot = page.grab();
  EXPECT_EQ(shot.pixel(110 + 20, 10 + 20), qRgb(0, 0, 0));
  EXPECT_TRUE(unknown->picture().isNull());

  // A new size re-draws at that size and resizes the item.
  about->set_icon_size(20);
  EXPECT_EQ(QSizeF(about->width(), about->height()), QSizeF(20, 20));
  EXPECT_FLOAT_EQ(about->stroke_width(), 1.25f);
  shot = page.grab();
  EXPECT_EQ(shot.pixel(10 + 30, 10 + 30), qRgb(0, 0, 0));
  EXPECT_EQ(about->picture().width(),
            20 + 2 * icon_mask(QStringLiteral("about"), 20, false, 1)->margin);
}
