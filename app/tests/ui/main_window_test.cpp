#include "ui/main_window.hpp"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFile>
#include <QPainter>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

#include "accessible_tree.hpp"
#include "support/ui/post.hpp"
#include "ui/overlays/account_view/account_view_bridge.hpp"
#include "ui/shell/window_handlers.hpp"
#include "ui/views/launch/controller.hpp"
#include "ui/widgets/frame_effects.hpp"
#include "widget_gallery.hpp"

namespace {

using widget_gallery::Page;
using Globals = ui::globals::UiGlobals;

class CloseCounter : public QObject {
 public:
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Close) ++count;
    return false;
  }
};

class MainWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
    Globals::require().settings_bridge().set_music_enabled(true);
    clock_ = std::make_unique<widget_gallery::ManualClock>();
    engine_ = std::make_unique<QQmlApplicationEngine>();
    auto created = ui::MainWindow::create(*engine_);
    ASSERT_TRUE(created) << created.error();
    main_ = std::move(*created);
    main_->set_is_linux(true);
    main_->set_shortcut_label(QStringLiteral("Ctrl+/"));
    ASSERT_TRUE(
        ui::shell::on_window_callback(*window(), "toggle_maximize", [this] { ++maximize_calls_; }));
    main_->on_dark_mode_changed([this](bool dark) { dark_reports_.push_back(dark); });
    window()->installEventFilter(&closes_);
    resize(1000, 600);
    window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    ASSERT_TRUE(widget_gallery::overlays_made(*window()));
    advance(300);  // the first view's entrance
  }

  void TearDown() override {
    engine_.reset();
    main_.reset();
    clock_.reset();
    // Handlers a case registers count into its own locals: gone with it, so
    // that a later case in this process never calls into a finished one.
    auto& g = Globals::require();
    g.command_palette_bridge().on_toggle(nullptr);
    g.command_palette_bridge().on_open_requested(nullptr);
    g.settings_bridge().on_probe_java(nullptr);
    g.launch_progress_bridge().on_start_launch(nullptr);
  }

  QQuickWindow* window() { return main_->window(); }
  QQuickItem* find(const char* name) {
    return Page::find_in(window()->contentItem(), QString::fromLatin1(name));
  }
  QPointF pos(QQuickItem* item) { return item->mapToScene(QPointF(0, 0)); }
  void resize(int w, int h) {
    window()->resize(w, h);
    settle();
  }
  void settle() {
    QCoreApplication::processEvents();
    window()->grabWindow();
  }
  void advance(qint64 ms) {
    clock_->advance_by(ms);
    settle();
  }
  // The overlay machines' timers keep real time: their tests run without the
  // animation clock and wait for them.
  void real_time() {
    clock_.reset();
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return Globals::require().navigation_state().transition() == QLatin1String("idle"); },
        10000));
  }
  QImage shot(const char* name) {
    QImage image = window()->grabWindow();
    EXPECT_TRUE(image.save(widget_gallery::screenshot_path(name)));
    return image;
  }

  std::unique_ptr<widget_gallery::ManualClock> clock_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<ui::MainWindow> main_;
  CloseCounter closes_;
  int maximize_calls_ = 0;
  std::vector<bool> dark_reports_;
};

TEST_F(MainWindowTest, WindowSettingsOnLinux) {
  EXPECT_EQ(window()->title(), QStringLiteral("Pelmo Launcher"));
  EXPECT_TRUE(window()->flags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window()->color(), QColor(Qt::transparent));
  EXPECT_EQ(window()->minimumSize(), QSize(840, 532));
  EXPECT_FALSE(window()->icon().isNull());
  EXPECT_EQ(main_->title_bar_height(), 44);
  EXPECT_EQ(main_->search_hint(), QStringLiteral("Search or type a command…"));
  EXPECT_EQ(Page::find_all(window()->contentItem(), QStringLiteral("resizeEdge")).size(), 8);
}

TEST_F(MainWindowTest, CornersCutRound) {
  // Erased corners are transparent in a window with an alpha channel; the
  // offscreen platform's window has none and shows them black.
  const auto erased = [](const QImage& image, QPoint at) {
    return (image.pixel(at) & 0xFFFFFFu) == 0;
  };
  // A background picture covers the whole window, corners included.
  auto& bg = Globals::require().background_bridge();
  QImage picture(100, 100, QImage::Format_ARGB32);
  picture.fill(QColor("#ff0000"));
  bg.set_image_a(picture);
  bg.set_image_a_opacity(1);
  settle();
  const QImage image = window()->grabWindow();
  struct Case {
    QPoint at;
    bool erased;
  };
  for (const Case& c : std::vector<Case>{{{0, 0}, true},
                                         {{3, 3}, true},
                                         {{996, 3}, true},
                                         {{3, 596}, true},
                                         {{999, 599}, true},
                                         {{8, 8}, false},
                                         {{0, 300}, false},
                                         {{500, 0}, false},
                                         {{992, 592}, false}}) {
    EXPECT_EQ(erased(image, c.at), c.erased) << c.at.x() << "," << c.at.y();
  }
  // The 1 px border shows over the picture, 16 % white.
  EXPECT_EQ(image.pixelColor(0, 300), QColor(255, 41, 41));
  EXPECT_EQ(image.pixelColor(1, 300), QColor(255, 0, 0));
  // Antialiased: a pixel on the arc is partly kept.
  EXPECT_GT(image.pixelColor(4, 4).lightness(), 0);
  EXPECT_LT(image.pixelColor(4, 4).lightness(), image.pixelColor(8, 8).lightness());
  // The corners stay empty while the frame fades out.
  main_->set_exiting(true);
  advance(120);
  EXPECT_TRUE(erased(window()->grabWindow(), QPoint(3, 3)));
  bg.set_image_a_opacity(0);
}

