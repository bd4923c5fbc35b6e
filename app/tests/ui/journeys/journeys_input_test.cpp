// Player journeys across views, in the main window composed as the program
// composes it (every controller wired, a fresh home with two instances, the
// default 840 x 532 window): a view, overlay or dialog that is closed, closing
// or not current holds no keyboard focus and takes no clicks. Each journey
// opens something, gives a field the keys, leaves it the way a player does
// and types on; nothing it typed may reach a value or the files on disk.
// The end states are saved to build/screenshots/journey-*.png.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>
#include <map>
#include <memory>

#include "account/records.hpp"
#include "config/file.hpp"
#include "context/app_context.hpp"
#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "program_window.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/command_palette/command_palette_bridge.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/overlays/dialogs/account_add/account_add_bridge.hpp"
#include "ui/overlays/dialogs/multiplayer/controller.hpp"
#include "ui/overlays/dialogs/multiplayer/multiplayer_bridge.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/overlays/music_player/controller.hpp"
#include "ui/shell/window_handlers.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/views/settings/controller.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/wiring.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
using ui::globals::ContentOverlayBridge;
using ui::globals::GameViewBridge;
using ui::globals::InstanceSettingsBridge;
using ui::globals::NavigationState;
using ui::globals::SettingsBridge;
using widget_gallery::Page;

using widget_gallery::wait_for;

