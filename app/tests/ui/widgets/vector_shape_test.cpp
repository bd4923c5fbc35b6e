#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "widget_gallery.hpp"

using widget_gallery::Page;

namespace {

// Red pixels of the page in rows [top, bottom).
int red_rows(const QImage& picture, int top, int bottom) {
  int n = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = 0; x < picture.width(); ++x)
      n += picture.pixelColor(x, y).red() > 200 && picture.pixelColor(x, y).green() < 80;
  return n;
}

// A shape scrolled part and then wholly out of its clip, above and below it:
// what shows of it lies inside the clip's box, and nothing of it outside.
TEST(VectorShape, StaysInsideItsClipOnItsWayOut) {
  Page page(QStringLiteral("VectorShapePage.qml"));
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  const struct {
    double offset;
    bool shows;  // whether any of it lies inside the clip
  } cases[] = {{0, true},   {40, true},   {70, false},  {160, false},
               {-50, true}, {-90, false}, {-200, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    page.root()->setProperty("offset", c.offset);
    const QImage shown = page.grab();
    EXPECT_EQ(red_rows(shown, 0, 60) + red_rows(shown, 140, 200), 0);
    EXPECT_EQ(red_rows(shown, 60, 140) > 0, c.shows);
  }
}

// The shapes of the markup are all drawn through the shared widget: a plain
// toolkit shape escapes its clip under the software renderer.
TEST(VectorShape, EveryShapeOfTheMarkupIsOne) {
  widget_gallery::app();
  const QString markup =
      QDir(widget_gallery::page_dir() + QStringLiteral("/../../../../ui-markup")).absolutePath();
  const QRegularExpression plain(QStringLiteral(R"((^|[^\w.])(Shapes\.)?Shape\s*\{)"),
                                 QRegularExpression::MultilineOption);
  QStringList offenders;
  int files = 0;
  for (QDirIterator it(markup, {QStringLiteral("*.qml")}, QDir::Files,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    QFile file(it.next());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    ++files;
    const QString text = QString::fromUtf8(file.readAll());
    if (text.contains(plain) && !file.fileName().endsWith(QStringLiteral("/VectorShape.qml")))
      offenders << QDir(markup).relativeFilePath(file.fileName());
  }
  EXPECT_GT(files, 0) << "no markup under " << markup.toStdString();
  EXPECT_TRUE(offenders.isEmpty()) << "plain shapes in: " << offenders.join(", ").toStdString();
}

}  // namespace
