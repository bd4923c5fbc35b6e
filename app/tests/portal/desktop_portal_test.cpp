// The desktop's colour scheme and accent as a fake settings portal on a
// private session bus reports them (run under dbus-run-session).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <sdbus-c++/sdbus-c++.h>

#include <csignal>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>

#include "context/settings_store.hpp"
#include "pelmo_build_paths.h"
#include "portal_app.hpp"
#include "testing/fixtures.hpp"
#include "ui/components/background/background_bridge.hpp"
#include "ui/components/background/controller.hpp"
#include "ui/globals/desktop_portal.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"

using namespace ui::globals;

namespace {

constexpr const char* kInterface = "org.freedesktop.portal.Settings";
constexpr const char* kNamespace = "org.freedesktop.appearance";

// The portal's Settings interface: Read (the value wrapped in one more
// variant, as the real portal does) and the SettingChanged signal.
class FakePortal {
 public:
  // The object is fully registered before the event loop starts, so the first call meets a
  // complete interface. The loop has its own thread, which lets the fake answer even while the
  // test's thread is blocked in a read.
  FakePortal(std::uint32_t scheme, std::optional<sdbus::Struct<double, double, double>> accent)
      : scheme_(scheme), accent_(accent) {
    connection_ = sdbus::createSessionBusConnection("org.freedesktop.portal.Desktop");
    object_ = sdbus::createObject(*connection_, "/org/freedesktop/portal/desktop");
    object_->registerMethod("Read")
        .onInterface(kInterface)
        .withInputParamNames("namespace", "key")
        .withOutputParamNames("value")
        .implementedAs([this](const std::string& ns, const std::string& key) {
          // This handler runs on the event loop's thread while set_scheme runs on the test's; the
          // mutex guards scheme_ between them.
          std::lock_guard lock(mutex_);
          if (ns == kNamespace && key == "color-scheme") {
            return sdbus::Variant(sdbus::Variant(scheme_));
          }
          // With no accent set, the request falls through to the error below, as an unknown key
          // does.
          if (ns == kNamespace && key == "accent-color" && accent_) {
            return sdbus::Variant(sdbus::Variant(*accent_));
          }
          // sdbus-c++ turns an sdbus::Error thrown from a handler into a D-Bus error reply, so the
          // caller sees a failed call and the loop goes on.
          throw sdbus::Error("org.freedesktop.portal.Error.NotFound",
                             "Requested setting not found");
        });
    object_->registerSignal("SettingChanged")
        .onInterface(kInterface)
        .withParameters<std::string, std::string, sdbus::Variant>();
    object_->finishRegistration();
    connection_->enterEventLoopAsync();
  }
  // Stopping the loop first means no handler can be running when the object goes. The object goes
  // before the connection it was created on.
  ~FakePortal() {
    connection_->leaveEventLoop();
    object_.reset();
  }

  // The value is stored before the signal is sent, so a client that reads again on the signal gets
  // the new value. The lock is dropped before emitting, which keeps a Read from waiting on the
  // send.
  void set_scheme(std::uint32_t scheme) {
    {
      std::lock_guard lock(mutex_);
      scheme_ = scheme;
    }
    object_->emitSignal("SettingChanged")
        .onInterface(kInterface)
        .withArguments(std::string(kNamespace), std::string("color-scheme"),
                       sdbus::Variant(scheme));
  }

 private:
  std::mutex mutex_;
  std::uint32_t scheme_;
  std::optional<sdbus::Struct<double, double, double>> accent_;
  // Declared before object_, so that it is destroyed after it.
  std::unique_ptr<sdbus::IConnection> connection_;
  std::unique_ptr<sdbus::IObject> object_;
};

// Runs the event loop on the calling thread until the condition holds or 5000 ms have passed. The
// condition is evaluated once more at the end, so a change in the last round still counts; it runs
// at least twice and must tolerate being repeated.
bool wait_for(const std::function<bool()>& done) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return done();
}