std::string read_text(const fs::path& path) {
  QFile file(QString::fromStdString(path.string()));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

class InputJourneys : public program_window::Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    instance::InstanceConfig survival;
    survival.name = "Survival";
    survival.runtime.minecraft = "1.20.1";
    auto& launch = survival.launch_config;
    launch.enable_instance_specific_settings = true;
    launch.auto_memory = false;
    launch.max_memory = 4096;
    launch.extra_jvm_args = "-Xss1M";
    launch.extra_mc_args = "--demo";
    launch.extra_class_paths = "lib.jar";
    launch.execute_before_launch = "echo before";
    launch.wrap_command = "nice";
    launch.execute_after_launch = "echo after";
    ASSERT_TRUE(instance::create_instance(paths_.instances_dir, survival, "survival"));
    instance::InstanceConfig creative;
    creative.name = "Creative";
    creative.runtime.minecraft = "1.20.1";
    ASSERT_TRUE(instance::create_instance(paths_.instances_dir, creative, "creative"));
    make_context([](config::Config& settings) { settings.launch.auto_memory = false; });
    start();
  }

  void start() {
    ASSERT_NO_FATAL_FAILURE(open_window(2, QStringLiteral("survival")));
    ASSERT_EQ(window_->size(), QSize(840, 532));
    ASSERT_TRUE(wait_for([this] { return view_settled(); }));
  }

  bool view_settled() const { return widget_gallery::navigation_at_rest(*window_); }

  QQuickItem* item(const QString& name, QQuickItem* within = nullptr) {
    return Page::find_in(within != nullptr ? within : window_->contentItem(), name);
  }
  QQuickItem* item(const char* name, QQuickItem* within = nullptr) {
    return item(QString::fromLatin1(name), within);
  }
  QQuickItem* in(const char* outer, const char* name) {
    QQuickItem* scope = item(QString::fromLatin1(outer));
    return scope != nullptr ? item(QString::fromLatin1(name), scope) : nullptr;
  }

  void click(QQuickItem* target, std::optional<QPointF> at = std::nullopt) {
    ASSERT_NE(target, nullptr);
    const QPointF local = at.value_or(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window_, Qt::LeftButton, {}, target->mapToScene(local).toPoint());
  }
  // Clicks the field until it has the keys: a page or dialog that is still
  // arriving may lie elsewhere for the first click.
  bool focus_by_click(QQuickItem* field) {
    QDeadlineTimer next(0);
    return wait_for([&] {
      if (field->hasActiveFocus()) return true;
      if (next.hasExpired()) {
        click(field);
        next.setRemainingTime(200);
      }
      return false;
    });
  }
  void type(const QString& text) {
    for (const QChar c : text) QTest::keyClick(window_, c.toLatin1());
  }
  void press(Qt::Key key) { QTest::keyClick(window_, key); }

  // The overlay page's host is on screen (its state machine has arrived) or gone.
  bool page_state_is(const char* host, const char* state) {
    QQuickItem* found = item(QString::fromLatin1(host));
    if (found == nullptr) return false;
    auto* machine = found->property("machine").value<QObject*>();
    return machine != nullptr && machine->property("state").toString() == QLatin1String(state);
  }
  QQuickItem* open_instance_settings() {
    GameViewBridge::get().open_instance_settings();
    EXPECT_TRUE(wait_for([&] {
      return page_state_is("instanceSettingsHost", "shown") &&
             item("instanceSettingsHost")->property("slide_shown").toDouble() == 0 &&
             item(QStringLiteral("instanceSettingsOverlay")) != nullptr &&
             InstanceSettingsBridge::get().name() == QLatin1String("Survival");
    }));
    return item(QStringLiteral("instanceSettingsOverlay"));
  }
  // The overlay scrolled so that `field` lies in the middle of its panel.
  void scroll_to_field(QQuickItem* overlay, QQuickItem* field) {
    // Again until it holds: an opening section is still growing the column.
    EXPECT_TRUE(wait_for([&] {
      const double at = field->mapToItem(item("panel", overlay), QPointF(0, 0)).y();
      QMetaObject::invokeMethod(overlay, "scroll_to",
                                Q_ARG(QVariant, std::max(0.0, at - overlay->height() / 2)));
      const double y = field->mapToScene(QPointF(0, field->height())).y();
      return !overlay->property("scroll_animating").toBool() && y > 0 && y < window_->height();
    }));
  }
  QQuickItem* memory_field(QQuickItem* overlay) {
    QQuickItem* field = item(QStringLiteral("fieldInput"), item("row_max_memory", overlay));
    if (field != nullptr) scroll_to_field(overlay, field);
    return field;
  }
  // A click on the dimmed backdrop left of the panel, as a player closes it.
  void click_backdrop(const char* host) {
    QQuickItem* backdrop = in(host, "backdrop");
    click(backdrop, QPointF(40, backdrop->height() / 2));
    EXPECT_FALSE(item(QString::fromLatin1(host))->property("open").toBool());
  }

  // What the keyboard focus rests on is on screen and takes input: no hidden,
  // disabled or closing item holds it. Empty when so, else the holder.
  QString hidden_focus() {
    QQuickItem* focused = window_->activeFocusItem();
    if (focused == nullptr) return {};
    if (focused->isVisible() && focused->isEnabled()) return {};
    return focused->objectName().isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                           : focused->objectName();
  }

  // The files that typing could change, by path.
  std::map<fs::path, std::string> files_on_disk() {
    std::map<fs::path, std::string> out;
    out[paths_.config_file] = read_text(paths_.config_file);
    for (const char* id : {"survival", "creative"}) {
      const fs::path file = paths_.instances_dir / id / "instance.toml";
      out[file] = read_text(file);
    }
    return out;
  }
  // Every pending save written now, as at exit.
  void flush_saves() {
    controllers_->finish_writes();
    // A failed write would still be pending.
    ASSERT_TRUE(controllers_->settings()->finish_writes());
  }
  instance::InstanceConfig survival_on_disk() {
    auto loaded = instance::load_instance(paths_.instances_dir, "survival");
    EXPECT_TRUE(loaded.has_value());
    return loaded ? loaded->config : instance::InstanceConfig{};
  }

  void shot(const char* name) { window_->grabWindow().save(widget_gallery::screenshot_path(name)); }
};

