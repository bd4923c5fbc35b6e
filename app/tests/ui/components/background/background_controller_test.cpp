#include "ui/components/background/controller.hpp"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>

#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "pelmo_build_paths.h"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"
#include "ui/components/background/background_bridge.hpp"
#include "ui/components/background/gl.hpp"
#include "ui/components/background/renderer_thread.hpp"
#include "ui/components/background/sky.hpp"
#include "widget_gallery.hpp"

namespace {

namespace bgc = ui::components::background::controller;
using bgc::BackgroundController;
using bgc::Clock;
using bgc::RendererState;
using namespace std::chrono_literals;

class FakeHost final : public bgc::Host {
 public:
  QSize size{840, 532};
  double dpr = 1;
  int redraws = 0;
  QSize physical_size() const override { return size; }
  double scale() const override { return dpr; }
  void request_redraw() override { ++redraws; }
};

class BackgroundControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    auto& b = bridge();
    b.set_camera_moving(false);
    b.set_sky_only(false);
    b.set_gpu_enabled(true);
    b.set_sky_image(QImage());
    b.set_world_frame(QImage());
    b.set_scene_visible(true);
    b.set_image_a(QImage());
    b.set_image_b(QImage());
    b.set_image_a_opacity(0);
    b.set_image_b_opacity(0);
    b.set_image_darkness(0);
    b.set_parallax_x(0);
    b.set_parallax_y(0);
    store_ = std::make_shared<context::SettingsStore>(home_.root() / "config.toml");
    settings([](config::Config& c) {
      c.appearance.background_parallax = false;
      c.appearance.background_camera_move = true;
    });
  }
  void TearDown() override {
    controller_.reset();
    QCoreApplication::processEvents();
  }

  static ui::globals::BackgroundBridge& bridge() { return ui::globals::BackgroundBridge::get(); }

  void settings(const std::function<void(config::Config&)>& change) {
    ASSERT_TRUE(store_->update(change));
  }

  BackgroundController& start(QObject* window = nullptr, std::shared_ptr<bgc::Host> host = {}) {
    BackgroundController::Options options;
    options.window = window != nullptr ? window : &window_;
    options.host = host ? std::move(host) : host_;
    options.bridge = &bridge();
    options.config = store_;
    options.launcher_dir = home_.root();
    options.now = [this] { return now_; };
    options.start_ticker = [this](std::weak_ptr<BackgroundController>) { ++tickers_; };
    auto started = BackgroundController::start(std::move(options));
    EXPECT_TRUE(started) << started.error();
    controller_ = *started;
    return *controller_;
  }

  // Lets the renderer thread deliver the frame in flight.
  void deliver() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return !controller_->frame_in_flight(); }, 10'000));
  }
  void tick_at(Clock::duration since_start) {
    now_ = start_ + since_start;
    controller_->tick();
  }

  // A picture file: `colour` everywhere, one pixel of `alpha` in the corner.
  std::filesystem::path picture(const char* name, QColor colour, int alpha = 255,
                                QSize size = {64, 48}) {
    QImage image(size, QImage::Format_ARGB32);
    image.fill(colour);
    QColor corner = colour;
    corner.setAlpha(alpha);
    image.setPixelColor(0, 0, corner);
    const auto path = home_.root() / name;
    EXPECT_TRUE(image.save(QString::fromStdString(path.string())));
    return path;
  }
  void configure(const std::filesystem::path& path, int darkness = 0) {
    settings([&](config::Config& c) {
      c.appearance.background_image = path.empty() ? std::nullopt : std::optional(path.string());
      c.appearance.background_darkness = static_cast<std::uint8_t>(darkness);
    });
    controller_->apply_settings();
  }
  // Waits until the picture job in flight has been taken (a fade started).
  void decoded() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return controller_->crossfading(); }, 10'000));
  }
  static QColor centre(const QImage& image) {
    return image.pixelColor(image.width() / 2, image.height() / 2);
  }

  pelmo_testing::LogCapture log_{"trace"};
  pelmo_testing::TempHome home_;
  std::shared_ptr<context::SettingsStore> store_;
  std::shared_ptr<FakeHost> host_ = std::make_shared<FakeHost>();
  Clock::time_point start_ = Clock::time_point{} + 100h;
  Clock::time_point now_ = start_;
  QObject window_;
  int tickers_ = 0;
  std::shared_ptr<BackgroundController> controller_;
};

