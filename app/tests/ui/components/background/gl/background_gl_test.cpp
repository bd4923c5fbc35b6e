// The OpenGL background on a real X display (Xvfb, Mesa's llvmpipe), each test
// case in a process of its own.

#include <gtest/gtest.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QDir>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QRasterWindow>
#include <QTest>

#include <atomic>
#include <cmath>
#include <mutex>

#include "pelmo_build_paths.h"
#include "testing/fixtures.hpp"
#include "testing/gl_driver.hpp"
#include "testing/log_capture.hpp"
#include "ui/components/background/background_bridge.hpp"
#include "ui/components/background/controller.hpp"
#include "ui/components/background/gl.hpp"
#include "ui/components/background/raster.hpp"
#include "ui/components/background/scene.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/models/world_frame_item.hpp"

// Draws the background world through OpenGL in a real window and checks the frame read back, the
// log and the bridge against what the renderer state should give. The fixture builds application
// and globals in SetUp, and open() loads the QML window, starts a controller with the camera held
// still and installs the GPU hooks on that window. Finished frames come back through a callback
// into a mutex-guarded image that wait_read_back() polls. The cases cover equality with the CPU
// rasteriser, a resize, two ways in which OpenGL is turned down, and a covered window. The last
// case skips open() and goes through the controller's own install().
Q_IMPORT_QML_PLUGIN(PelmoPlugin)

namespace {

namespace bgc = ui::components::background::controller;
namespace bg = ui::components::background;

// `import Pelmo` resolves because the plugin is linked in statically by the import macro above.
// The red box and the white text are positions that the pixel checks in the first test rely on, so
// move them together.
constexpr const char* kWindow = R"(
import QtQuick
import QtQuick.Window
import Pelmo
Window {
    width: 840; height: 532; visible: true; color: "#808080"
    BackgroundLayers { anchors.fill: parent }
    Rectangle { x: 20; y: 20; width: 200; height: 60; color: "#d02020" }
    Text { x: 30; y: 30; text: "Pelmo"; color: "white"; font.pixelSize: 36 }
}
)";

// How far two premultiplied frames differ: the mean absolute difference of
// all channels, and the share of pixels where some channel differs by more
// than 32.
struct Difference {
  double mean = 0;
  double share = 0;
};
// Reads raw bytes, four to a pixel, whatever the format says, and takes its bounds from `a` alone:
// `b` must be at least as large. With two pixels, one of them off by 40 in a single channel, the
// sum is 40, so the mean is 40 / 8 = 5 and the share 1 / 2 = 0.5. An empty image would divide by
// zero.
Difference compare(const QImage& a, const QImage& b) {
  Difference d;
  const qint64 n = static_cast<qint64>(a.width()) * a.height();
  double sum = 0;
  qint64 off = 0;
  for (int y = 0; y < a.height(); ++y) {
    const uchar* p = a.constScanLine(y);
    const uchar* q = b.constScanLine(y);
    for (int x = 0; x < a.width(); ++x) {
      int worst = 0;
      for (int c = 0; c < 4; ++c) {
        // uchar operands are promoted to int, so the difference can be negative and does not wrap
        // before abs.
        const int diff = std::abs(p[x * 4 + c] - q[x * 4 + c]);
        sum += diff;
        worst = std::max(worst, diff);
      }
      // Adds 1 or 0 for the pixel as a whole; a worst channel of exactly 32 still counts as equal.
      off += worst > 32;
    }
  }
  d.mean = sum / (n * 4.0);
  d.share = static_cast<double>(off) / n;
  return d;
}

// Renders the reference frame with the CPU rasteriser. The canvas writes straight into the image's
// own memory, which works as an array of 32-bit pixels because four-byte pixels leave no padding
// at the end of a scan line.
QImage cpu_frame(int w, int h, float depth, QColor base, bool dark) {
  QImage image(w, h, QImage::Format_RGBA8888_Premultiplied);
  bg::raster::Canvas canvas;
  canvas.set_target(reinterpret_cast<std::uint32_t*>(image.bits()));
  bg::scene::Scene scene;
  std::vector<std::array<bg::raster::Projected, 4>> projected;
  bg::raster::draw_world(canvas, scene,
                         {static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h), 1.0f, depth,
                          static_cast<float>(base.redF()), static_cast<float>(base.greenF()),
                          static_cast<float>(base.blueF()), dark},
                         projected);
  return image;
}