// The memory field keeps the keys after its overlay closed by a backdrop
// click, and again after a card click and a content page in between.
TEST_F(InputJourneys, AClosedInstanceSettingsOverlayTakesNoKeys) {
  QQuickItem* overlay = open_instance_settings();
  ASSERT_NE(overlay, nullptr);
  QQuickItem* memory = memory_field(overlay);
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(memory->property("text").toString(), "4096");
  click(memory);
  ASSERT_TRUE(memory->hasActiveFocus());

  click_backdrop("instanceSettingsHost");
  EXPECT_FALSE(InstanceSettingsBridge::get().open());
  type(QStringLiteral("77"));
  EXPECT_EQ(hidden_focus(), QString());
  ASSERT_TRUE(wait_for([&] { return page_state_is("instanceSettingsHost", "closed"); }));
  // Gone with its page, and made afresh for the next opening.
  EXPECT_EQ(item(QStringLiteral("instanceSettingsOverlay")), nullptr);
  flush_saves();
  EXPECT_EQ(survival_on_disk().launch_config.max_memory, 4096u);

  // Once more, and on through the instance card and the saves page.
  overlay = open_instance_settings();
  memory = memory_field(overlay);
  ASSERT_NE(memory, nullptr);
  click(memory);
  ASSERT_TRUE(memory->hasActiveFocus());
  click_backdrop("instanceSettingsHost");
  click(item("card_survival"));
  GameViewBridge::get().open_content(QStringLiteral("saves"));
  ASSERT_TRUE(wait_for([&] { return page_state_is("savesHost", "shown"); }));
  press(Qt::Key_Escape);
  type(QStringLiteral("0"));
  EXPECT_EQ(hidden_focus(), QString());
  flush_saves();
  EXPECT_EQ(survival_on_disk().launch_config.max_memory, 4096u);
  EXPECT_FALSE(InstanceSettingsBridge::get().open());
  ASSERT_TRUE(wait_for([&] { return page_state_is("instanceSettingsHost", "closed"); }));
  shot("journey-instance-settings-closed.png");
}

// A page closed while scrolled to its end leaves nothing of itself on the
// title bar. The rows it scrolled out of sight slide down past the bar as it
// leaves, and a renderer that repaints only what changed would keep any of
// them it drew there.
TEST_F(InputJourneys, APageClosedScrolledLeavesNoTraceOnTheTitleBar) {
  const QRect bar(0, 0, window_->width(), qRound(item("dragArea")->height()));
  ASSERT_GT(bar.height(), 0);
  // The moving background would change the bar by itself.
  item("backgroundLayers")->setVisible(false);
  const QImage before = window_->grabWindow().copy(bar);
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    QQuickItem* overlay = open_instance_settings();
    ASSERT_NE(overlay, nullptr);
    QMetaObject::invokeMethod(overlay, "scroll_to",
                              Q_ARG(QVariant, overlay->property("max_scroll")));
    ASSERT_TRUE(wait_for([&] {
      window_->grabWindow();
      return overlay->property("scroll_y").toDouble() > 300 &&
             !overlay->property("scroll_animating").toBool();
    }));
    click_backdrop("instanceSettingsHost");
    ASSERT_TRUE(wait_for([&] {
      window_->grabWindow();  // each frame of the slide, as the window draws it
      return page_state_is("instanceSettingsHost", "closed") &&
             !item("instanceSettingsHost")->isVisible();
    }));
    const QImage after = window_->grabWindow().copy(bar);
    if (after != before) shot("journey-page-trace-on-title-bar.png");
    EXPECT_TRUE(after == before) << "the title bar keeps a trace of the page";
  }
}

// The six launch-argument fields: a Backspace after closing deletes nothing.
TEST_F(InputJourneys, TheArgumentFieldsOfAClosedOverlayTakeNoKeys) {
  const auto before = survival_on_disk().launch_config;
  for (const char* row :
       {"row_extra_jvm_args", "row_extra_mc_args", "row_extra_class_paths",
        "row_execute_before_launch", "row_wrap_command", "row_execute_after_launch"}) {
    SCOPED_TRACE(row);
    QQuickItem* overlay = open_instance_settings();
    ASSERT_NE(overlay, nullptr);
    overlay->setProperty("advanced_expanded", true);
    QQuickItem* field = nullptr;
    ASSERT_TRUE(wait_for([&] {
      field = item(QStringLiteral("fieldInput"), item(QString::fromLatin1(row)));
      return field != nullptr && field->isVisible();
    }));
    // The keys given as a click would give them (the lower rows may lie
    // beyond what the panel scrolls to at this window size).
    field->forceActiveFocus();
    ASSERT_TRUE(field->hasActiveFocus());
    click_backdrop("instanceSettingsHost");
    press(Qt::Key_Backspace);
    EXPECT_EQ(hidden_focus(), QString());
    ASSERT_TRUE(wait_for([&] { return page_state_is("instanceSettingsHost", "closed"); }));
  }
  flush_saves();
  EXPECT_EQ(survival_on_disk().launch_config, before);
}