TEST(BackgroundRenderSize, EightPercentLargerAndCappedForTheCpuWorld) {
  struct Case {
    int w, h;
    bool world;
    std::uint32_t rw, rh;
    float k;
  } cases[] = {{1920, 1080, true, 1578, 887, 0.76087f},
               {1920, 1080, false, 2074, 1166, 1.0f},
               {840, 532, true, 907, 575, 1.0f},
               {1, 1, true, 1, 1, 1.0f}};
  for (const Case& c : cases) {
    const auto r = bgc::render_size(c.w, c.h, c.world);
    EXPECT_EQ(r.width, c.rw) << c.w << "x" << c.h;
    EXPECT_EQ(r.height, c.rh) << c.w << "x" << c.h;
    EXPECT_NEAR(r.k, c.k, 1e-5) << c.w << "x" << c.h;
  }
  EXPECT_EQ(bgc::gl_render_size(840, 532), std::make_pair(907, 575));
}

TEST_F(BackgroundControllerTest, TheFirstFrameHoldsWorldAndSkyAndOnlyOneIsInFlight) {
  auto& c = start();
  EXPECT_TRUE(log_.contains("background", "frame requested at 907x575 (world yes)"));
  EXPECT_TRUE(c.frame_in_flight());
  EXPECT_FALSE(c.request_frame());  // one frame at a time
  deliver();
  EXPECT_EQ(bridge().world_frame().value<QImage>().size(), QSize(907, 575));
  EXPECT_EQ(bridge().sky_image().size(), QSize(907, 575));
  EXPECT_EQ(bridge().world_frame().value<QImage>().format(), QImage::Format_RGBA8888_Premultiplied);
  // The sky keeps a byte per pixel and shows the very pixels it was drawn with.
  const QImage shown_sky = bridge().sky_image();
  EXPECT_EQ(shown_sky.depth(), 8);
  const auto drawn_sky = ui::components::background::sky::draw(907, 575, 1.08f, bridge().dark());
  const QImage words = shown_sky.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  ASSERT_EQ(words.bytesPerLine(), 907 * 4);
  EXPECT_EQ(std::memcmp(words.constBits(), drawn_sky.pixels.data(), drawn_sky.pixels.size() * 4),
            0);
  // The sky is drawn again only for another size, scale or brightness.
  const qint64 sky = bridge().sky_image().cacheKey();
  ASSERT_TRUE(c.request_frame());
  deliver();
  EXPECT_EQ(bridge().sky_image().cacheKey(), sky);
  // A window without a size asks for nothing.
  host_->size = QSize(0, 532);
  EXPECT_FALSE(c.request_frame());
  EXPECT_FALSE(c.frame_in_flight());
}

TEST_F(BackgroundControllerTest, GpuTakesTheWorldAndAStoppedGpuHandsItBackAtItsDepth) {
  host_->size = QSize(1920, 1080);
  auto& c = start();
  EXPECT_TRUE(log_.contains("background", "frame requested at 1578x887 (world yes)"));
  deliver();
  c.gpu()->set_renderer(RendererState::Running);
  c.gpu()->camera_depth = 3.0f;
  tick_at(10ms);
  EXPECT_TRUE(log_.contains("background", "frame requested at 2074x1166 (world no)"));
  EXPECT_FLOAT_EQ(c.camera_depth(), 0.0f);  // the GPU moves the camera now
  EXPECT_TRUE(c.gpu()->camera_moving);
  EXPECT_TRUE(bridge().camera_moving());
  deliver();

  c.gpu()->camera_depth = 7.25f;
  c.gpu()->set_renderer(RendererState::Pending);
  log_.clear();
  tick_at(20ms);
  EXPECT_TRUE(log_.contains("background", "the GPU background stopped; back to the CPU"));
  EXPECT_FLOAT_EQ(c.camera_depth(), 7.25f + 0.02f);  // on from the GPU's depth
  EXPECT_TRUE(log_.contains("background", "frame requested at 1578x887 (world yes)"));
  EXPECT_FALSE(bridge().gpu_enabled());
}

TEST_F(BackgroundControllerTest, WithoutOpenGlAfterTwoSecondsOnlyTheSkyRemains) {
  auto& c = start();
  deliver();
  tick_at(1999ms);
  EXPECT_FALSE(c.sky_only());
  deliver();
  log_.clear();
  tick_at(2000ms);
  EXPECT_EQ(
      log_.count("background", "no OpenGL renderer: the background is the hyperbola sky alone"),
      1u);
  EXPECT_TRUE(c.sky_only());
  EXPECT_TRUE(bridge().sky_only());
  EXPECT_FALSE(bridge().scene_visible());
  EXPECT_TRUE(bridge().world_frame().value<QImage>().isNull());
  EXPECT_TRUE(log_.contains("background", "frame requested at 907x575 (world no)"));
  deliver();
  EXPECT_TRUE(bridge().world_frame().value<QImage>().isNull());
  const float depth = c.camera_depth();
  tick_at(2100ms);
  EXPECT_EQ(c.camera_depth(), depth);  // nothing moves in the sky alone
}