class DesktopPortalTest : public ::testing::Test {
 protected:
  pelmo_testing::TempHome home;
  QGuiApplication& app = portal_tests::application();
};

}  // namespace

// The portal must exist before UiGlobals: the first values are checked without waiting, so they
// have to be in place once the constructor returns. With "Macchiato" stored, scheme 1 gives Mocha,
// 2 gives Latte and 0 gives the stored Macchiato. Storing a name other than those two is what
// tells the last case apart.
TEST_F(DesktopPortalTest, PaletteFollowsDarkLightAndNoReport) {
  FakePortal portal(1, std::nullopt);
  UiGlobals globals;
  auto& theme = globals.theme();
  auto& settings = globals.settings_bridge();
  settings.set_palette(QStringLiteral("Macchiato"));

  EXPECT_EQ(globals.system_theme().color_scheme(), 1);
  EXPECT_TRUE(globals.system_theme().dark());
  // The literals are in 0xAARRGGBB order, so this is opaque white.
  EXPECT_EQ(globals.system_theme().foreground().rgba(), 0xFFFFFFFFu);
  EXPECT_EQ(theme.palette_name(), "Mocha");
  EXPECT_EQ(globals.system_theme().accent().rgba(), 0xFFD47800u);  // the portal has no accent

  portal.set_scheme(2);
  // The change arrives as a signal from another thread's connection and takes effect when this
  // thread processes events, hence the wait.
  ASSERT_TRUE(wait_for([&] { return theme.palette_name() == "Latte"; }));
  EXPECT_FALSE(globals.system_theme().dark());
  EXPECT_EQ(globals.system_theme().background().rgba(), 0xFFFFFFFFu);

  portal.set_scheme(0);
  ASSERT_TRUE(wait_for([&] { return theme.palette_name() == "Macchiato"; }));

  // Not following the desktop: the setting decides whatever it says.
  settings.set_palette_follow_system(false);
  portal.set_scheme(2);
  // The palette is expected not to change, so there is nothing to wait for in it. Waiting for the
  // scheme proves that the report has arrived before the palette is compared.
  ASSERT_TRUE(wait_for([&] { return globals.system_theme().color_scheme() == 2; }));
  EXPECT_EQ(theme.palette_name(), "Macchiato");
}

// Start-up asks on another thread and takes the answer before the window.
TEST_F(DesktopPortalTest, AskedInTheBackgroundCountsOnceSettled) {
  // The accent is red, green and blue as fractions from 0 to 1.
  FakePortal portal(1, sdbus::Struct<double, double, double>{0.3, 0.45, 0.7});
  UiGlobals globals(UiGlobals::Options{.desktop_in_background = true});
  globals.settings_bridge().set_palette(QStringLiteral("Frappe"));
  EXPECT_EQ(globals.theme().palette_name(), "Frappe");  // no answer taken yet
  // Takes over the background answer; the checks that follow do not wait, so scheme, palette and
  // accent must be current when it returns.
  globals.system_theme().settle();
  EXPECT_EQ(globals.system_theme().color_scheme(), 1);
  EXPECT_EQ(globals.theme().palette_name(), "Mocha");
  EXPECT_NE(globals.system_theme().accent().rgba(), 0xFFD47800u);
  globals.system_theme().settle();  // once is all it takes

  // Settling must not end the watch: later signals still have to change the palette.
  portal.set_scheme(2);
  ASSERT_TRUE(wait_for([&] { return globals.theme().palette_name() == "Latte"; }));
}

TEST_F(DesktopPortalTest, AccentComesFromThePortal) {
  FakePortal portal(0, sdbus::Struct<double, double, double>{0.3, 0.45, 0.7});
  UiGlobals globals;
  const QColor accent = globals.system_theme().accent();
  // The exact colour is left open. The test asks that it differs from the fallback, is opaque, and
  // keeps blue above red as in the reported 0.3 and 0.7.
  EXPECT_NE(accent.rgba(), 0xFFD47800u);
  EXPECT_EQ(accent.alpha(), 255);
  EXPECT_GT(accent.blue(), accent.red());  // the desktop's blue hue
}