TEST_F(MainWindowTest, TopBarGeometryAt1000And840) {
  shot("main_window_1000.png");
  EXPECT_EQ(pos(find("settingsButton")), QPointF(16, 8));
  EXPECT_EQ(pos(find("homeButton")), QPointF(48, 8));
  auto* field = find("commandField");
  EXPECT_EQ(pos(field), QPointF(250, 9));
  EXPECT_EQ(field->width(), 500);
  EXPECT_EQ(field->height(), 26);
  auto* badge = find("shortcutBadge");
  EXPECT_NEAR(pos(badge).x() + badge->width(), 740, 0.01);
  EXPECT_EQ(pos(find("musicButton")), QPointF(886, 8));
  EXPECT_EQ(pos(find("windowButtons")), QPointF(922, 8));
  EXPECT_EQ(pos(find("minimizeButton")), QPointF(922, 13));
  EXPECT_EQ(pos(find("maximizeButton")), QPointF(946, 13));
  EXPECT_EQ(pos(find("closeButton")), QPointF(970, 13));

  resize(840, 532);
  shot("main_window_840.png");
  EXPECT_EQ(pos(field), QPointF(250, 9));
  EXPECT_EQ(field->width(), 340);
  EXPECT_NEAR(pos(badge).x() + badge->width(), 580, 0.01);

  Globals::require().settings_bridge().set_music_enabled(false);
  settle();
  EXPECT_FALSE(find("musicButton")->property("active").toBool());
}

TEST_F(MainWindowTest, IndicatorFollowsTheViewWithin200Ms) {
  auto indicator = [this](const char* button) {
    return Page::find_in(find(button), QStringLiteral("indicator"));
  };
  EXPECT_EQ(indicator("homeButton")->width(), 14);
  EXPECT_EQ(indicator("settingsButton")->width(), 0);
  Globals::require().navigation_state().navigate(QStringLiteral("settings"));
  advance(100);
  EXPECT_GT(indicator("settingsButton")->width(), 0);
  EXPECT_LT(indicator("settingsButton")->width(), 14);
  advance(110);
  EXPECT_EQ(indicator("settingsButton")->width(), 14);
  EXPECT_EQ(indicator("homeButton")->width(), 0);
  EXPECT_EQ(indicator("homeButton")->opacity(), 0);
}

TEST_F(MainWindowTest, PaletteShortcutOncePerMatchingPress) {
  int toggles = 0;
  Globals::require().command_palette_bridge().on_toggle([&] { ++toggles; });
  struct Case {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    const char* text;
    int expected;
  };
  const std::vector<Case> cases = {
      {"Control+/", Qt::Key_Slash, Qt::ControlModifier, "/", 1},
      {"/ alone", Qt::Key_Slash, Qt::NoModifier, "/", 0},
      {"US Control+Shift+/ gives ?", Qt::Key_Question, Qt::ControlModifier | Qt::ShiftModifier, "?",
       0},
      {"German Control+Shift+7 gives /", Qt::Key_Slash, Qt::ControlModifier | Qt::ShiftModifier,
       "/", 1},
      {"with Alt", Qt::Key_Slash, Qt::ControlModifier | Qt::AltModifier, "/", 0},
      {"with Meta", Qt::Key_Slash, Qt::ControlModifier | Qt::MetaModifier, "/", 0},
  };
  for (const auto& c : cases) {
    toggles = 0;
    QTest::sendKeyEvent(QTest::Press, window(), c.key, QString::fromUtf8(c.text), c.mods);
    EXPECT_EQ(toggles, c.expected) << c.what;
    QTest::sendKeyEvent(QTest::Release, window(), c.key, QString::fromUtf8(c.text), c.mods);
    EXPECT_EQ(toggles, c.expected) << c.what << " (release)";
  }
  // A visible dialog keeps the shortcut off.
  toggles = 0;
  Globals::require().dialog_flags().set_create_instance_open(true);
  QTest::sendKeyEvent(QTest::Press, window(), Qt::Key_Slash, QStringLiteral("/"),
                      Qt::ControlModifier);
  EXPECT_EQ(toggles, 0);
}

TEST_F(MainWindowTest, CloseRules) {
  auto& g = Globals::require();
  g.navigation_state().navigate(QStringLiteral("launch"));
  g.launch_progress_bridge().set_task_running(true);
  window()->close();
  EXPECT_TRUE(g.dialog_flags().launch_quit_prompt_open());
  EXPECT_TRUE(window()->isVisible());
  window()->close();
  EXPECT_FALSE(window()->isVisible());

  window()->show();
  g.dialog_flags().set_launch_quit_prompt_open(false);
  g.navigation_state().navigate(QStringLiteral("game"));
  window()->close();
  EXPECT_FALSE(window()->isVisible());
}

TEST_F(MainWindowTest, ExitFadeThenOneCloseRequest) {
  auto* frame = find("frameLayer");
  const int before = closes_.count;
  main_->set_exiting(true);
  advance(120);
  EXPECT_GT(frame->opacity(), 0);
  EXPECT_LT(frame->opacity(), 1);
  advance(140);
  EXPECT_EQ(frame->opacity(), 0);
  EXPECT_NEAR(frame->scale(), 0.93, 1e-6);
  // Animation time moves in frames (10 ms here), and a timer started between
  // two counts from the earlier one.
  advance(220);
  EXPECT_EQ(closes_.count, before);  // at 480 ms
  advance(20);
  EXPECT_EQ(closes_.count, before + 1);
  EXPECT_FALSE(window()->isVisible());
  advance(700);
  EXPECT_EQ(closes_.count, before + 1);
}

TEST_F(MainWindowTest, ConfirmedExitClosesWhenTheGameStartsDuringTheFade) {
  auto& g = Globals::require();
  auto& flags = g.dialog_flags();
  g.navigation_state().navigate(QStringLiteral("launch"));
  g.launch_progress_bridge().set_task_running(true);
  advance(300);
  // During a launch the window system's close request raises the quit prompt.
  EXPECT_FALSE(window()->close());
  EXPECT_TRUE(flags.launch_quit_prompt_open());
  advance(600);
  auto* confirm = Page::find_in(find("quitFrame"), QStringLiteral("confirmButton"));
  ASSERT_NE(confirm, nullptr);
  QTest::mouseClick(
      window(), Qt::LeftButton, {},
      confirm->mapToScene(QPointF(confirm->width() / 2, confirm->height() / 2)).toPoint());
  ASSERT_TRUE(main_->exiting());

  // The game process starts within the fade: the launch takes the prompt down.
  support::ui::RequestGeneration attempts;
  auto listener = ui::views::launch::make_listener({}, {}, window(), attempts.bump(), nullptr);
  listener(usecases::launch::LaunchEvent{
      usecases::launch::LaunchEvent::Launch{launch::LaunchStep::lwjgl_found()}});
  settle();
  ASSERT_FALSE(flags.launch_quit_prompt_open());

  // The close at the end of the fade is still the one the player confirmed.
  const int before = closes_.count;
  advance(500);
  EXPECT_EQ(closes_.count, before + 1);
  EXPECT_FALSE(window()->isVisible());
  EXPECT_FALSE(flags.launch_quit_prompt_open());
}