// The name editor ends with its overlay: typing after the close renames nothing.
TEST_F(InputJourneys, TheNameEditorEndsWhenItsOverlayCloses) {
  QQuickItem* overlay = open_instance_settings();
  ASSERT_NE(overlay, nullptr);
  // What a click on the name does: the editor opens with the keys.
  QMetaObject::invokeMethod(overlay, "name_clicked");
  QQuickItem* editor = nullptr;
  ASSERT_TRUE(wait_for([&] {
    editor = item(QStringLiteral("nameEditor"), overlay);
    return editor != nullptr && editor->hasActiveFocus();
  })) << "editing: "
      << InstanceSettingsBridge::get().editing();
  click_backdrop("instanceSettingsHost");
  type(QStringLiteral("zz"));
  EXPECT_EQ(hidden_focus(), QString());
  EXPECT_FALSE(InstanceSettingsBridge::get().editing());
  flush_saves();
  EXPECT_EQ(survival_on_disk().name, "Survival");
  EXPECT_FALSE(InstanceSettingsBridge::get().open());
}

// A click elsewhere in the settings view ends the edit of a field there.
TEST_F(InputJourneys, AClickElsewhereEndsASettingsFieldEdit) {
  NavigationState::get().navigate(QStringLiteral("settings"));
  QQuickItem* view = nullptr;
  ASSERT_TRUE(wait_for([&] {
    view = item("settingsSlot")->property("item").value<QQuickItem*>();
    return view != nullptr && view->property("filled").toBool() && view_settled();
  }));
  auto* scroller = view->property("scroller").value<QObject*>();
  QQuickItem* launch_page = item(QStringLiteral("page1"), view);
  ASSERT_NE(launch_page, nullptr);
  QMetaObject::invokeMethod(
      scroller, "jump_to",
      Q_ARG(double, launch_page->mapToItem(item("content", view), QPointF(0, 0)).y() - 16));
  QQuickItem* width = item(QStringLiteral("fieldInput"), in("row_window_size", "widthBox"));
  ASSERT_NE(width, nullptr);
  ASSERT_TRUE(wait_for([&] { return width->mapToScene(QPointF(0, 0)).y() < 400; }));
  click(width);
  ASSERT_TRUE(width->hasActiveFocus());
  QTest::keyClick(window_, Qt::Key_A, Qt::ControlModifier);
  type(QStringLiteral("1000"));
  // The Launch page's heading, then the empty foot of the page list.
  click(item(QStringLiteral("pageHeading"), launch_page));
  QQuickItem* nav = item(QStringLiteral("navColumn"), view);
  click(nav, QPointF(100, nav->height() - 20));
  type(QStringLiteral("77"));
  EXPECT_FALSE(width->hasActiveFocus());
  flush_saves();
  auto stored = config::load_from(paths_.config_file);
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->launch.width, 1000u);
  shot("journey-settings-field-left.png");
}

// The first opening of the instance settings in a run, on an instance that
// uses the launcher's settings: switching its own settings on copies them, all
// at their defaults, and the advanced options offer no reset.
TEST_F(InputJourneys, OwnSettingsSwitchedOnShowNoResetMarker) {
  auto& form = InstanceSettingsBridge::get();
  GameViewBridge::get().select_instance(QStringLiteral("creative"));
  ASSERT_TRUE(wait_for(
      [] { return GameViewBridge::get().current_instance_id() == QLatin1String("creative"); }));
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    GameViewBridge::get().open_instance_settings();
    ASSERT_TRUE(wait_for([&] {
      return page_state_is("instanceSettingsHost", "shown") &&
             item(QStringLiteral("instanceSettingsOverlay")) != nullptr &&
             form.name() == QLatin1String("Creative");
    }));
    QQuickItem* overlay = item(QStringLiteral("instanceSettingsOverlay"));
    QQuickItem* toggle = item("rowSwitch", item("row_enable_instance_specific_settings", overlay));
    ASSERT_NE(toggle, nullptr);
    scroll_to_field(overlay, toggle);
    click(toggle);
    ASSERT_TRUE(wait_for([&] { return form.enable_instance_specific_settings(); }));
    QQuickItem* advanced = item("row_advanced", overlay);
    ASSERT_NE(advanced, nullptr);
    scroll_to_field(overlay, advanced);
    EXPECT_FALSE(form.advanced_customised()) << form.gc().toStdString();
    QQuickItem* marker = item("titleMarker", advanced);
    EXPECT_TRUE(marker == nullptr || !marker->isVisible());
    if (opening == 0) shot("journey-own-settings-on.png");
    // Off again, and closed: the next opening starts as this one did.
    scroll_to_field(overlay, toggle);
    click(toggle);
    ASSERT_TRUE(wait_for([&] { return !form.enable_instance_specific_settings(); }));
    InstanceSettingsBridge::get().close();
    ASSERT_TRUE(wait_for([&] {
      return item("instanceSettingsHost") == nullptr ||
             page_state_is("instanceSettingsHost", "closed");
    }));
  }
}