// A bus that goes away (the session ends, its daemon is restarted) ends the
// watch, not the program; the values stay as they were.
TEST_F(DesktopPortalTest, ABusThatGoesAwayEndsTheWatchNotTheProgram) {
  // A bus of this test's own, to take away.
  const auto daemon =
      pelmo_testing::run_command("dbus-daemon --fork --config-file='" PRIVATE_SESSION_BUS_CONF
                                 "' --print-address=1 --print-pid=1");
  ASSERT_EQ(daemon.status, 0) << daemon.out;
  std::istringstream lines(daemon.out);
  std::string address;
  pid_t pid = 0;
  // The daemon prints its address and then its process id, each on a line, and the extraction
  // relies on that order. Both must parse, since the pid is what gets killed later.
  ASSERT_TRUE(lines >> address >> pid) << daemon.out;
  // Gone however the test ends.
  const std::unique_ptr<void, std::function<void(void*)>> reaper(
      &pid, [pid](void*) { ::kill(pid, SIGKILL); });
  // The variable is changed just around connect(), so that this one connection goes to the private
  // daemon while the rest of the process keeps its own bus.
  const QByteArray before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray::fromStdString(address));
  auto portal = ui::theme::DesktopPortal::connect({});
  // Restored before the assertion, because a failing ASSERT returns from the test at once and
  // would leave later tests on the wrong bus.
  qputenv("DBUS_SESSION_BUS_ADDRESS", before);
  ASSERT_NE(portal, nullptr);
  EXPECT_TRUE(portal->watching());

  // SIGKILL gives the daemon no chance to say goodbye; the client just finds its socket closed.
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !portal->watching(); }, 10000));
  // Nothing on that bus provided a settings portal, so the values were the defaults from the start
  // and must still be.
  EXPECT_EQ(portal->current(), ui::theme::DesktopAppearance{});
  // Destroying the object after its bus has died is part of the test.
  portal.reset();
}

TEST_F(DesktopPortalTest, WithoutAPortalNothingIsReported) {
  UiGlobals globals;
  EXPECT_EQ(globals.system_theme().color_scheme(), 0);
  EXPECT_FALSE(globals.system_theme().dark());
  EXPECT_EQ(globals.system_theme().accent().rgba(), 0xFFD47800u);
  // Black at alpha 0xE6, which is 230 of 255 or about 90 per cent, where the dark scheme has
  // opaque white.
  EXPECT_EQ(globals.system_theme().foreground().rgba(), 0xE6000000u);
  // With scheme 0 the palette comes from the setting, which this test leaves untouched.
  EXPECT_EQ(globals.theme().palette_name(), "Mocha");
}

// The main window on screen follows the desktop: the frame between the bar and
// the view shows the palette's crust, and each flip of darkness is reported once.
TEST_F(DesktopPortalTest, MainWindowFollowsTheDesktop) {
  FakePortal portal(2, std::nullopt);
  UiGlobals globals;
  globals.settings_bridge().set_palette(QStringLiteral("Frappe"));
  QQmlApplicationEngine engine;
  auto main = ui::MainWindow::create(engine);
  ASSERT_TRUE(main) << main.error();
  std::vector<bool> reports;
  (*main)->on_dark_mode_changed([&](bool dark) { reports.push_back(dark); });
  QQuickWindow* window = (*main)->window();
  window->resize(1000, 600);
  window->show();
  // Each call renders the window anew. The point (500, 200) is tied to the 1000 by 600 size set
  // above and must lie on the frame, so a change of layout or size can move it onto something
  // else. rgb() sets the alpha to 0xFF.
  const auto crust = [&] { return window->grabWindow().pixelColor(500, 200).rgb(); };
  const auto crust_of = [](const char* palette) {
    return static_cast<QRgb>(ui::theme::roles_for(palette, false).crust);
  };

  EXPECT_EQ(globals.theme().palette_name(), "Latte");
  EXPECT_EQ(crust(), crust_of("Latte"));
  ASSERT_TRUE(wait_for([&] { return !reports.empty(); }));  // the report after start
  EXPECT_EQ(reports, std::vector<bool>{false});

  portal.set_scheme(1);
  ASSERT_TRUE(wait_for([&] { return crust() == crust_of("Mocha"); }));
  portal.set_scheme(0);  // no preference: the setting's palette
  ASSERT_TRUE(wait_for([&] { return crust() == crust_of("Frappe"); }));
  // Latte reports false and Mocha true; going on to Frappe changes the palette but not the
  // darkness, so no third entry appears.
  EXPECT_EQ(reports, (std::vector<bool>{false, true}));  // Mocha and Frappe are both dark
}