// The bytes a straight-alpha resolve would have written.
QImage straight(const QImage& premultiplied) {
  // The conversion divides the colours by alpha, then the relabelling keeps those bytes and only
  // changes the format. A red of 64 at alpha 128 becomes about 128; opaque pixels stay as they
  // are.
  QImage out = premultiplied.convertToFormat(QImage::Format_RGBA8888);
  out.reinterpretAsFormat(QImage::Format_RGBA8888_Premultiplied);
  return out;
}

class BackgroundGlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Platform and graphics API have to be settled before the application and the first Quick
    // window exist, since Qt reads them then. Clearing QT_QUICK_BACKEND keeps the environment from
    // choosing another scene graph backend.
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("QT_QUICK_BACKEND");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    app_ = std::make_unique<QGuiApplication>(argc_, argv_);
    globals_ = std::make_unique<ui::globals::UiGlobals>(
        ui::globals::UiGlobals::Options{.watch_desktop = false});
  }
  void TearDown() override {
    pelmo_testing::keep_gl_driver_loaded();
    // Users go before what they use: the controller was given the window, which belongs to the
    // engine, and the application must outlive every window.
    controller_.reset();
    engine_.reset();
    globals_.reset();
    app_.reset();
  }

  void palette(const char* name) {
    globals_->settings_bridge().set_palette_follow_system(false);
    globals_->settings_bridge().set_palette(QString::fromLatin1(name));
  }

  // OpenGL draws the world, though this X server's OpenGL is Mesa's software one.
  static bg::gl::Options drawing() {
    bg::gl::Options options;
    options.draw_on_software = true;
    return options;
  }

  // The window, its controller and the GPU hooks; the camera stands still at `depth`.
  QQuickWindow* open(float depth, bg::gl::Options options = drawing()) {
    // Uses EXPECT with an explicit null return because gtest's ASSERT macros only work in
    // functions returning void. Callers therefore have to check the result themselves.
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine_->loadData(kWindow);
    auto* window = qobject_cast<QQuickWindow*>(engine_->rootObjects().value(0));
    EXPECT_NE(window, nullptr);
    if (window == nullptr) return nullptr;
    store_ = std::make_shared<context::SettingsStore>(home_.root() / "config.toml");
    // Written before the controller starts, so that it never sees a configuration with the camera
    // or parallax moving; a drifting camera would make frames incomparable.
    EXPECT_TRUE(store_->update([](config::Config& c) {
      c.appearance.background_camera_move = false;
      c.appearance.background_parallax = false;
    }));
    bgc::BackgroundController::Options o;
    o.window = window;
    o.host = std::make_shared<bgc::WindowHost>(window);
    o.bridge = &ui::globals::BackgroundBridge::get();
    o.config = store_;
    // No ticker is started, so nothing ticks by itself and tests call tick() at the point they
    // need it.
    o.start_ticker = [](std::weak_ptr<bgc::BackgroundController>) {};
    auto started = bgc::BackgroundController::start(std::move(o));
    EXPECT_TRUE(started);
    controller_ = *started;
    // Set before the hooks are installed, so the first frame already uses this depth.
    controller_->gpu()->camera_depth = depth;
    // A test's own callback is kept; otherwise frames land in read_back_. The lock allows the
    // callback to run on a render thread while the test thread polls.
    if (!options.frame_read_back) {
      options.frame_read_back = [this](const QImage& image) {
        std::lock_guard lock(mutex_);
        read_back_ = image;
      };
    }
    bg::gl::install(*window, controller_->gpu(), std::move(options));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    return window;
  }

  // Drops the stored frame first, so that one from before the call cannot end the wait. The lock
  // is released before waiting, or the callback could not store anything. On a timeout the result
  // is a null image, which also fails the callers' size checks.
  QImage wait_read_back(QQuickWindow* window) {
    {
      std::lock_guard lock(mutex_);
      read_back_ = QImage();
    }
    QImage image;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          // Asks for a repaint on each poll, as a still scene might otherwise produce no further
          // frame.
          window->update();
          std::lock_guard lock(mutex_);
          image = read_back_;
          return !image.isNull();
        },
        10'000));
    return image;
  }

  void save(QQuickWindow* window, const char* name) {
    QTest::qWait(100);
    QDir().mkpath(PELMO_SCREENSHOT_DIR);
    EXPECT_TRUE(
        window->grabWindow().save(QStringLiteral(PELMO_SCREENSHOT_DIR "/") + QLatin1String(name)));
  }

  // Declared first and so destroyed last: the log capture outlives the other members, and the
  // temporary home outlives the store whose file lies in it.
  pelmo_testing::LogCapture log_{"debug"};
  pelmo_testing::TempHome home_;
  // QGuiApplication keeps references to argc and argv, so they are members that live longer than
  // the application.
  int argc_ = 1;
  char name_[20] = "background_gl";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
  std::unique_ptr<ui::globals::UiGlobals> globals_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::shared_ptr<context::SettingsStore> store_;
  std::shared_ptr<bgc::BackgroundController> controller_;
  std::mutex mutex_;
  QImage read_back_;
};