TEST_F(MainWindowTest, DragThresholdAndDoubleClick) {
  auto& nav = Globals::require().navigation_state();
  int drags = 0;
  QObject::connect(main_.get(), &ui::MainWindow::drag_started, [&] { ++drags; });
  const QPoint home = (pos(find("homeButton")) + QPointF(14, 14)).toPoint();

  nav.navigate(QStringLiteral("settings"));
  advance(300);
  QTest::mousePress(window(), Qt::LeftButton, {}, home);
  for (int dx = 3; dx <= 9; dx += 3) QTest::mouseMove(window(), home + QPoint(dx, 0));
  QTest::mouseRelease(window(), Qt::LeftButton, {}, home + QPoint(9, 0));
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(nav.current_view(), QStringLiteral("settings"));  // no click

  QTest::mousePress(window(), Qt::LeftButton, {}, home);
  for (int dy = 4; dy <= 8; dy += 4) QTest::mouseMove(window(), home + QPoint(0, dy));
  QTest::mouseRelease(window(), Qt::LeftButton, {}, home + QPoint(0, 8));
  EXPECT_EQ(drags, 1);
  EXPECT_EQ(nav.current_view(), QStringLiteral("game"));  // an ordinary click

  advance(1000);
  QTest::mouseDClick(window(), Qt::LeftButton, {}, home);
  EXPECT_EQ(maximize_calls_, 0);
  advance(1000);
  QTest::mouseDClick(window(), Qt::LeftButton, {}, QPoint(150, 22));
  EXPECT_EQ(maximize_calls_, 1);
}

TEST_F(MainWindowTest, ThemeFadesOnlyOncePicked) {
  auto& g = Globals::require();
  const QColor mocha_base = g.theme().base();
  g.settings_bridge().set_palette(QStringLiteral("Latte"));
  settle();
  const QColor latte_base = g.theme().base();
  EXPECT_NE(latte_base, mocha_base);  // at once

  g.theme().set_palette_picked(true);
  g.settings_bridge().set_palette(QStringLiteral("Mocha"));
  advance(150);
  const QColor between = g.theme().base();
  EXPECT_NE(between, latte_base);
  EXPECT_NE(between, mocha_base);
  EXPECT_LT(between.red(), latte_base.red());
  EXPECT_GT(between.red(), mocha_base.red());
  advance(200);
  EXPECT_EQ(g.theme().base(), mocha_base);
}

// Markup that is hidden while the palette fades shows the colours of the
// moment it appears, and after the fade the final ones.
TEST_F(MainWindowTest, HiddenMarkupShownDuringOrAfterAFadeHasTheNewColours) {
  auto& g = Globals::require();
  auto& theme = g.theme();
  auto colour = [](QQuickItem* item) { return item->property("color").value<QColor>(); };
  // The palette is made on its first opening.
  EXPECT_EQ(find("palettePanel"), nullptr);
  theme.set_palette_picked(true);

  // Opened (and so made) in the middle of a fade, and following it from there.
  g.settings_bridge().set_palette(QStringLiteral("Latte"));
  advance(120);
  ASSERT_TRUE(theme.fading());
  g.command_palette_bridge().set_open(true);
  settle();
  QQuickItem* panel = find("palettePanel");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isVisible());
  EXPECT_EQ(colour(panel), theme.base());
  advance(60);
  EXPECT_EQ(colour(panel), theme.base());
  g.command_palette_bridge().set_open(false);
  advance(300);
  ASSERT_FALSE(theme.fading());
  const QColor latte_base = theme.base();

  // Hidden through a whole fade, then opened.
  g.settings_bridge().set_palette(QStringLiteral("Mocha"));
  advance(400);
  ASSERT_NE(theme.base(), latte_base);
  g.command_palette_bridge().set_open(true);
  settle();
  EXPECT_EQ(colour(panel), theme.base());
  g.command_palette_bridge().set_open(false);
  settle();

  // The settings pages scrolled out of sight: back in view during the fade
  // and after it.
  g.navigation_state().navigate(QStringLiteral("settings"));
  advance(300);
  advance(300);
  // The view's animations come and go: a steady clock keeps the fade's steps.
  clock_.reset();
  clock_ = std::make_unique<widget_gallery::ManualClock>(
      widget_gallery::ManualClock::Options{.keep_running = true});
  QQuickItem* view = find("settingsSlot");
  QQuickItem* about = Page::find_in(view, QStringLiteral("page7"));
  ASSERT_NE(about, nullptr);
  QQuickItem* title = Page::find_in(about, QStringLiteral("titleText"));
  ASSERT_NE(title, nullptr);
  auto* scroller = view->property("item").value<QObject*>()->property("scroller").value<QObject*>();
  ASSERT_NE(scroller, nullptr);
  auto scroll_to = [&](double y) {
    QMetaObject::invokeMethod(scroller, "jump_to", Q_ARG(double, y));
    settle();
  };
  const double about_top = about->y();
  for (const char* palette : {"Latte", "Mocha"}) {
    scroll_to(0);
    g.settings_bridge().set_palette(QLatin1String(palette));
    advance(100);
    ASSERT_TRUE(theme.fading());
    scroll_to(about_top);
    EXPECT_TRUE(title->isVisible());
    EXPECT_EQ(colour(title), theme.faded(theme.text(), 10)) << palette;
    scroll_to(0);
    advance(300);
    ASSERT_FALSE(theme.fading());
    scroll_to(about_top);
    EXPECT_EQ(colour(title), theme.faded(theme.text(), 10)) << palette;
  }
  // Sections of a page in sight that are out of sight themselves hide too,
  // and only while the palette fades.
  scroll_to(0);
  const QRectF sight = view->mapRectToScene(view->boundingRect());
  auto sections_in_sight = [&](bool fading) {
    int hidden = 0;
    QList<QQuickItem*> cells;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* item) {
      for (QQuickItem* child : item->childItems()) {
        if (child->objectName().startsWith(QLatin1String("pageSection"))) cells << child;
        collect(child);
      }
    };
    collect(view);
    for (QQuickItem* cell : cells) {
      auto* section = cell->property("item").value<QQuickItem*>();
      if (section == nullptr || !cell->isVisible()) continue;
      const bool in_sight = cell->mapRectToScene(cell->boundingRect()).intersects(sight);
      EXPECT_EQ(section->isVisible(), in_sight || !fading) << cell->objectName().toStdString();
      if (!section->isVisible()) ++hidden;
    }
    return hidden;
  };
  EXPECT_EQ(sections_in_sight(false), 0);
  g.settings_bridge().set_palette(QStringLiteral("Frappe"));
  advance(100);
  ASSERT_TRUE(theme.fading());
  EXPECT_GT(sections_in_sight(true), 0);
  advance(300);
  ASSERT_FALSE(theme.fading());
  EXPECT_EQ(sections_in_sight(false), 0);

  // Through a whole fade out of sight.
  scroll_to(0);
  g.settings_bridge().set_palette(QStringLiteral("Latte"));
  advance(400);
  // The pages out of sight come back a few frames after the fade, unscrolled.
  for (int frame = 0; frame < 12 && !title->isVisible(); ++frame) settle();
  EXPECT_TRUE(title->isVisible());
  EXPECT_EQ(colour(title), theme.faded(theme.text(), 10));
  scroll_to(about_top);
  EXPECT_EQ(colour(title), theme.faded(theme.text(), 10));

  // A row's own hover tint does not trail the fade: every step shows the
  // fade's colour of that step.
  scroll_to(0);
  QQuickItem* strip = Page::find_in(view, QStringLiteral("stripFill"));
  ASSERT_NE(strip, nullptr);
  g.settings_bridge().set_palette(QStringLiteral("Mocha"));
  for (int step = 0; step < 3; ++step) {
    advance(80);
    ASSERT_TRUE(theme.fading());
    EXPECT_EQ(colour(strip), theme.layer1()) << step;
  }
}