namespace {

// Searches depth first, starting with the item itself, and returns the first match or null. `item`
// must not be null.
QQuickItem* find_item(QQuickItem* item, const QString& name) {
  if (item->objectName() == name) return item;
  // Walks the visual children rather than the QObject children, because items made by a QML
  // Repeater or Loader are reached through their visual parent.
  for (auto* child : item->childItems())
    if (auto* found = find_item(child, name)) return found;
  return nullptr;
}

}  // namespace

// The settings view's scheme cards mark the scheme the desktop decides while
// following it, dimmed, and the stored one once following is off.
TEST_F(DesktopPortalTest, SchemeCardsFollowTheDesktop) {
  FakePortal portal(1, std::nullopt);
  UiGlobals globals;
  auto& settings = globals.settings_bridge();
  settings.set_palette(QStringLiteral("Frappe"));
  settings.set_palette_follow_system(true);
  QQmlApplicationEngine engine;
  auto main = ui::MainWindow::create(engine);
  ASSERT_TRUE(main) << main.error();
  QQuickWindow* window = (*main)->window();
  window->resize(1000, 700);
  window->show();
  globals.navigation_state().navigate(QStringLiteral("settings"));
  QQuickItem* root = window->contentItem();
  // The view's items may not exist directly after navigating. The lambdas below use what they find
  // without a null check, so they depend on this wait.
  ASSERT_TRUE(wait_for([&] { return find_item(root, QStringLiteral("schemeCard_Mocha")); }));
  // Looks the card up again on each use, so no pointer is kept across a change that might rebuild
  // the cards.
  const auto card = [&](const char* id) {
    return find_item(root, QStringLiteral("schemeCard_") + QLatin1String(id));
  };
  const auto marked = [&](const char* id) { return card(id)->property("selected").toBool(); };
  // Frappe is the stored palette, yet the mark is on Mocha because the desktop reports dark.
  EXPECT_TRUE(marked("Mocha"));
  EXPECT_TRUE(card("Frappe")->property("disabled").toBool());

  portal.set_scheme(2);
  ASSERT_TRUE(wait_for([&] { return marked("Latte"); }));
  settings.set_palette_follow_system(false);
  // Checked without waiting, so the cards have to be up to date by the time the setter returns.
  EXPECT_TRUE(marked("Frappe"));
  EXPECT_FALSE(marked("Latte"));
  EXPECT_FALSE(card("Frappe")->property("disabled").toBool());
}

namespace {

// A host of fixed size that ignores redraw requests, so frames come about through the test's own
// calls and not through a window.
class StillHost final : public ui::components::background::controller::Host {
 public:
  QSize physical_size() const override { return {200, 120}; }
  double scale() const override { return 1; }
  void request_redraw() override {}
};

}  // namespace