TEST_F(BackgroundControllerTest, AFailedGpuLeavesTheSkyAtTheNextTick) {
  auto& c = start();
  deliver();
  c.gpu()->set_renderer(RendererState::Failed);
  tick_at(100ms);
  EXPECT_TRUE(c.sky_only());
  EXPECT_TRUE(
      log_.contains("background", "no OpenGL renderer: the background is the hyperbola sky alone"));
}

TEST_F(BackgroundControllerTest, TheCpuCameraFliesTwoBlocksASecondBetweenDeliveredFrames) {
  auto& c = start();
  deliver();
  tick_at(10ms);
  EXPECT_NEAR(c.camera_depth(), 0.02f, 1e-6);
  EXPECT_TRUE(c.frame_in_flight());
  tick_at(20ms);  // the frame is not back yet
  EXPECT_NEAR(c.camera_depth(), 0.02f, 1e-6);
  deliver();
  tick_at(1000ms);  // a long pause moves it by at most 0.1
  EXPECT_NEAR(c.camera_depth(), 0.12f, 1e-6);
  EXPECT_NEAR(c.gpu()->camera_depth, 0.12f, 1e-6);
  deliver();

  settings([](config::Config& s) { s.appearance.background_camera_move = false; });
  tick_at(1010ms);
  EXPECT_NEAR(c.camera_depth(), 0.12f, 1e-6);
  EXPECT_FALSE(bridge().camera_moving());
}

TEST_F(BackgroundControllerTest, ParallaxFollowsThePointerWithA35MsTimeConstant) {
  settings([](config::Config& s) {
    s.appearance.background_parallax = true;
    s.appearance.background_camera_move = false;
  });
  auto& c = start();
  deliver();
  QMouseEvent move(QEvent::MouseMove, QPointF(840, 266), QPointF(840, 266), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  c.on_window_event(&move);
  tick_at(10ms);
  const double expected = 4 * (1 - std::exp(-10.0 / 35));
  EXPECT_NEAR(bridge().parallax_x(), expected, 1e-5);
  EXPECT_NEAR(bridge().parallax_y(), 0.0, 1e-6);
  for (int i = 2; i <= 100; ++i) tick_at(i * 10ms);
  // It stops short of the target once a step would be below 0.01.
  EXPECT_NEAR(bridge().parallax_x(), 4.0, 0.05);
  const double settled = bridge().parallax_x();
  tick_at(1010ms);
  EXPECT_EQ(bridge().parallax_x(), settled);  // a step below 0.01 changes nothing

  QEvent leave(QEvent::Leave);
  c.on_window_event(&leave);
  tick_at(1020ms);
  EXPECT_LT(bridge().parallax_x(), settled);
  for (int i = 103; i <= 200; ++i) tick_at(i * 10ms);
  EXPECT_NEAR(bridge().parallax_x(), 0.0, 0.05);
}

TEST_F(BackgroundControllerTest, TheTickerRunsOnlyWhileSomethingMoves) {
  settings([](config::Config& s) { s.appearance.background_camera_move = false; });
  auto& c = start();
  EXPECT_TRUE(c.ticker_running());  // waiting for the GPU
  EXPECT_EQ(tickers_, 1);
  deliver();
  tick_at(2000ms);  // sky only: nothing animates once its frame is asked for
  deliver();
  tick_at(2010ms);
  EXPECT_FALSE(c.ticker_running());
  c.viewport_changed();
  EXPECT_TRUE(c.ticker_running());
  EXPECT_EQ(tickers_, 2);
}

TEST(BackgroundWorldPath, MesasSoftwareRasterisersGiveTheWorldToTheCpu) {
  namespace gl = ui::components::background::gl;
  const struct {
    const char* renderer;
    gl::WorldPath path;
  } cases[] = {
      {"llvmpipe (LLVM 15.0.6, 256 bits)", gl::WorldPath::Cpu},
      {"softpipe", gl::WorldPath::Cpu},
      {"Mesa swrast", gl::WorldPath::Cpu},
      {"LLVMPIPE (LLVM 17.0.0, 128 bits)", gl::WorldPath::Cpu},
      // Hardware, also where Mesa's driver names its LLVM.
      {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", gl::WorldPath::OpenGL},
      {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", gl::WorldPath::OpenGL},
      {"NVIDIA GeForce GTX 1060 6GB/PCIe/SSE2", gl::WorldPath::OpenGL},
      {"", gl::WorldPath::OpenGL},
  };
  for (const auto& c : cases) EXPECT_EQ(gl::world_path(c.renderer), c.path) << c.renderer;
}

// Passes the window's events on as the program's filter does.
class ForwardEvents final : public QObject {
 public:
  explicit ForwardEvents(BackgroundController& c) : c_(c) {}
  bool eventFilter(QObject*, QEvent* event) override {
    c_.on_window_event(event);
    return false;
  }

 private:
  BackgroundController& c_;
};

TEST_F(BackgroundControllerTest, AHiddenOrMinimisedWindowStopsTheTickAndTimeGoesOnWhereItStood) {
  QQuickWindow window;
  window.resize(840, 532);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto& c = start(&window, std::make_shared<bgc::WindowHost>(&window));
  ForwardEvents forward(c);
  window.installEventFilter(&forward);
  deliver();
  tick_at(10ms);
  deliver();
  tick_at(1000ms);
  deliver();
  ASSERT_TRUE(c.ticker_running());

  // Hidden, then minimised: no tick, no frame, and the background's time
  // stands still. The platform's events come one after another: each step
  // waits until the window is where it was sent.
  auto stands_still = [&](const std::function<bool()>& gone, Clock::duration until) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone() && c.paused(); }, 10'000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(c.ticker_running());
    EXPECT_FALSE(c.gpu()->camera_moving);
    const float depth = c.camera_depth();
    const int tickers = tickers_;
    log_.clear();
    tick_at(until);  // a tick already on its way
    c.viewport_changed();
    EXPECT_FALSE(c.ticker_running());
    EXPECT_EQ(tickers_, tickers);
    EXPECT_FALSE(c.frame_in_flight());
    EXPECT_FALSE(log_.contains("background", "frame requested"));
    EXPECT_EQ(c.camera_depth(), depth);
  };
  auto goes_on = [&] {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return window.visibility() == QWindow::Windowed && !c.paused(); }, 10'000));
    QCoreApplication::processEvents();
    EXPECT_TRUE(c.ticker_running());
  };
  window.hide();
  stands_still([&] { return !window.isExposed(); }, 30s);
  now_ = start_ + 40s;
  window.showNormal();
  goes_on();
  tick_at(40s + 20ms);  // 20 ms after the last tick the window showed
  EXPECT_NEAR(c.camera_depth(), 0.02f + 0.1f + 0.04f, 1e-5);
  deliver();
  tick_at(40s + 980ms);
  EXPECT_FALSE(c.sky_only());  // 1.98 s shown: the GPU is still waited for
  deliver();

  window.showMinimized();
  stands_still([&] { return window.visibility() == QWindow::Minimized; }, 60s);
  now_ = start_ + 70s;
  window.showNormal();
  goes_on();
  tick_at(70s + 10ms);
  EXPECT_FALSE(c.sky_only());
  deliver();
  tick_at(70s + 20ms);  // two seconds shown in all
  EXPECT_TRUE(c.sky_only());
  window.removeEventFilter(&forward);
}

