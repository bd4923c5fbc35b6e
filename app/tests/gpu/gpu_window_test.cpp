// The main window drawn by OpenGL (Mesa's software rasteriser on an X server of
// its own): the round corners and the tooltip's shadow, which the hardware
// renderers draw on another path than the software one.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>

#include "pelmo_build_paths.h"
#include "testing/fixtures.hpp"
#include "testing/gl_driver.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/widgets/rounded_box.hpp"

namespace {

class GpuWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto created = ui::MainWindow::create(*engine_);
    ASSERT_TRUE(created) << created.error();
    main_ = std::move(*created);
    main_->set_is_linux(true);
    window()->resize(1000, 600);
    window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    if (window()->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL) {
      GTEST_SKIP() << "no OpenGL on this display";
    }
  }

  // The window goes before the object its markup reads.
  void TearDown() override {
    pelmo_testing::keep_gl_driver_loaded();
    engine_.reset();
    main_.reset();
  }

  QQuickWindow* window() { return main_->window(); }
  QImage shot(const char* name) {
    QCoreApplication::processEvents();
    QImage image = window()->grabWindow();
    EXPECT_TRUE(image.save(QStringLiteral(PELMO_SCREENSHOT_DIR "/") + QLatin1String(name)));
    return image;
  }

  pelmo_testing::TempHome home_;
  // One application object for the process: Qt keeps animation timers past
  // an application's end, and a second one may crash on its first frame.
  static QGuiApplication& application() {
    static int argc = 0;
    static QGuiApplication* app = new QGuiApplication(argc, nullptr);
    return *app;
  }
  QGuiApplication& app_ = application();
  ui::globals::UiGlobals globals_{ui::globals::UiGlobals::Options{.watch_desktop = false}};
  std::unique_ptr<QQmlApplicationEngine> engine_ = std::make_unique<QQmlApplicationEngine>();
  std::unique_ptr<ui::MainWindow> main_;
};

// Qt chooses a process's render loop once, at its first window: the basic
// loop and the threaded one are tested in programs of their own.
#ifndef PELMO_GPU_THREADED

QQuickItem* find(QQuickItem* item, const QString& name) {
  for (QQuickItem* child : item->childItems()) {
    if (child->objectName() == name) return child;
    if (QQuickItem* found = find(child, name)) return found;
  }
  return nullptr;
}

// Erased: transparent where the window has an alpha channel, else black.
bool erased(const QImage& image, QPoint at) {
  return (image.pixel(at) & 0xFFFFFFu) == 0;
}

// How much light a pixel gives over black.
int ink(const QImage& image, QPoint at) {
  const QRgb pixel = image.pixel(at);
  return qGray(pixel) * qAlpha(pixel) / 255;
}

TEST_F(GpuWindowTest, CornersCutRoundAndTooltipShadow) {
  // A light picture behind the views, reaching into the corners.
  QImage picture(100, 100, QImage::Format_ARGB32);
  picture.fill(QColor("#e6e9ef"));
  auto& bg = globals_.background_bridge();
  bg.set_image_a(picture);
  bg.set_image_a_opacity(1);

  auto& anchor = globals_.popup_anchor();
  anchor.place(300, 200, 220);
  anchor.set_text(QStringLiteral("Memory given to the game when it starts."));
  anchor.set_hovered(true);
  // The tooltip's entrance: faded in at its full height.
  QQuickItem* panel = find(window()->contentItem(), QStringLiteral("tooltipPanel"));
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return panel->opacity() == 1.0 &&
               panel->height() == panel->parentItem()->property("full_height").toDouble();
      },
      10000));

  const QImage image = shot("main_window_gl.png");
  for (QPoint at : {QPoint(0, 0), QPoint(3, 3), QPoint(996, 3), QPoint(3, 596), QPoint(999, 599)})
    EXPECT_TRUE(erased(image, at)) << at.x() << "," << at.y();
  for (QPoint at : {QPoint(8, 8), QPoint(0, 300), QPoint(500, 0), QPoint(992, 592)})
    EXPECT_FALSE(erased(image, at)) << at.x() << "," << at.y();
  // Antialiased along the arc.
  EXPECT_GT(ink(image, {4, 4}), 0);
  EXPECT_LT(ink(image, {4, 4}), ink(image, {8, 8}));

  // The shadow darkens the picture beside the panel and is gone 17 px out.
  EXPECT_LT(image.pixelColor(296, 215).lightness(), image.pixelColor(260, 215).lightness());
  EXPECT_EQ(image.pixelColor(283, 215), image.pixelColor(260, 215));
}