// Takes a finished light frame first, switches the desktop to dark, checks what each change signal
// sees, and then runs one tick and compares the new frame with the light one.
TEST_F(DesktopPortalTest, TheBackgroundFollowsTheDesktopFromLightToDarkInOneUpdate) {
  namespace bgc = ui::components::background::controller;
  FakePortal portal(2, std::nullopt);
  UiGlobals globals;
  auto& bridge = globals.background_bridge();
  ASSERT_EQ(globals.theme().palette_name(), "Latte");
  EXPECT_FALSE(bridge.dark());
  EXPECT_EQ(bridge.base_color().rgba(), 0xFFFFFFFFu);

  auto store = std::make_shared<context::SettingsStore>(home.root() / "config.toml");
  // A plain QObject is enough as the window here. It is declared before the controller and so
  // outlives it.
  QObject window;
  bgc::BackgroundController::Options options;
  options.window = &window;
  options.host = std::make_shared<StillHost>();
  options.bridge = &bridge;
  options.config = store;
  // Starts no ticker, so the wanted frame stays pending until the test calls tick() itself.
  options.start_ticker = [](std::weak_ptr<bgc::BackgroundController>) {};
  auto controller = bgc::BackgroundController::start(std::move(options));
  ASSERT_TRUE(controller) << controller.error();
  auto& c = **controller;
  bridge.on_viewport_changed([&c] { c.viewport_changed(); });
  ASSERT_TRUE(wait_for([&] { return !c.frame_in_flight(); }));
  // Kept as a value: QImage shares its pixels and copies on write, so this picture stays while the
  // bridge moves on to the next frame.
  const QImage light_world = bridge.world_frame().value<QImage>();
  ASSERT_FALSE(light_world.isNull());

  // Whichever member changes first, the other already has its new value.
  std::vector<std::pair<bool, QRgb>> seen;
  // Notes both members at the moment of either signal. Had one been updated late, an entry would
  // pair dark with white or light with black.
  auto record = [&] { seen.emplace_back(bridge.dark(), bridge.base_color().rgba()); };
  QObject::connect(&bridge, &BackgroundBridge::darkChanged, record);
  QObject::connect(&bridge, &BackgroundBridge::base_colorChanged, record);
  portal.set_scheme(1);
  ASSERT_TRUE(wait_for([&] { return globals.theme().palette_name() == "Mocha"; }));
  ASSERT_FALSE(seen.empty());
  for (const auto& [dark, base] : seen) {
    EXPECT_TRUE(dark);
    EXPECT_EQ(base, 0xFF000000u);
  }
  EXPECT_TRUE(c.frame_wanted());  // the base colour change asked for a frame

  // The next frame carries both: white sky lines, a black ground.
  c.tick();
  ASSERT_TRUE(wait_for([&] { return !c.frame_in_flight(); }));
  const QImage world = bridge.world_frame().value<QImage>();
  // A different cache key shows that a new image was delivered; without this check the pixel
  // comparison could be reading the light frame twice.
  ASSERT_NE(world.cacheKey(), light_world.cacheKey());
  // The middle of the bottom row, where the ground is. The light image is read at the same
  // coordinates, so both frames need the same size.
  const QColor ground = world.pixelColor(world.width() / 2, world.height() - 1);
  const QColor light_ground = light_world.pixelColor(world.width() / 2, world.height() - 1);
  EXPECT_LT(ground.red(), light_ground.red());
  // In this format the colour channels are already multiplied by alpha, which the test for white
  // below depends on.
  const QImage sky = bridge.sky_image().convertToFormat(QImage::Format_ARGB32_Premultiplied);
  bool white_line = false;
  for (int y = 0; y < sky.height() && !white_line; ++y) {
    for (int x = 0; x < sky.width(); ++x) {
      const QRgb p = reinterpret_cast<const QRgb*>(sky.constScanLine(y))[x];
      if (qAlpha(p) > 0) {
        // The low byte is blue. White at alpha 0x80 is stored as 0x80808080, so blue equals alpha;
        // black at the same alpha is 0x80000000 and does not match.
        white_line = (p & 0xFF) == static_cast<QRgb>(qAlpha(p));  // premultiplied white
        // Leaves the current row alone. The first visible pixel of each row is tested, and the
        // search ends at the first row where it is white.
        break;
      }
    }
  }
  EXPECT_TRUE(white_line);
}