// --- picture layers ----------------------------------------------------------

TEST_F(BackgroundControllerTest, TheFirstPictureShowsAtOnceAndAnOpaqueOneHidesTheScene) {
  const auto jpeg = picture("a.jpg", QColor(200, 30, 30));
  settings([&](config::Config& s) {
    s.appearance.background_image = "a.jpg";  // relative to the launcher directory
    s.appearance.background_darkness = 40;
  });
  auto& c = start();
  EXPECT_TRUE(c.layer_shown());
  EXPECT_FALSE(c.crossfading());
  EXPECT_EQ(bridge().image_a_opacity(), 1.0);
  EXPECT_FALSE(bridge().scene_visible());
  EXPECT_FALSE(c.scene_shows());
  EXPECT_NEAR(bridge().image_darkness(), 0.4, 1e-9);
  EXPECT_NEAR(centre(bridge().image_a()).red(), 200, 3);
}

TEST_F(BackgroundControllerTest, AChangeSoonAfterTheLastWaitsUntil650Ms) {
  const auto a = picture("a.jpg", QColor(200, 30, 30));
  const auto b = picture("b.jpg", QColor(30, 200, 30));
  auto& c = start();
  deliver();
  now_ = start_ + 1000ms;
  configure(a);
  decoded();
  tick_at(1400ms);
  EXPECT_FALSE(c.crossfading());
  EXPECT_EQ(c.shown_source()->path, a);
  now_ = start_ + 1450ms;
  configure(b);
  EXPECT_FALSE(c.crossfading());
  tick_at(1649ms);
  EXPECT_EQ(c.shown_source()->path, a);
  tick_at(1650ms);
  decoded();
  tick_at(2050ms);
  EXPECT_EQ(c.shown_source()->path, b);
  EXPECT_EQ(bridge().image_a_opacity(), 0.0);  // the old layer is cleared
  EXPECT_TRUE(bridge().image_a().isNull());
  EXPECT_EQ(bridge().image_b_opacity(), 1.0);
}

