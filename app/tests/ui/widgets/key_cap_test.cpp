// The key-name chip: one look for every key name, an empty chip for no name.

#include <gtest/gtest.h>

#include <QColor>

#include "testing/fixtures.hpp"
#include "widget_gallery.hpp"

namespace {

using widget_gallery::Page;

TEST(KeyCap, EveryKeyNameHasTheSameLook) {
  pelmo_testing::TempHome home;
  Page page("KeyCapPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  page.settle();
  QObject* theme = page.global("Theme");
  ASSERT_NE(theme, nullptr);
  const QColor chip = theme->property("surface0").value<QColor>();
  const QColor ink = theme->property("subtext0").value<QColor>();

  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    auto* cap = page.find(("keyCap" + std::to_string(i)).c_str());
    ASSERT_NE(cap, nullptr);
    auto* text = Page::find_in(cap, QStringLiteral("keyCapText"));
    EXPECT_EQ(cap->property("color").value<QColor>(), chip);
    EXPECT_EQ(cap->property("radius").toDouble(), 4.0);
    EXPECT_EQ(text->property("color").value<QColor>(), ink);
    EXPECT_EQ(text->property("font").value<QFont>().pixelSize(), 11);
    EXPECT_EQ(text->x(), 5.0);
    // A chip 10 wider than its text centres the text.
    EXPECT_DOUBLE_EQ(cap->width(), text->width() + 10);
  }
  // No name: an empty rounded chip, as wide as its padding.
  auto* empty = page.find("keyCap0");
  EXPECT_DOUBLE_EQ(empty->width(), 10.0);
  page.grab().save(widget_gallery::screenshot_path("key-cap.png"));
}

}  // namespace