TEST_F(MainWindowTest, DarkReportAfter100MsAndPerFlip) {
  real_time();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dark_reports_.empty(); }, 10000));
  ASSERT_EQ(dark_reports_, std::vector<bool>{true});
  auto& g = Globals::require();
  g.settings_bridge().set_palette(QStringLiteral("Frappe"));  // still dark
  g.settings_bridge().set_palette(QStringLiteral("Latte"));
  g.settings_bridge().set_palette(QStringLiteral("Latte"));
  g.settings_bridge().set_palette(QStringLiteral("Mocha"));
  EXPECT_EQ(dark_reports_, (std::vector<bool>{true, false, true}));
}

TEST_F(MainWindowTest, ThemeScreenshots) {
  auto& g = Globals::require();
  g.settings_bridge().set_palette(QStringLiteral("Latte"));
  settle();
  QImage latte = shot("main_window_latte.png");
  // Latte's crust shows through the frame between the bar and the card.
  EXPECT_EQ(latte.pixelColor(500, 200).rgb(), g.theme().crust().rgb());
  g.settings_bridge().set_palette(QStringLiteral("Mocha"));
  g.settings_bridge().set_high_contrast_mode(true);
  settle();
  QImage mocha = shot("main_window_mocha_hc.png");
  EXPECT_EQ(g.theme().foreground(), QColor(Qt::white));
  EXPECT_NE(mocha.pixelColor(500, 200), latte.pixelColor(500, 200));
}

TEST_F(MainWindowTest, ViewSlotsFollowNavigation) {
  auto& g = Globals::require();
  auto& nav = g.navigation_state();
  int probes = 0;
  int launches = 0;
  g.settings_bridge().on_probe_java([&] { ++probes; });
  g.launch_progress_bridge().on_start_launch([&] { ++launches; });
  auto active = [this](const char* slot) { return find(slot)->property("active").toBool(); };
  auto idle = [&] {
    advance(300);
    EXPECT_EQ(nav.transition(), QStringLiteral("idle"));
  };

  nav.navigate(QStringLiteral("settings"));
  settle();
  EXPECT_TRUE(active("settingsSlot"));
  EXPECT_TRUE(active("gameSlot"));
  EXPECT_EQ(probes, 1);
  // Kept through the exit phase, 16 + 250 ms; in frames of 10 ms, each of the
  // two steps may end one frame early.
  advance(240);
  EXPECT_TRUE(active("gameSlot"));
  advance(30);
  EXPECT_FALSE(active("gameSlot"));
  EXPECT_EQ(nav.transition(), QStringLiteral("idle"));
  EXPECT_TRUE(nav.previous_view().isEmpty());

  // Back to settings while it is still leaving: the same view, no new probe.
  nav.navigate(QStringLiteral("game"));
  nav.navigate(QStringLiteral("settings"));
  idle();
  EXPECT_EQ(probes, 1);
  nav.navigate(QStringLiteral("game"));
  idle();
  nav.navigate(QStringLiteral("settings"));
  settle();
  EXPECT_EQ(probes, 2);

  nav.navigate(QStringLiteral("launch"));
  settle();
  EXPECT_EQ(launches, 1);
  EXPECT_TRUE(active("settingsSlot"));  // the launch view drops nothing on entry
  nav.go_back();
  settle();
  EXPECT_FALSE(active("launchSlot"));  // dropped at once when left
  nav.navigate(QStringLiteral("launch"));
  settle();
  EXPECT_EQ(launches, 2);

  nav.navigate(QStringLiteral("nowhere"));
  idle();
  for (const char* slot : {"settingsSlot", "gameSlot", "launchSlot", "setupSlot"})
    EXPECT_FALSE(active(slot)) << slot;
  EXPECT_TRUE(active("unknownSlot"));
  shot("unknown_view.png");
  auto* card = find("unknownViewCard");
  EXPECT_EQ(card->width(), 520);
  EXPECT_EQ(card->height(), 300);
  EXPECT_EQ(pos(card), QPointF((1000 - 520) / 2, 44 + (556 - 300) / 2));
  resize(840, 532);
  EXPECT_EQ(card->width(), 520);
  EXPECT_EQ(card->height(), 300);  // min(488 − 140, 300)
  auto* block = find("unknownViewBlock");
  EXPECT_NEAR(block->y() + block->height() / 2, card->height() / 2, 0.5);
}