TEST_F(BackgroundControllerTest, AChangeEarlyInAFadeRedirectsItAndALaterOneIsQueued) {
  const auto a = picture("a.jpg", QColor(200, 30, 30));
  const auto b = picture("b.jpg", QColor(30, 200, 30));
  auto& c = start();
  deliver();
  // Both pictures into the cache: a, then b.
  now_ = start_ + 1s;
  configure(a);
  decoded();
  tick_at(1400ms);
  now_ = start_ + 2s;
  configure(b);
  decoded();
  tick_at(2400ms);
  ASSERT_EQ(c.shown_source()->path, b);

  // 100 ms into the fade to a, b takes the incoming layer's place.
  now_ = start_ + 3s;
  configure(a);
  ASSERT_TRUE(c.crossfading());
  tick_at(3100ms);
  configure(b);
  EXPECT_NEAR(centre(bridge().image_a()).green(), 200, 3);  // layer 0 now holds b
  tick_at(3400ms);
  EXPECT_FALSE(c.crossfading());
  EXPECT_EQ(c.shown_source()->path, b);

  // 300 ms into the fade to a, b waits for the fade to end.
  now_ = start_ + 4s;
  configure(a);
  tick_at(4300ms);
  configure(b);
  EXPECT_NEAR(centre(bridge().image_b()).red(), 200, 3);
  tick_at(4400ms);
  EXPECT_TRUE(c.crossfading());  // b's fade starts where a's ended
  EXPECT_EQ(c.shown_source()->path, a);
  tick_at(4800ms);
  EXPECT_EQ(c.shown_source()->path, b);
}

TEST_F(BackgroundControllerTest, RemovingThePictureFadesItOutAndShowsTheSceneAtOnce) {
  const auto a = picture("a.jpg", QColor(200, 30, 30));
  settings([&](config::Config& s) { s.appearance.background_image = a.string(); });
  auto& c = start();
  ASSERT_FALSE(bridge().scene_visible());
  now_ = start_ + 1s;
  configure({});
  EXPECT_TRUE(bridge().scene_visible());
  tick_at(1200ms);
  EXPECT_NEAR(bridge().image_a_opacity(), 0.5, 1e-6);  // smoothstep halfway
  tick_at(1400ms);
  EXPECT_FALSE(c.layer_shown());
  EXPECT_TRUE(bridge().image_a().isNull());
  EXPECT_EQ(bridge().image_a_opacity(), 0.0);
}

TEST_F(BackgroundControllerTest, OnlyAPictureWithTransparentPixelsKeepsTheSceneVisible) {
  const auto png = picture("alpha.png", QColor(30, 30, 200), 200);
  const auto jpeg = picture("opaque.jpg", QColor(30, 30, 200));
  const auto edge = picture("edge.png", QColor(30, 30, 200), 250);  // above 249 counts as opaque
  auto& c = start();
  deliver();
  Clock::duration at = 1s;
  for (const auto& [path, visible] :
       {std::pair{png, true}, std::pair{jpeg, false}, std::pair{edge, false}}) {
    now_ = start_ + at;
    configure(path);
    decoded();
    EXPECT_TRUE(c.scene_shows()) << path;  // while it fades
    tick_at(at + 400ms);
    EXPECT_EQ(bridge().scene_visible(), visible) << path;
    EXPECT_EQ(c.scene_shows(), visible) << path;
    at += 1s;
  }
}

TEST_F(BackgroundControllerTest, DarknessMixesTheLayersByOpacity) {
  const auto own = picture("instance.jpg", QColor(200, 30, 30));
  const auto configured = picture("configured.jpg", QColor(30, 200, 30));
  const bgc::CurrentInstance instance{"demo", own, true, true, 40};
  auto& c = start();
  deliver();
  // Configured after start, so the instance's picture comes first (layer 0).
  settings([&](config::Config& s) {
    s.appearance.background_image = configured.string();
    s.appearance.background_darkness = 20;
  });
  now_ = start_ + 1s;
  c.set_current_instance(instance);
  decoded();
  tick_at(1400ms);
  EXPECT_NEAR(bridge().image_darkness(), 0.4, 1e-6);
  now_ = start_ + 2s;
  c.set_current_instance(bgc::CurrentInstance{"other", {}, false, false, 0});
  decoded();
  tick_at(2200ms);
  // 0.2 x 0.5 + (the instance's 0.4 is gone with its record: 0) x 0.5 x 0.5
  EXPECT_NEAR(bridge().image_b_opacity(), 0.5, 1e-6);
  EXPECT_NEAR(bridge().image_darkness(), 0.1, 1e-6);
  // With the instance still current, its own darkness counts too.
  tick_at(2400ms);
  now_ = start_ + 3s;
  c.set_current_instance(instance);  // cached: the fade starts at once
  tick_at(3400ms);
  now_ = start_ + 4s;
  auto keep = instance;
  keep.use_as_launcher_background = false;
  c.set_current_instance(keep);
  tick_at(4200ms);
  EXPECT_NEAR(bridge().image_darkness(), 0.2 * 0.5 + 0.4 * 0.5 * 0.5, 1e-6);
}

