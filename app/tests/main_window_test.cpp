/*
 * Loads the QML main window without a display, renders it to an image and samples pixels, so a
 * scene that loads but paints the wrong colours still fails.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "ui/main_window.hpp"

TEST(MainWindow, LoadsOffscreenAndSavesAScreenshot) {
  // Qt picks its platform plugin while QGuiApplication is constructed, so this must be set first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int argc = 0;
  QGuiApplication app(argc, nullptr);
  QQmlApplicationEngine engine;
  auto window = ui::load_main_window(engine);
  ASSERT_TRUE(window) << window.error();
  QQuickWindow* w = *window;
  EXPECT_EQ(w->title(), QStringLiteral("Pelmo Launcher"));
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w));

  QImage shot = w->grabWindow();
  ASSERT_FALSE(shot.isNull());
  // The grab is in device pixels: at ratio 2, an 800x600 window gives 1600x1200.
  EXPECT_EQ(shot.size(), w->size() * w->devicePixelRatio());
  EXPECT_EQ(shot.pixelColor(5, 5), QColor("#1e1e2e"));  // the window background
  // The accent bar sits below the centred title.
  auto* bar = w->findChild<QQuickItem*>("accentBar");
  ASSERT_NE(bar, nullptr);
  QPointF centre = bar->mapToScene(QPointF(bar->width() / 2, bar->height() / 2));
  EXPECT_EQ(shot.pixelColor(centre.toPoint()), QColor("#89b4fa"));

  // QImage::save does not create missing directories.
  QDir().mkpath(PELMO_SCREENSHOT_DIR);
  EXPECT_TRUE(shot.save(QStringLiteral(PELMO_SCREENSHOT_DIR "/main_window.png")));
}