// A view that has been left keeps no markup of its own: once the window
// rests, the engine can forget what the view was made from. Coming back makes
// the view again from its file.
TEST_F(MainWindowTest, AViewLeftKeepsNoMarkupAndComesBackWhole) {
  auto& nav = Globals::require().navigation_state();
  auto markup = [this](const char* slot) {
    return find(slot)->property("sourceComponent").value<QObject*>();
  };
  for (const auto& [view, slot] :
       {std::pair{"settings", "settingsSlot"}, std::pair{"setup", "setupSlot"},
        std::pair{"launch", "launchSlot"}}) {
    SCOPED_TRACE(view);
    for (int visit = 0; visit < 2; ++visit) {
      nav.navigate(QString::fromLatin1(view));
      advance(300);
      EXPECT_NE(markup(slot), nullptr);
      EXPECT_NE(find(slot)->property("item").value<QObject*>(), nullptr);
      nav.navigate(QStringLiteral("game"));
      advance(300);
      EXPECT_EQ(markup(slot), nullptr);
      EXPECT_EQ(find(slot)->property("item").value<QObject*>(), nullptr);
    }
  }
}

TEST_F(MainWindowTest, FirstRunSetupReplacesTheGameView) {
  auto& nav = Globals::require().navigation_state();
  nav.navigate(QStringLiteral("setup"));
  advance(300);
  EXPECT_EQ(nav.transition(), QStringLiteral("idle"));
  EXPECT_TRUE(find("setupSlot")->property("active").toBool());
  EXPECT_FALSE(find("gameSlot")->property("active").toBool());
}

// The file the window reads ahead for a view is the one its slot loads.
TEST_F(MainWindowTest, EachViewSlotLoadsTheFileReadAheadForIt) {
  const std::pair<const char*, const char*> views[] = {{"game", "gameSlot"},
                                                       {"settings", "settingsSlot"},
                                                       {"launch", "launchSlot"},
                                                       {"setup", "setupSlot"}};
  auto& nav = Globals::require().navigation_state();
  for (const auto& [view, slot] : views) {
    SCOPED_TRACE(view);
    const QUrl url = ui::view_markup_url(QString::fromLatin1(view));
    EXPECT_TRUE(QFile::exists(QLatin1Char(':') + url.path())) << url.toString().toStdString();
    // The slot names its file, relative to the window's markup, while it holds its view.
    nav.navigate(QString::fromLatin1(view));
    advance(300);
    const QUrl source = find(slot)->property("source").toUrl();
    EXPECT_EQ(
        QUrl(QString::fromLatin1(ui::kMainWindowUrl)).resolved(source).toString().toStdString(),
        url.toString().toStdString());
  }
  EXPECT_TRUE(ui::view_markup_url(QStringLiteral("worlds")).isEmpty());
  EXPECT_TRUE(ui::view_markup_url(QString()).isEmpty());
}

TEST_F(MainWindowTest, TooltipSizeFlipAndViewChange) {
  auto& anchor = Globals::require().popup_anchor();
  auto* panel = find("tooltipPanel");
  real_time();
  anchor.set_x(300);
  anchor.set_y(200);
  anchor.set_width(220);
  anchor.set_text(QString());
  anchor.set_hovered(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return find("tooltip")->isVisible(); }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return panel->opacity() == 1.0; }, 10000));
  EXPECT_EQ(panel->height(), 38);
  anchor.set_text(
      QStringLiteral("Memory given to the game when it starts; more is not always faster."));
  // The panel grows to the text's height.
  const auto full = [&] { return find("tooltip")->property("full_height").toDouble(); };
  ASSERT_TRUE(QTest::qWaitFor([&] { return full() > 38 && panel->height() == full(); }, 10000));
  EXPECT_EQ(pos(panel).y(), 200);
  const QImage open = shot("tooltip.png");
  // The shadow darkens the view around the panel and fades out within 16 px.
  const int mid = 200 + static_cast<int>(panel->height() / 2);
  EXPECT_LT(open.pixelColor(300 - 4, mid).lightness(), open.pixelColor(300 - 40, mid).lightness());
  EXPECT_EQ(open.pixelColor(300 - 17, mid), open.pixelColor(300 - 40, mid));

  anchor.set_y(600 - 30);
  settle();
  EXPECT_NEAR(pos(panel).y() + panel->height(), 600 - 30 + 18, 0.01);
  shot("tooltip_flipped.png");

  // Held while the pointer rests on the panel.
  QTest::mouseMove(window(), (pos(panel) + QPointF(20, 10)).toPoint());
  ASSERT_TRUE(QTest::qWaitFor([&] { return anchor.visible(); }, 10000));
  anchor.set_hovered(false);
  QTest::qWait(400);  // longer than the leave phase, which must not start
  EXPECT_TRUE(find("tooltip")->isVisible());
  EXPECT_TRUE(anchor.visible());

  Globals::require().navigation_state().navigate(QStringLiteral("settings"));
  settle();
  EXPECT_FALSE(find("tooltip")->isVisible());
  EXPECT_FALSE(anchor.hovered());
  EXPECT_FALSE(anchor.visible());
  EXPECT_TRUE(anchor.text().isEmpty());
}