TEST_F(BackgroundGlTest, TheGpuDrawsTheSameWorldAsTheCpu) {
  for (const char* name : {"Mocha", "Latte"}) {
    SCOPED_TRACE(name);
    palette(name);
    const bool dark = QLatin1String(name) != QLatin1String("Latte");
    // Read after the palette is set, because the CPU reference needs the colour that belongs to
    // this palette.
    const QColor base = ui::globals::BackgroundBridge::get().base_color();
    auto* window = open(12.25f);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return controller_->gpu()->renderer() == bgc::RendererState::Running; }, 10'000));
    // The frame is larger than the window by a factor of 1.08 on each side: 840 gives 907.2, so
    // 907, and 532 gives 574.56, so 575.
    EXPECT_TRUE(log_.contains("background", "rendering the world with OpenGL at 907x575"));
    const QImage gpu = wait_read_back(window);
    ASSERT_EQ(gpu.size(), QSize(907, 575));

    // Thresholds from a measured run (Mesa 22.3 llvmpipe): the same frame
    // differs by 0.64 (Mocha) and 1.64 (Latte) on average and in 1.05 % of
    // the pixels (rounding, the rasterisers' edge rules); half a block of
    // camera differs by 6.8 and 14.8 in 14.5 %, straight alpha in Latte by
    // 44.8 in 50 %.
    const Difference same = compare(gpu, cpu_frame(907, 575, 12.25f, base, dark));
    EXPECT_LT(same.mean, 3.0) << same.mean;
    EXPECT_LT(same.share, 0.03) << same.share;
    const Difference shifted = compare(gpu, cpu_frame(907, 575, 12.75f, base, dark));

    // Counter-check on the limits: a wrong frame has to break at least one of the two, otherwise
    // they would be too loose to prove that the frames match.
    EXPECT_FALSE(shifted.mean < 3.0 && shifted.share < 0.03)
        << shifted.mean << " " << shifted.share;
    if (!dark) {
      const Difference unpremultiplied =
          compare(straight(gpu), cpu_frame(907, 575, 12.25f, base, dark));
      EXPECT_FALSE(unpremultiplied.mean < 3.0 && unpremultiplied.share < 0.03)
          << unpremultiplied.mean << " " << unpremultiplied.share;
    }
    // The UI shows the display texture.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          return ui::globals::BackgroundBridge::get().world_frame().metaType() ==
                 QMetaType::fromType<ui::models::WorldTexture>();
        },
        5000));
    save(window, dark ? "background-gpu-mocha.png" : "background-gpu-latte.png");
    // QML drawn over the background is intact: the white text on its red box.
    const QImage shot = window->grabWindow();
    // Inside the box, which starts at (20, 20), but left of and above the text at (30, 30).
    EXPECT_EQ(shot.pixelColor(25, 25), QColor("#d02020"));
    int white = 0;
    // Counts only pure white within the box; the blended edges of the glyphs don't match, hence a
    // low limit.
    for (int y = 30; y < 75; ++y)
      for (int x = 30; x < 200; ++x) white += shot.pixelColor(x, y) == QColor(Qt::white);
    EXPECT_GT(white, 50);
    // The next palette opens a new window, so this one's controller and engine go first, in the
    // same order as in TearDown.
    controller_.reset();
    engine_.reset();
    QTest::qWait(50);
  }
}

TEST_F(BackgroundGlTest, AResizeMakesNewTargetsAndTheFrameFollows) {
  auto* window = open(3.0f);
  ASSERT_NE(window, nullptr);
  // If the bridge holds another type, value() gives a default-constructed texture, whose size
  // doesn't match, and the wait goes on.
  auto texture = [] {
    return ui::globals::BackgroundBridge::get().world_frame().value<ui::models::WorldTexture>();
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return texture().size == QSize(907, 575); }, 10'000));
  window->resize(1000, 600);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        window->update();
        // The same factor of 1.08 applies: 1000 x 600 becomes 1080 x 648.
        return texture().size == QSize(1080, 648);
      },
      10'000));
  EXPECT_EQ(wait_read_back(window).size(), QSize(1080, 648));
}