TEST_F(DesktopPortalTest, OnlyLatteIsALightBackground) {
  UiGlobals globals;
  auto& settings = globals.settings_bridge();
  // With following off the stored name decides, so each palette can be set in turn without a
  // portal.
  settings.set_palette_follow_system(false);
  for (const char* name : {"Latte", "Frappe", "Macchiato", "Mocha"}) {
    settings.set_palette(QString::fromLatin1(name));
    ASSERT_EQ(globals.theme().palette_name(), QLatin1String(name));
    const bool light = QLatin1String(name) == QLatin1String("Latte");
    EXPECT_EQ(globals.background_bridge().dark(), !light) << name;
    EXPECT_EQ(globals.background_bridge().base_color().rgba(), light ? 0xFFFFFFFFu : 0xFF000000u)
        << name;
  }
}

// The setup wizard's colour-scheme step while it follows a light desktop: the
// Latte card is marked, all four are dimmed and a click changes nothing.
TEST_F(DesktopPortalTest, TheWizardsSchemeCardsFollowALightDesktop) {
  FakePortal portal(2, std::nullopt);
  UiGlobals globals;
  auto& settings = globals.settings_bridge();
  settings.set_palette(QStringLiteral("Mocha"));
  settings.set_palette_follow_system(true);
  int changes = 0;
  // Registered after the two setters above, so the counter starts from the finished setup and
  // would show a change made by the click.
  settings.on_settings_changed([&] { ++changes; });
  globals.navigation_state().set_current_view(QStringLiteral("setup"));
  QQmlApplicationEngine engine;
  auto main = ui::MainWindow::create(engine);
  ASSERT_TRUE(main) << main.error();
  QQuickWindow* window = (*main)->window();
  window->resize(1100, 700);
  window->show();
  QQuickItem* view = nullptr;
  ASSERT_TRUE(wait_for([&] {
    view = find_item(window->contentItem(), QStringLiteral("setupView"));
    return view != nullptr;
  }));
  QObject* steps = view->property("state_machine").value<QObject*>();
  // Invoked by name through the meta-object system, since the test knows the object just as a
  // QObject.
  QMetaObject::invokeMethod(steps, "go_to_step", Q_ARG(int, 2), Q_ARG(bool, true));
  QQuickItem* latte = nullptr;
  // The card can exist before the step has finished appearing. Opacity and click position are
  // meaningful once the phase is "shown".
  ASSERT_TRUE(wait_for([&] {
    latte = find_item(window->contentItem(), QStringLiteral("scheme_Latte"));
    return latte != nullptr && view->property("step_phase").toString() == "shown";
  }));
  EXPECT_EQ(globals.theme().palette_name(), "Latte");
  EXPECT_TRUE(latte->property("selected").toBool());
  for (const char* name : {"scheme_Latte", "scheme_Frappe", "scheme_Macchiato", "scheme_Mocha"}) {
    QQuickItem* card = find_item(window->contentItem(), QString::fromLatin1(name));
    ASSERT_NE(card, nullptr) << name;
    EXPECT_TRUE(card->property("disabled").toBool()) << name;
    EXPECT_DOUBLE_EQ(find_item(card, QStringLiteral("previewLayer"))->opacity(), 0.6) << name;
  }
  QQuickItem* frappe = find_item(window->contentItem(), QStringLiteral("scheme_Frappe"));
  // mouseClick on a window takes window coordinates, so the point (45, 30) inside the card is
  // mapped to the scene first.
  QTest::mouseClick(window, Qt::LeftButton, {}, frappe->mapToScene(QPointF(45, 30)).toPoint());
  // Lets a queued reaction to the click run before the checks that nothing changed.
  QCoreApplication::processEvents();
  EXPECT_EQ(settings.palette(), "Mocha");
  EXPECT_EQ(changes, 0);
  // The callback refers to `changes`, which is destroyed before `globals` because it was declared
  // later. Clearing it keeps a late notification from touching a dead variable.
  settings.on_settings_changed(nullptr);
}