TEST_F(BackgroundControllerTest, ABrokenInstancePictureFallsBackAndIsRetriedOnlyWhenItChanges) {
  const auto configured = picture("configured.jpg", QColor(30, 200, 30));
  const auto broken = home_.root() / "broken.png";
  {
    QFile file(QString::fromStdString(broken.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
  }
  settings([&](config::Config& s) { s.appearance.background_image = configured.string(); });
  auto& c = start();
  deliver();
  const bgc::CurrentInstance instance{"demo", broken, true, true, 0};
  now_ = start_ + 1s;
  c.set_current_instance(instance);  // the first refresh ran at start; this one decodes in a job
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return log_.count("background", "failed to load '" + broken.string() + "': ") == 1; },
      10'000));
  EXPECT_EQ(c.desired_source()->path, configured);
  now_ = start_ + 2s;
  c.set_current_instance(instance);
  c.refresh_background();
  QTest::qWait(50);
  EXPECT_EQ(log_.count("background", "failed to load '" + broken.string() + "'"), 1u);

  // A new modification time makes it eligible again.
  std::filesystem::last_write_time(broken, std::filesystem::last_write_time(broken) + 5s);
  now_ = start_ + 3s;
  c.set_current_instance(instance);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return log_.count("background", "failed to load '" + broken.string() + "'") == 2; },
      10'000));
  EXPECT_EQ(c.desired_source()->path, configured);
}