// Tab hands the keys from field to field down the settings pages: each field
// that takes them is scrolled into view, so nothing typed lands out of sight.
TEST_F(InputJourneys, TabScrollsTheFieldThatTakesTheKeysIntoView) {
  NavigationState::get().navigate(QStringLiteral("settings"));
  QQuickItem* view = nullptr;
  ASSERT_TRUE(wait_for([&] {
    view = item("settingsSlot")->property("item").value<QQuickItem*>();
    return view != nullptr && view->property("filled").toBool() && view_settled();
  }));
  auto* scroller = view->property("scroller").value<QObject*>();
  QQuickItem* launch_page = item(QStringLiteral("page1"), view);
  ASSERT_NE(launch_page, nullptr);
  QMetaObject::invokeMethod(
      scroller, "jump_to",
      Q_ARG(double, launch_page->mapToItem(item("content", view), QPointF(0, 0)).y() - 16));
  QQuickItem* height = item(QStringLiteral("fieldInput"), in("row_window_size", "heightBox"));
  ASSERT_NE(height, nullptr);
  ASSERT_TRUE(wait_for([&] { return height->mapToScene(QPointF(0, 0)).y() < 400; }));
  ASSERT_TRUE(focus_by_click(height));
  QQuickItem* area = item(QStringLiteral("pageArea"), view);
  const auto in_sight = [&](QQuickItem* field) {
    const QRectF shown = field->mapRectToItem(area, field->boundingRect());
    return shown.top() >= 0 && shown.bottom() <= area->height();
  };
  int moved = 0;
  for (int tab = 0; tab < 12; ++tab) {
    QQuickItem* before = window_->activeFocusItem();
    press(Qt::Key_Tab);
    QQuickItem* focused = window_->activeFocusItem();
    if (focused == nullptr || focused == before || !area->isAncestorOf(focused)) continue;
    ++moved;
    EXPECT_TRUE(wait_for([&] { return in_sight(focused); }))
        << tab << " " << focused->mapRectToItem(area, focused->boundingRect()).y();
  }
  EXPECT_GT(moved, 2);
  shot("journey-settings-tab-in-sight.png");
}

// Right after Settings is chosen the game view still fades out on top of it;
// a click there reaches the settings view, never the leaving game view.
TEST_F(InputJourneys, ClicksReachTheEnteringViewNotTheLeavingOne) {
  auto& popup = ui::globals::UiGlobals::require().dropdown_popup_state();
  {
    // The window's clock held, so that the change of view lasts as long as
    // the test needs: on a slow renderer it lasts as long.
    widget_gallery::ManualClock clock;
    NavigationState::get().navigate(QStringLiteral("settings"));
    QQuickItem* language = nullptr;
    // Into the fade: the game view is leaving and the settings view shows its first rows.
    for (int step = 0; step < 30; ++step) {
      clock.advance_by(5);
      QCoreApplication::processEvents();
      window_->grabWindow();
      language = item(QStringLiteral("rowDropdown"), item("row_language"));
      if (language != nullptr && NavigationState::get().transition() == QLatin1String("running"))
        break;
    }
    ASSERT_NE(language, nullptr);
    ASSERT_EQ(NavigationState::get().transition(), QStringLiteral("running"));
    QQuickItem* game = item("gameView");
    ASSERT_NE(game, nullptr);
    ASSERT_GT(game->opacity(), 0.0) << "the game view has faded out already";
    click(language);
    EXPECT_TRUE(popup.open());
    EXPECT_EQ(popup.owner_id(), QStringLiteral("settings"));
  }
  ASSERT_TRUE(wait_for([this] { return view_settled(); }));
  // The left view goes with the next round of deferred deletions.
  EXPECT_TRUE(wait_for([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return item("gameView") == nullptr;
  }));
  shot("journey-settings-entered.png");
}