TEST_F(MainWindowTest, BackgroundLayers) {
  auto& bg = Globals::require().background_bridge();
  auto* box = find("backgroundLayerBox");
  EXPECT_EQ(pos(box), QPointF(-40, -24));
  EXPECT_EQ(box->size(), QSizeF(1080, 648));
  bg.set_parallax_x(4);
  bg.set_parallax_y(-4);
  settle();
  EXPECT_EQ(pos(box), QPointF(-36, -28));

  // The world shows while no opaque picture covers the scene; the sky always.
  bg.set_scene_visible(false);
  EXPECT_FALSE(find("worldFrame")->isVisible());
  EXPECT_TRUE(find("skyImage")->isVisible());
  bg.set_scene_visible(true);
  EXPECT_TRUE(find("worldFrame")->isVisible());

  // A square picture: cropped in the image slots, stretched as a frame.
  QImage picture(100, 100, QImage::Format_ARGB32);
  picture.fill(QColor("#ff0000"));
  for (int y = 70; y < 100; ++y)
    for (int x = 0; x < 100; ++x) picture.setPixelColor(x, y, QColor("#0000ff"));
  bg.set_world_frame(picture);
  settle();
  QImage frame_shot = window()->grabWindow();
  // Stretched: the blue bottom 30 % starts at 0.7 × 648 − 24 ≈ y 430.
  EXPECT_EQ(frame_shot.pixelColor(500, 500), QColor("#0000ff"));
  bg.set_world_frame(QImage());
  bg.set_image_a(picture);
  bg.set_image_a_opacity(1);
  settle();
  QImage image_shot = shot("background_layers.png");
  // Cropped: the 1080 px square overhangs the box by 216 px above and below,
  // so the blue starts at 0.7 × 1080 − 216 − 24 = y 516.
  EXPECT_EQ(image_shot.pixelColor(500, 500), QColor("#ff0000"));
  EXPECT_EQ(image_shot.pixelColor(500, 530), QColor("#0000ff"));

  bg.set_image_darkness(1);
  settle();
  EXPECT_EQ(window()->grabWindow().pixelColor(500, 200), QColor(Qt::black));
  bg.set_image_darkness(0);
  bg.set_image_a_opacity(0);
  bg.set_parallax_x(0);
  bg.set_parallax_y(0);
}

// Markup read ahead while the program starts gives the same window, on the
// view it opens with, also when that view is not the game view.
TEST(MarkupPrefetch, TheWindowMadeAfterwardsOpensOnItsView) {
  widget_gallery::app();
  widget_gallery::reset_window_globals();
  auto& nav = Globals::require().navigation_state();
  nav.set_current_view(QStringLiteral("settings"));
  auto engine = std::make_unique<QQmlApplicationEngine>();
  {
    const ui::MarkupPrefetch prefetch(*engine);
    auto created = ui::MainWindow::create(*engine);
    ASSERT_TRUE(created) << created.error();
    std::unique_ptr<ui::MainWindow> main = std::move(*created);
    auto* slot = Page::find_in(main->window()->contentItem(), QStringLiteral("settingsSlot"));
    ASSERT_NE(slot, nullptr);
    EXPECT_NE(slot->property("item").value<QObject*>(), nullptr);
    auto* game = Page::find_in(main->window()->contentItem(), QStringLiteral("gameSlot"));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->property("item").value<QObject*>(), nullptr);
    // The icon decoded ahead is the window's once its first frame is shown.
    main->window()->show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !main->window()->icon().isNull(); }, 10000));
    EXPECT_EQ(main->window()->icon().availableSizes(), QList<QSize>{QSize(512, 512)});
    // The icon keeps no picture of its own: each request draws the embedded
    // one again, the first from the picture decoded ahead.
    const QImage embedded = QImage(QStringLiteral(":/qt/qml/Pelmo/assets/icon.png"))
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(main->window()
                    ->icon()
                    .pixmap(QSize(512, 512))
                    .toImage()
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                embedded)
          << round;
    }
    EXPECT_EQ(main->window()->icon().pixmap(QSize(32, 32)).size(), QSize(32, 32));
    engine.reset();
  }
  nav.set_current_view(QStringLiteral("game"));
}

// A main window opening on the game view, 1000 × 600, not yet shown.
class GameViewSections : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
  }
  void TearDown() override {
    engine_.reset();
    main_.reset();
  }
  void open(QQmlIncubationController* incubation = nullptr) {
    engine_ = std::make_unique<QQmlApplicationEngine>();
    if (incubation != nullptr) engine_->setIncubationController(incubation);
    auto created = ui::MainWindow::create(*engine_);
    ASSERT_TRUE(created) << created.error();
    main_ = std::move(*created);
    window()->resize(1000, 600);
  }
  QQuickWindow* window() { return main_->window(); }
  QQuickItem* find(const char* name) {
    return Page::find_in(window()->contentItem(), QString::fromLatin1(name));
  }
  bool sections_made() {
    auto* view = find("gameView");
    return view != nullptr && view->property("sections_made").toBool();
  }

  static ui::globals::EntryAnimationState& entry() {
    return ui::globals::EntryAnimationState::get();
  }

  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<ui::MainWindow> main_;
};

// The game view's first frame shows none of its sections (they enter from
// transparent), so they are made after it; the entrance waits for all of them.
TEST_F(GameViewSections, MadeAfterTheFirstFrameThenTheyEnter) {
  widget_gallery::ManualClock clock;  // animations hold still: pictures compare
  ASSERT_NO_FATAL_FAILURE(open());
  window()->show();
  QQuickItem* view = find("gameView");
  ASSERT_NE(view, nullptr);
  EXPECT_FALSE(sections_made());
  EXPECT_EQ(find("instanceHeader"), nullptr);
  EXPECT_EQ(find("listContent"), nullptr);
  EXPECT_EQ(find("newInstanceButton"), nullptr);
  // Inside the frame, below the title bar: the view's part of the picture.
  const QRect inside(8, 50, 984, 540);
  const QImage first = window()->grabWindow().copy(inside);

  std::vector<bool> made_when_entered;
  QObject::connect(&entry(), &ui::globals::EntryAnimationState::enteredChanged, view, [&] {
    if (entry().entered()) made_when_entered.push_back(sections_made());
  });
  ASSERT_TRUE(QTest::qWaitFor([&] { return sections_made(); }, 30000));
  for (const char* name : {"instanceHeader", "listContent", "instanceListToolbar", "accountButton",
                           "browseButton", "newInstanceButton"})
    EXPECT_NE(find(name), nullptr) << name;
  EXPECT_EQ(window()->grabWindow().copy(inside), first);  // made, and still out of sight

  // The entrance starts once the intro's 50 ms have passed too.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        clock.advance_by(10);
        return entry().entered();
      },
      30000));
  EXPECT_EQ(made_when_entered, std::vector<bool>{true});
  clock.advance_by(2000);
  window()->grabWindow();
  EXPECT_EQ(find("newInstanceButton")->opacity(), 1.0);
  EXPECT_NE(window()->grabWindow().copy(inside), first);
  engine_.reset();  // before the clock it runs on
}