TEST_F(BackgroundControllerTest, TheFirstBrokenPictureAtStartFallsBackToTheConfiguredOne) {
  const auto configured = picture("configured.jpg", QColor(30, 200, 30));
  const auto broken = home_.root() / "broken.png";
  {
    QFile file(QString::fromStdString(broken.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
  }
  settings([&](config::Config& s) { s.appearance.background_image = broken.string(); });
  auto& c = start();
  EXPECT_TRUE(log_.contains("background", "failed to load '" + broken.string() + "': "));
  EXPECT_FALSE(c.layer_shown());
  EXPECT_FALSE(c.desired_source().has_value());
}

TEST_F(BackgroundControllerTest, ASeventhPictureEvictsTheOldest) {
  auto& c = start();
  deliver();
  std::vector<std::filesystem::path> paths;
  for (int i = 0; i < 7; ++i) {
    paths.push_back(picture(("p" + std::to_string(i) + ".jpg").c_str(), QColor(i * 30, 0, 0)));
    now_ = start_ + std::chrono::seconds(1 + i);
    configure(paths.back());
    decoded();
    tick_at(std::chrono::seconds(1 + i) + 400ms);
  }
  // p1 is still cached: its fade starts at once; p0 must be decoded again.
  now_ = start_ + 10s;
  configure(paths[1]);
  EXPECT_TRUE(c.crossfading());
  tick_at(10s + 400ms);
  now_ = start_ + 11s;
  configure(paths[0]);
  EXPECT_FALSE(c.crossfading());
  decoded();
}

TEST_F(BackgroundControllerTest, ASettleDeadlineDuringAFadeShowsItsPictureAfterTheFade) {
  settings([](config::Config& s) { s.appearance.background_camera_move = false; });
  const auto a = picture("a.jpg", QColor(200, 30, 30));
  const auto b = picture("b.jpg", QColor(30, 200, 30));
  auto& c = start();
  deliver();
  now_ = start_ + 1s;
  configure(a);  // a is decoded in a job
  now_ = start_ + 1100ms;
  configure(b);  // too soon: waits until 1300 ms
  now_ = start_ + 1150ms;
  decoded();  // a's fade starts at 1150 ms
  tick_at(1300ms);
  EXPECT_EQ(c.desired_source()->path, b);
  tick_at(1550ms);  // a's fade ends; b follows
  EXPECT_EQ(c.shown_source()->path, a);
  decoded();
  tick_at(1990ms);
  EXPECT_EQ(c.shown_source()->path, b);
  deliver();
  tick_at(1995ms);
  EXPECT_FALSE(c.ticker_running());  // nothing moves behind an opaque picture
}

// The layers in a window of their own, on the software renderer; shown by the
// test once what watches its first frame is in place (the platform may draw a
// window at once when it is shown).
constexpr const char* kLayersWindow = R"(
import QtQuick
import QtQuick.Window
import Pelmo
Window {
    width: 840; height: 532; visible: false; color: Theme.base
    BackgroundLayers { anchors.fill: parent }
}
)";

// The layers' window, made (not shown) by `engine`; null when it did not load.
QQuickWindow* layers_window(QQmlApplicationEngine& engine) {
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  engine.loadData(kLayersWindow);
  return qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
}

TEST_F(BackgroundControllerTest, WithoutOpenGlTheWindowShowsTheCpuWorldThenTheSkyAlone) {
  auto& globals = ui::globals::UiGlobals::require();
  globals.settings_bridge().set_palette_follow_system(false);
  globals.settings_bridge().set_palette(QStringLiteral("Mocha"));
  QQmlApplicationEngine engine;
  auto* window = layers_window(engine);
  ASSERT_NE(window, nullptr);
  auto& c = start(window);
  ui::components::background::gl::install(*window, c.gpu());
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  deliver();
  auto shot = [&](const char* name) {
    QTest::qWait(50);
    const QImage image = window->grabWindow();
    QDir().mkpath(PELMO_SCREENSHOT_DIR);
    EXPECT_TRUE(image.save(QStringLiteral(PELMO_SCREENSHOT_DIR "/") + QLatin1String(name)));
    return image;
  };
  // Inside the two seconds of waiting the CPU draws the world.
  const QImage world = shot("background-cpu-mocha.png");
  const QColor ground = world.pixelColor(420, 520);
  EXPECT_NE(ground, QColor(0x1e, 0x1e, 0x2e));  // the ground darkens the lower half

  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return log_.contains("background", "no GPU background: the renderer is not using OpenGL");
      },
      5000));
  EXPECT_EQ(c.gpu()->renderer(), RendererState::Failed);
  tick_at(100ms);
  EXPECT_TRUE(c.sky_only());
  deliver();
  const QImage sky = shot("background-sky-only.png");
  EXPECT_EQ(sky.pixelColor(420, 520), QColor(0x1e, 0x1e, 0x2e));  // no ground any more

  // Two pictures cross-fading, then one darkened by 40 %: a gradient with a
  // disc, so that the crop and the fade show.
  auto painted = [&](const char* name, QColor colour, double disc_x) {
    QImage image(480, 300, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 300);
    gradient.setColorAt(0, colour);
    gradient.setColorAt(1, colour.darker(170));
    painter.fillRect(image.rect(), gradient);
    painter.setBrush(QColor(240, 240, 240));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPointF(disc_x * 480, 120), 50, 50);
    painter.end();
    const auto path = home_.root() / name;
    EXPECT_TRUE(image.save(QString::fromStdString(path.string())));
    return path;
  };
  const auto a = painted("a.jpg", QColor(200, 60, 40), 0.25);
  const auto b = painted("b.jpg", QColor(40, 90, 200), 0.75);
  now_ = start_ + 1s;
  configure(a, 40);
  decoded();
  tick_at(1400ms);
  now_ = start_ + 2s;
  configure(b, 40);
  decoded();
  tick_at(2200ms);
  const QImage fade = shot("background-crossfade.png");
  EXPECT_GT(fade.pixelColor(420, 266).red(), 40);  // both pictures show
  EXPECT_GT(fade.pixelColor(420, 266).blue(), 40);
  tick_at(2400ms);
  const QImage dark = shot("background-darkness.png");
  const QImage b_picture(QString::fromStdString(b.string()));
  EXPECT_NEAR(dark.pixelColor(420, 266).blue(), b_picture.pixelColor(240, 150).blue() * 0.6, 6);
  EXPECT_NEAR(bridge().image_darkness(), 0.4, 1e-6);
}

// Hooks put on a window that has drawn already (its scene graph is up, which
// says so once) still find out that it does not draw with OpenGL.
TEST_F(BackgroundControllerTest, HooksOnAWindowThatHasDrawnStillFindItIsNotOpenGl) {
  QQmlApplicationEngine engine;
  auto* window = layers_window(engine);
  ASSERT_NE(window, nullptr);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->isSceneGraphInitialized(); }, 5000));
  auto& c = start(window);
  ui::components::background::gl::install(*window, c.gpu());
  window->update();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return log_.contains("background", "no GPU background: the renderer is not using OpenGL");
      },
      5000));
}