// Under OpenGL a rounded box holds a toolkit rectangle: it draws what the
// rectangle beside it draws, under what the box holds.
TEST_F(GpuWindowTest, RoundedBoxesDrawAsTheRectangleBesideThem) {
  QQmlComponent component(engine_.get());
  component.setData(R"(import QtQuick
import Pelmo
Window {
    width: 200; height: 60; visible: true; color: "#1e1e2e"
    Rectangle {
        x: 10; y: 10; width: 60; height: 30; radius: 8
        color: "#80ff8000"; border.width: 2; border.color: "#f38ba8"
        Rectangle { x: 20; y: 5; width: 10; height: 10; color: "white" }
    }
    RoundedBox {
        objectName: "box"
        x: 110; y: 10; width: 60; height: 30; radius: 8
        color: "#80ff8000"; border_width: 2; border_color: "#f38ba8"
        Rectangle { x: 20; y: 5; width: 10; height: 10; color: "white" }
    }
})",
                    QUrl(QStringLiteral("qrc:/tests/rounded_boxes.qml")));
  std::unique_ptr<QQuickWindow> boxes(qobject_cast<QQuickWindow*>(component.create()));
  ASSERT_NE(boxes, nullptr) << component.errorString().toStdString();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(boxes.get()));
  auto* box = boxes->findChild<ui::widgets::RoundedBox*>(QStringLiteral("box"));
  ASSERT_NE(box, nullptr);
  EXPECT_NE(box->stand_in(), nullptr);
  const QImage image = boxes->grabWindow().convertToFormat(QImage::Format_ARGB32);
  EXPECT_TRUE(image.save(QStringLiteral(PELMO_SCREENSHOT_DIR "/rounded_boxes_gl.png")));
  // The same but for the rounding of the antialiased edges' places.
  int largest = 0;
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 100; ++x) {
      const QRgb a = image.pixel(x, y);
      const QRgb b = image.pixel(x + 100, y);
      largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                          std::abs(qBlue(a) - qBlue(b)), std::abs(qAlpha(a) - qAlpha(b))});
    }
  }
  EXPECT_LE(largest, 2);
  // The box's border and the square it holds are there.
  EXPECT_NE(image.pixel(111, 25), image.pixel(130, 25));
  EXPECT_EQ(image.pixelColor(135, 20), QColor(Qt::white));
}

}  // namespace

#else

// Qt's messages about glyphs, from whichever thread prints them.
struct GlyphWarnings {
  static GlyphWarnings& get() {
    static GlyphWarnings instance;
    return instance;
  }
  void install() { previous = qInstallMessageHandler(&GlyphWarnings::handle); }
  void uninstall() { qInstallMessageHandler(previous); }
  QStringList taken() {
    std::lock_guard lock(mutex);
    return std::exchange(lines, {});
  }
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    auto& self = get();
    if (text.contains(QLatin1String("glyph"), Qt::CaseInsensitive)) {
      std::lock_guard lock(self.mutex);
      self.lines << text;
    }
    if (self.previous != nullptr) self.previous(type, context, text);
  }
  std::mutex mutex;
  QStringList lines;
  QtMessageHandler previous = nullptr;
};

// The window drawn by a render thread of its own, as on most desktops.
class ThreadedGpuWindowTest : public GpuWindowTest {
 protected:
  void SetUp() override {
    qputenv("QSG_RENDER_LOOP", "threaded");
    GpuWindowTest::SetUp();
  }
  void TearDown() override {
    (void)ui::text::install_catalogue(engine_.get(), QString());
    GpuWindowTest::TearDown();
  }

  // Set by the render thread while the window lives, which is longer than a
  // test's body: a local there would be written to after it is gone.
  std::atomic<QThread*> render_thread_ = nullptr;
};

}  // namespace

// Switching languages again and again while a render thread draws the texts:
// the process lives on, and every glyph the texts ask for is there to draw.
TEST_F(ThreadedGpuWindowTest, LanguageSwitchesKeepEveryGlyph) {
  const char* languages[] = {"ja_JP", "de_DE", "zh_CN", "ko_KR", "ru_RU",
                             "zh_TW", "en_US", "ja_JP", "zh_TW", "fr_FR"};
  // The settings view, where the language is chosen, has the most texts.
  globals_.navigation_state().navigate(QStringLiteral("settings"));
  GlyphWarnings::get().install();
  QSignalSpy frames(window(), &QQuickWindow::frameSwapped);
  QObject::connect(
      window(), &QQuickWindow::beforeRendering, window(),
      [this] { render_thread_ = QThread::currentThread(); }, Qt::DirectConnection);
  for (int i = 0; i < 40; ++i) {
    const char* language = languages[i % std::size(languages)];
    SCOPED_TRACE(std::to_string(i) + " " + language);
    ASSERT_TRUE(ui::text::install_catalogue(engine_.get(), QString::fromLatin1(language)));
    // The render thread draws the retranslated texts before the next switch:
    // two frames, the second asked for once the first is out, since a frame
    // already under way may have begun before the switch.
    const qsizetype drawn = frames.size();
    window()->update();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          if (frames.size() == drawn + 1) window()->update();
          return frames.size() >= drawn + 2;
        },
        10000));
  }
  GlyphWarnings::get().uninstall();
  EXPECT_EQ(GlyphWarnings::get().taken(), QStringList());
  EXPECT_NE(render_thread_.load(), QThread::currentThread()) << "no render thread drew the window";
}

#endif  // PELMO_GPU_THREADED