// A drop-down open in Settings, the palette over it by its shortcut, Escape:
// the very next click on Home acts.
TEST_F(InputJourneys, TheClickAfterEscapeClosesThePaletteActs) {
  auto& g = ui::globals::UiGlobals::require();
  auto& palette = g.command_palette_bridge();
  NavigationState::get().navigate(QStringLiteral("settings"));
  ASSERT_TRUE(wait_for([this] { return view_settled(); }));
  QQuickItem* language = nullptr;
  ASSERT_TRUE(
      wait_for([&] { return (language = item("rowDropdown", item("row_language"))) != nullptr; }));
  click(language);
  ASSERT_TRUE(g.dropdown_popup_state().open());
  QTest::keyClick(window_, Qt::Key_Slash, Qt::ControlModifier);
  ASSERT_TRUE(wait_for([&] { return palette.open(); }));
  ASSERT_TRUE(wait_for([&] { return item("paletteSearchField")->hasActiveFocus(); }));
  // The drop-down has closed under the palette, shrinking away.
  EXPECT_TRUE(wait_for([&] { return !item("popupHost")->property("catching").toBool(); }));
  press(Qt::Key_Escape);
  EXPECT_FALSE(palette.open());
  EXPECT_EQ(hidden_focus(), QString());
  click(item("homeButton"));
  EXPECT_EQ(NavigationState::get().current_view(), QStringLiteral("game"));
  ASSERT_TRUE(wait_for([this] { return view_settled(); }));
  shot("journey-palette-escaped.png");
}

// Escape closes the content overlay as a click on its backdrop does, the
// details page first when it lies on top.
TEST_F(InputJourneys, EscapeClosesTheContentOverlay) {
  auto& content = ContentOverlayBridge::get();
  GameViewBridge::get().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(wait_for([&] { return page_state_is("modsHost", "shown"); }));
  press(Qt::Key_Escape);
  EXPECT_EQ(content.kind(), QString());
  ASSERT_TRUE(wait_for([&] { return page_state_is("modsHost", "closed"); }));
  // Nothing open: Escape changes nothing.
  press(Qt::Key_Escape);
  EXPECT_EQ(NavigationState::get().current_view(), QStringLiteral("game"));
  shot("journey-content-escaped.png");
}

// A page that opens over the game view takes the keys from the instance
// search: typing and Escape on the Saves page leave the search and the list.
TEST_F(InputJourneys, AnOverlayOpenedOverTheViewTakesItsKeys) {
  QQuickItem* search = in("gameView", "searchInput");
  ASSERT_NE(search, nullptr);
  ASSERT_TRUE(focus_by_click(search));
  const int listed = GameViewBridge::get().instances().rowCount();
  GameViewBridge::get().open_content(QStringLiteral("saves"));
  ASSERT_TRUE(wait_for([&] { return page_state_is("savesHost", "shown"); }));
  EXPECT_FALSE(search->hasActiveFocus());
  type(QStringLiteral("zz"));
  press(Qt::Key_Escape);
  ASSERT_TRUE(wait_for([&] { return page_state_is("savesHost", "closed"); }));
  EXPECT_EQ(GameViewBridge::get().search_text(), QString());
  EXPECT_EQ(search->property("text").toString(), QString());
  EXPECT_EQ(GameViewBridge::get().instances().rowCount(), listed);
  EXPECT_EQ(hidden_focus(), QString());
  shot("journey-saves-page-took-the-keys.png");
}