TEST_F(BackgroundGlTest, AShaderWithoutTheEdgeWidthLeavesTheSkyAlone) {
  bg::gl::Options options = drawing();
  // A valid vertex body that never uses uEdgeWidth. GLSL linkers drop unused uniforms, so looking
  // up its location fails even if it is declared.
  options.outline_vertex_body = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in float aMix;
out float vMix;
void main() {
  float s = uFocal / (aPos.z - uCamZ);
  gl_Position = vec4((aPos.x - uCamX) * s / uHalfW, (aPos.y - uCamY) * s / uHalfH,
                     clamp((aPos.z - uCamZ - uNearZ) / (uFarZ - uNearZ), 0.0, 1.0), 1.0);
  vMix = aMix;
}
)";
  auto* window = open(0.0f, std::move(options));
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return controller_->gpu()->renderer() == bgc::RendererState::Failed; }, 10'000));
  EXPECT_TRUE(log_.contains("background", "no GPU background: uniform uEdgeWidth is missing"));
  controller_->viewport_changed();  // the ticker runs
  controller_->tick();
  EXPECT_TRUE(controller_->sky_only());
  EXPECT_TRUE(ui::globals::BackgroundBridge::get().sky_only());
}

// Mesa's software OpenGL runs on the CPU: it counts as no OpenGL renderer,
// and after the CPU's first frames the background is the sky alone.
TEST_F(BackgroundGlTest, OnMesasSoftwareOpenGlTheBackgroundIsTheSkyAlone) {
  // Default options leave draw_on_software unset, unlike drawing(). open() still adds the
  // read-back callback, so the empty image at the end shows that no frame was drawn.
  auto* window = open(5.0f, bg::gl::Options{});
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return controller_->gpu()->renderer() == bgc::RendererState::Failed; }, 10'000));
  // The expected text stops at the parenthesis, leaving the driver's own description unchecked.
  EXPECT_TRUE(log_.contains("background", "no GPU background: OpenGL runs on the CPU here ("));
  EXPECT_FALSE(log_.contains("background", "rendering the world with OpenGL"));
  EXPECT_FALSE(controller_->waiting_for_gpu());
  controller_->tick();
  EXPECT_TRUE(controller_->sky_only());
  EXPECT_TRUE(ui::globals::BackgroundBridge::get().sky_only());
  EXPECT_TRUE(
      log_.contains("background", "no OpenGL renderer: the background is the hyperbola sky alone"));
  std::lock_guard lock(mutex_);
  EXPECT_TRUE(read_back_.isNull());  // OpenGL drew nothing
}

// A window fully covered by another on the X server stops the background's
// tick as a minimised one does, and goes on when it shows again.
TEST_F(BackgroundGlTest, AFullyCoveredWindowStandsStillUntilItShowsAgain) {
  engine_ = std::make_unique<QQmlApplicationEngine>();
  engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
  engine_->loadData(kWindow);
  auto* window = qobject_cast<QQuickWindow*>(engine_->rootObjects().value(0));
  ASSERT_NE(window, nullptr);
  store_ = std::make_shared<context::SettingsStore>(home_.root() / "config.toml");
  // Unlike open(), this leaves ticker and window host to install(), so the pause and the
  // resumption come from the real window's state.
  auto installed = bgc::install(*window, store_, home_.root());
  ASSERT_TRUE(installed) << installed.error();
  controller_ = *installed;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  // The controller may start before the window shows: it stands still until then.
  constexpr const char* kStill = "the window is not shown: the background stands still";
  constexpr const char* kGoesOn = "the window shows again: the background goes on";
  // Equal counts mean that every standstill so far has ended: 0 and 0 if the window showed first,
  // 1 and 1 if the controller did. In the second case covering must bring the first count to 2,
  // and hiding the cover the second.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return log_.count("background", kStill) == log_.count("background", kGoesOn); },
      10'000));
  const auto stood = log_.count("background", kStill);

  QRasterWindow cover;
  // Reaches 60 pixels past each side, 960 x 652 over 840 x 532, so that no strip of the window
  // stays visible.
  cover.setGeometry(window->geometry().adjusted(-60, -60, 60, 60));
  cover.show();
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return log_.count("background", kStill) == stood + 1; }, 10'000));
  cover.hide();
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return log_.count("background", kGoesOn) == stood + 1; }, 10'000));
}

}  // namespace