// Makes what is made a slice at a time only when told, as a busy machine
// would be slow to.
class HeldIncubation : public QQmlIncubationController {
 public:
  void make_all() {
    while (incubatingObjectCount() > 0) incubateFor(1000);
  }
};

// The intro's 50 ms run from the view's making, while its sections are made:
// when the last is made after them, the entrance begins at once.
TEST_F(GameViewSections, IntroRunsWhileTheyAreMadeAndTheLastBeginsTheEntrance) {
  widget_gallery::ManualClock clock;  // no animation time passes
  HeldIncubation held;
  ASSERT_NO_FATAL_FAILURE(open(&held));
  bool intro_passed = false;
  QObject::connect(&entry(), &ui::globals::EntryAnimationState::intro_passed, window(),
                   [&] { intro_passed = true; });
  window()->show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return intro_passed; }, 30000));
  EXPECT_FALSE(sections_made());
  EXPECT_FALSE(entry().entered());

  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        held.make_all();
        return sections_made();
      },
      30000));
  QCoreApplication::processEvents();
  EXPECT_TRUE(entry().entered());
  engine_.reset();  // before the clock it runs on
}

// Leaving the game view before its sections are made, and coming back: the
// view made again makes its sections and enters, and the one left ends quietly.
TEST_F(GameViewSections, LeftWhileTheyAreMadeAndEnteredOnReturn) {
  auto& nav = Globals::require().navigation_state();
  ASSERT_NO_FATAL_FAILURE(open());
  auto* slot = find("gameSlot");
  ASSERT_NE(slot, nullptr);
  window()->show();
  ASSERT_NE(find("gameView"), nullptr);
  ASSERT_FALSE(sections_made());
  nav.navigate(QStringLiteral("settings"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return nav.transition() == QLatin1String("idle") && !slot->property("active").toBool();
      },
      30000));

  nav.navigate(QStringLiteral("game"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return sections_made() && entry().entered(); }, 30000));
  for (const char* name : {"instanceHeader", "listContent", "newInstanceButton"})
    EXPECT_NE(find(name), nullptr) << name;
}

// The view's overlay pages are none of its first frame: they are made after
// its sections, unless one is open as the view is made (it opens with the
// view), and a page that opens while they wait to be made finishes them.
TEST_F(GameViewSections, OverlayPagesComeAfterTheSectionsOrWithTheOneOpen) {
  auto& account_view = ui::globals::AccountViewBridge::get();
  struct Case {
    const char* name;
    bool open_at_start;
    bool open_while_held;
  };
  for (const Case& c : std::vector<Case>{{"none open", false, false},
                                         {"open as the view is made", true, false},
                                         {"opened while they wait", false, true}}) {
    SCOPED_TRACE(c.name);
    account_view.set_open(c.open_at_start);
    HeldIncubation held;
    ASSERT_NO_FATAL_FAILURE(open(&held));
    auto* slot = find("gamePagesSlot");
    ASSERT_NE(slot, nullptr);
    const auto pages_made = [&] { return slot->property("item").value<QObject*>() != nullptr; };
    // Made with the view, before any event, only for the page that is open.
    EXPECT_EQ(pages_made(), c.open_at_start);
    EXPECT_EQ(find("accountViewHost") != nullptr, c.open_at_start);
    if (c.open_at_start) {
      EXPECT_TRUE(find("accountViewHost")->property("open").toBool());
    }
    window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window()));
    EXPECT_EQ(pages_made(), c.open_at_start);  // the first frame did not wait for them
    if (c.open_while_held) {
      account_view.set_open(true);
      EXPECT_TRUE(pages_made());
      ASSERT_NE(find("accountViewHost"), nullptr);
      EXPECT_TRUE(find("accountViewHost")->property("open").toBool());
    }
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          held.make_all();
          return sections_made() && pages_made();
        },
        30000));
    EXPECT_EQ(find("accountViewHost") != nullptr, c.open_at_start || c.open_while_held);
    account_view.set_open(false);
    engine_.reset();
    main_.reset();
  }
}

// The platform facts given to the window are there when its markup loads:
// the window starts frameless or framed as its platform wants, with the hint.
TEST(MainWindowPlatform, FactsHoldFromTheMarkupsFirstBindings) {
  widget_gallery::app();
  widget_gallery::reset_window_globals();
  const struct {
    storage::OsFamily family;
    bool frameless;
    QString hint;
  } cases[] = {
      {storage::OsFamily::Linux, true, QStringLiteral("Ctrl+/")},
      {storage::OsFamily::MacOs, false, QStringLiteral("\u2318/")},
      {storage::OsFamily::Windows, true, QStringLiteral("Ctrl+/")},
  };
  for (const auto& c : cases) {
    auto engine = std::make_unique<QQmlApplicationEngine>();
    auto created = ui::MainWindow::create(*engine, ui::shell::platform_for(c.family));
    ASSERT_TRUE(created) << created.error();
    std::unique_ptr<ui::MainWindow> main = std::move(*created);
    QQuickWindow* window = main->window();
    EXPECT_EQ(window->property("frameless").toBool(), c.frameless);
    EXPECT_EQ(window->flags().testFlag(Qt::FramelessWindowHint), c.frameless);
    EXPECT_EQ(main->shortcut_label(), c.hint);
    EXPECT_EQ(main->is_macos(), c.family == storage::OsFamily::MacOs);
    engine.reset();
  }
}