// Every overlay and view in turn: open it, give one of its fields the keys,
// close it, type. Nothing typed reaches a value or the disk, and the focus
// never rests on anything hidden.
TEST_F(InputJourneys, NothingClosedKeepsTheKeys) {
  auto& g = ui::globals::UiGlobals::require();
  struct Stop {
    const char* name;
    std::function<void()> open;
    std::function<QQuickItem*()> field;
    std::function<void()> close;
  };
  const auto navigate = [](const char* view) {
    return [view] { NavigationState::get().navigate(QString::fromLatin1(view)); };
  };
  const std::vector<Stop> stops = {
      {"instance settings", [&] { memory_field(open_instance_settings()); },
       [&] { return item(QStringLiteral("fieldInput"), item("row_max_memory")); },
       [] { InstanceSettingsBridge::get().close(); }},
      {"mods page", [] { GameViewBridge::get().browse_content_online(); },
       [&] { return in("packsHost", "searchInput"); },
       [] { ContentOverlayBridge::get().clear_query(); }},
      {"game view", [] {}, [&] { return in("gameView", "searchInput"); }, navigate("settings")},
      {"settings view",
       [&] {
         // Scrolled to the memory row once the whole column is made.
         QQuickItem* view = nullptr;
         ASSERT_TRUE(wait_for([&] {
           view = item("settingsSlot")->property("item").value<QQuickItem*>();
           return view != nullptr && view->property("filled").toBool();
         }));
         QQuickItem* row = nullptr;
         ASSERT_TRUE(wait_for([&] { return (row = item("row_max_memory", view)) != nullptr; }));
         QMetaObject::invokeMethod(
             view->property("scroller").value<QObject*>(), "jump_to",
             Q_ARG(double, row->mapToItem(item("content", view), {}).y() - 120));
       },
       [&] { return item(QStringLiteral("fieldInput"), in("row_max_memory", "numberBox")); },
       navigate("game")},
      {"command palette", [&] { g.command_palette_bridge().open_requested(); },
       [&] { return item("paletteSearchField"); }, [&] { g.command_palette_bridge().dismissed(); }},
      {"add-account dialog",
       [&] {
         g.dialog_flags().set_account_add_open(true);
         g.account_add_bridge().set_method(QStringLiteral("offline"));
       },
       [&] { return in("offlineNameField", "formInput"); },
       [&] { g.dialog_flags().set_account_add_open(false); }},
      {"multiplayer dialog",
       [&] {
         auto& mp = g.multiplayer_bridge();
         mp.set_page(QStringLiteral("multiplayerManager"));
         mp.set_guest_code_input(true);
         mp.set_dialog_open(true);
       },
       [&] { return item("inviteCodeInput"); },
       [&] {
         g.multiplayer_bridge().set_dialog_open(false);
         g.multiplayer_bridge().set_guest_code_input(false);
       }},
      {"resource packs page",
       [] {
         GameViewBridge::get().open_content(QStringLiteral("resourcepacks"));
         ContentOverlayBridge::get().select_source(QStringLiteral("modrinth"));
       },
       [&] { return in("resourcepacksHost", "searchInput"); },
       [] { ContentOverlayBridge::get().clear_query(); }},
  };
  for (const Stop& stop : stops) {
    SCOPED_TRACE(stop.name);
    stop.open();
    QPointer<QQuickItem> field;
    ASSERT_TRUE(wait_for([&] {
      field = stop.field();
      return field && field->isVisible() && field->isEnabled() && view_settled() &&
             field->mapToScene(QPointF(0, field->height())).y() < window_->height();
    }));
    ASSERT_TRUE(focus_by_click(field));
    const QString text = field->property("text").toString();
    const auto files = files_on_disk();
    stop.close();
    type(QStringLiteral("77"));
    EXPECT_EQ(hidden_focus(), QString());
    ASSERT_TRUE(wait_for([this] { return view_settled(); }));
    type(QStringLiteral("7"));
    EXPECT_EQ(hidden_focus(), QString());
    if (field) {
      EXPECT_EQ(field->property("text").toString(), text);
    }
    flush_saves();
    EXPECT_EQ(files_on_disk(), files);
  }
  shot("journey-walk-end.png");
}

}  // namespace