// The window's hooks and the frame in flight hold the controller weakly:
// dropped, it ends at once with its thread, nothing it asked for lands, and the
// window takes a new one.
TEST_F(BackgroundControllerTest, ADroppedControllerEndsAtOnceAndTheWindowTakesANewOne) {
  QQmlApplicationEngine engine;
  auto* window = layers_window(engine);
  ASSERT_NE(window, nullptr);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  auto installed = bgc::install(*window, store_, home_.root());
  ASSERT_TRUE(installed) << installed.error();
  EXPECT_TRUE((*installed)->frame_in_flight());  // lands only through the event loop
  const std::weak_ptr<BackgroundController> weak = *installed;
  installed->reset();
  EXPECT_TRUE(weak.expired());
  bridge().viewport_changed();
  window->resize(700, 400);
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(bridge().world_frame().value<QImage>().isNull());
  EXPECT_TRUE(bridge().sky_image().isNull());

  // The new one's hooks find at once that this window draws without OpenGL
  // (the first one's found it out already): its frame brings the sky alone.
  auto again = bgc::install(*window, store_, home_.root());
  ASSERT_TRUE(again) << again.error();
  controller_ = *again;
  deliver();
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().sky_only(); }, 5000));
  deliver();
  EXPECT_FALSE(bridge().sky_image().isNull());
  EXPECT_TRUE(bridge().world_frame().value<QImage>().isNull());
}

TEST(BackgroundGlHeader, TheVersionStringPicksTheShaderHeader) {
  namespace gl = ui::components::background::gl;
  EXPECT_EQ(gl::version_header("OpenGL ES 3.2 Mesa 22.3.6"),
            "#version 300 es\nprecision highp float;\n");
  EXPECT_EQ(gl::version_header("4.5 (Core Profile) Mesa 22.3.6"), "#version 330 core\n");
}

TEST_F(BackgroundControllerTest, APictureTooLargeToHoldFailsAndFallsBack) {
  // 144 MB of pixels once decoded: beyond Qt's allocation limit (128 MB here).
  const auto huge = home_.root() / "huge.jpg";
  {
    QImage big(6000, 6000, QImage::Format_RGB32);
    big.fill(QColor(10, 120, 230));
    ASSERT_TRUE(big.save(QString::fromStdString(huge.string())));
  }
  ASSERT_LT(QImageReader::allocationLimit(), 144);
  settings([&](config::Config& s) { s.appearance.background_image = huge.string(); });
  auto& c = start();
  EXPECT_TRUE(log_.contains("background", "failed to load '" + huge.string() + "': "));
  EXPECT_FALSE(c.layer_shown());
}

TEST(BackgroundDecode, LargePicturesAreScaledToFitAndBrokenOnesSayWhy) {
  pelmo_testing::TempHome home;
  QImage big(5120, 2880, QImage::Format_RGB32);
  big.fill(QColor(10, 120, 230));
  const auto path = home.root() / "big.jpg";
  ASSERT_TRUE(big.save(QString::fromStdString(path.string())));
  auto decoded = bgc::decode_image(path);
  ASSERT_TRUE(decoded) << decoded.error();
  EXPECT_EQ(decoded->image.size(), QSize(2560, 1440));
  EXPECT_FALSE(decoded->transparent);
  EXPECT_NEAR(decoded->image.pixelColor(1280, 720).blue(), 230, 3);

  EXPECT_FALSE(bgc::decode_image(home.root() / "missing.png"));
}

}  // namespace

// A world frame drawn after frames without the world (which let the renderer
// drop its buffers and faces) is the same picture as before them.
TEST(RendererThread, TheWorldComesBackAsItWasAfterSkyOnlyFrames) {
  std::mutex mutex;
  std::condition_variable delivered;
  std::deque<std::optional<QImage>> worlds;
  auto thread = bgc::RendererThread::spawn([&](std::optional<QImage> world, std::optional<QImage>) {
    // A deep copy: the renderer draws into its buffers again.
    if (world) world = world->copy();
    std::lock_guard lock(mutex);
    worlds.push_back(std::move(world));
    delivered.notify_one();
  });
  ASSERT_TRUE(thread) << thread.error();
  const auto frame = [&](bool world) {
    bgc::FrameRequest request;
    request.width = 320;
    request.height = 200;
    request.camera_depth = 12.5f;
    request.world = world;
    EXPECT_TRUE((*thread)->try_send(request));
    std::unique_lock lock(mutex);
    EXPECT_TRUE(delivered.wait_for(lock, 30s, [&] { return !worlds.empty(); }));
    std::optional<QImage> image = std::move(worlds.front());
    worlds.pop_front();
    return image;
  };
  const std::optional<QImage> before = frame(true);
  ASSERT_TRUE(before && !before->isNull());
  EXPECT_FALSE(frame(false));
  EXPECT_FALSE(frame(false));
  const std::optional<QImage> after = frame(true);
  ASSERT_TRUE(after);
  EXPECT_EQ(*after, *before);
}