TEST(ShadowImage, GaussianAroundTheRoundedShape) {
  EXPECT_TRUE(ui::widgets::shadow_image(QSizeF(0, 38), 8, 16, Qt::black).isNull());
  const QImage image = ui::widgets::shadow_image(QSizeF(200, 60), 8, 16, QColor(0, 0, 0, 0x71));
  ASSERT_EQ(image.size(), QSize(232, 92));
  auto alpha = [&](int x, int y) { return image.pixelColor(x, y).alpha(); };
  struct Case {
    const char* where;
    QPoint at;
    int low, high;
  };
  for (const Case& c : std::vector<Case>{
           {"centre: the colour's own alpha", {116, 46}, 0x71, 0x71},
           {"on the edge: about half", {16, 46}, 0x71 / 2 - 6, 0x71 / 2 + 6},
           {"the blur distance out: nothing", {0, 46}, 0, 1},
           {"the image corner: nothing", {0, 0}, 0, 0},
           {"inside the rounded corner, off the straight edges", {22, 22}, 10, 0x60},
       }) {
    EXPECT_GE(alpha(c.at.x(), c.at.y()), c.low) << c.where;
    EXPECT_LE(alpha(c.at.x(), c.at.y()), c.high) << c.where;
  }
  // Symmetric about both axes.
  EXPECT_EQ(alpha(10, 30), alpha(231 - 10, 91 - 30));
}

// The shadow item draws what shadow_image draws for its size, also after a
// resize that keeps its picture, and for a panel too small for straight edges.
TEST(SoftShadowItem, DrawsTheShadowImageOfItsSize) {
  widget_gallery::app();
  QQmlEngine engine;
  engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
  QQmlComponent component(&engine);
  component.setData(R"(import QtQuick
import Pelmo
Window {
    width: 720; height: 520; color: "white"
    SoftShadow { objectName: "shadow"; x: 100; y: 80; radius: 12; blur: 50; color: "#71000000" }
})",
                    QUrl());
  std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow*>(component.create()));
  ASSERT_NE(window, nullptr) << component.errorString().toStdString();
  auto* shadow = window->findChild<QQuickItem*>(QStringLiteral("shadow"));
  ASSERT_NE(shadow, nullptr);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  struct Case {
    qreal radius, blur;
    QColor color;
    std::vector<QSize> sizes;  // in turn, each a resize of the one before
  };
  const Case cases[] = {
      {12, 50, QColor(0, 0, 0, 0x71), {{300, 200}, {480, 330}, {60, 40}, {300, 124}, {300, 200}}},
      // A sharp one, where a pixel out of place shows.
      {8, 4, Qt::black, {{200, 100}, {230, 150}, {28, 16}, {27, 27}, {200, 100}}},
  };
  for (const Case& c : cases) {
    shadow->setProperty("radius", c.radius);
    shadow->setProperty("blur", c.blur);
    shadow->setProperty("color", c.color);
    const int margin = static_cast<int>(std::ceil(c.blur));
    for (const QSize size : c.sizes) {
      SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height()));
      shadow->setSize(size);
      const QImage shot = window->grabWindow().convertToFormat(QImage::Format_RGB32);
      QImage expected(shot.size(), QImage::Format_RGB32);
      expected.fill(Qt::white);
      {
        QPainter painter(&expected);
        painter.drawImage(QPoint(100 - margin, 80 - margin),
                          ui::widgets::shadow_image(size, c.radius, c.blur, c.color));
      }
      int largest = 0;
      for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
          const QRgb a = shot.pixel(x, y), b = expected.pixel(x, y);
          largest = std::max({largest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
        }
      }
      EXPECT_LE(largest, 2);
      // Something was drawn: the panel's middle is the colour over white.
      EXPECT_LT(qRed(shot.pixel(100 + size.width() / 2, 80 + size.height() / 2)), 0xf0);
    }
  }
  // Moved into another window, whose scene graph starts without its nodes:
  // drawn there too, with no change of its own.
  QQuickWindow other;
  other.resize(720, 520);
  other.setColor(Qt::white);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  shadow->setParentItem(other.contentItem());
  const QImage moved = other.grabWindow();
  EXPECT_LT(qRed(moved.pixel(100 + 100, 80 + 50)), 0xf0);
  shadow->setParentItem(window->contentItem());
}

TEST_F(MainWindowTest, AccessibleTopBar) {
  auto* root = accessible_tree::root(window());
  ASSERT_NE(root, nullptr);
  auto* settings = accessible_tree::find(root, QAccessible::Button, QStringLiteral("Settings"));
  auto* home = accessible_tree::find(root, QAccessible::Button, QStringLiteral("Home"));
  ASSERT_NE(settings, nullptr);
  ASSERT_NE(home, nullptr);
  EXPECT_TRUE(home->state().checked);
  EXPECT_FALSE(settings->state().checked);

  ASSERT_TRUE(accessible_tree::press(settings));
  settle();
  EXPECT_EQ(Globals::require().navigation_state().current_view(), QStringLiteral("settings"));
  EXPECT_TRUE(settings->state().checked);
  EXPECT_FALSE(home->state().checked);

  int opens = 0;
  Globals::require().command_palette_bridge().on_open_requested([&] { ++opens; });
  auto* search =
      accessible_tree::find(root, QAccessible::Button, QStringLiteral("Search or type a command…"));
  ASSERT_TRUE(accessible_tree::press(search));
  EXPECT_EQ(opens, 1);
}

TEST_F(MainWindowTest, AccessibleImagesAndTexts) {
  auto* root = accessible_tree::root(window());
  ASSERT_NE(root, nullptr);
  // The four background pictures are images without a label or an action.
  const auto images = accessible_tree::with_role(root, QAccessible::Graphic);
  ASSERT_EQ(images.size(), 4u);
  for (const auto& image : images) {
    EXPECT_TRUE(image.name.isEmpty());
    EXPECT_FALSE(accessible_tree::press(image.node));
  }
  // The tooltip's text is read as it is shown.
  real_time();
  auto& anchor = Globals::require().popup_anchor();
  anchor.place(300, 200, 220);
  anchor.set_text(QStringLiteral("Memory given to the game"));
  anchor.set_hovered(true);
  ASSERT_TRUE(QTest::qWaitFor([&] { return find("tooltip")->isVisible(); }, 10000));
  EXPECT_NE(accessible_tree::find(root, QAccessible::StaticText,
                                  QStringLiteral("Memory given to the game")),
            nullptr);
  anchor.set_hovered(false);
  anchor.set_text(QString());
}

}  // namespace
