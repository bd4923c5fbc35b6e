// The interface switched through its languages at run time, in the main
// window composed as the program composes it (every controller wired, a fresh
// home with three instances, one of them with a long name): the game view,
// its overlays, the launch view, the settings pages, the setup wizard's
// steps, the dialogs and the command palette. In each language every visible
// text must have followed the switch (no text left in its source form where
// the catalogue translates it) and must fit: it stays in its box, its
// clipping ancestors and the window, nothing drawn above it hides it, and it
// does not run into another text of its box. Screenshots of the main views in
// German, Japanese, Simplified Chinese and Russian go to
// build/screenshots/i18n-<view>-<language>.png. At the window's default size
// every view, overlay, dialog, popup and wizard step the walk reaches is
// checked in every language, English included, and a text must not be elided
// without a tooltip that shows it whole either. A stop that does not fit
// saves build/screenshots/fit-fault-<stop>-<language>.png.
//
// Each language is entered from the source texts, so a text that misses the
// switch is left in its source form and shows up.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "accessible_tree.hpp"
#include "account/records.hpp"
#include "config/file.hpp"
#include "context/app_context.hpp"
#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "pelmo_build_paths.h"
#include "program_window.hpp"
#include "storage/locations.hpp"
#include "storage/paths.hpp"
#include "storage/system_info.hpp"
#include "support/runtime/runtime.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/ui_texts.hpp"
#include "testing/world_writer.hpp"
#include "ui/common/error_text.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/account_view/account_view_bridge.hpp"
#include "ui/overlays/command_palette/command_palette_bridge.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/overlays/dialogs/account_add/account_add_bridge.hpp"
#include "ui/overlays/dialogs/create_instance/create_instance_bridge.hpp"
#include "ui/overlays/dialogs/multiplayer/controller.hpp"
#include "ui/overlays/instance_settings/controller.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/overlays/music_player/controller.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/shell/window_handlers.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/views/settings/controller.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/wiring.hpp"
#include "version/manifest.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace texts = pelmo_testing::ui_texts;
namespace app_config = ui::services::app_config;
using ui::globals::GameViewBridge;
using ui::globals::NavigationState;
using ui::globals::SettingsBridge;

// Neither is the instance's name bound: one too long for any place that shows it.
constexpr const char* kLongInstanceName =
    "Forge Pack with a rather long instance name here, for the winter builds of the whole "
    "family and friends";
// No name field sets a bound, so the account's name is one too long for the
// bar at any window size: it must be cut there, never push what follows.
constexpr const char* kLongAccountName =
    "Alexandra_the_patient_tower_builder_of_the_northern_snowy_hills_who_never_stops_"
    "building_towers";

// The languages whose main views are saved as screenshots.
const QStringList kShotLanguages = {QStringLiteral("de_DE"), QStringLiteral("ja_JP"),
                                    QStringLiteral("zh_CN"), QStringLiteral("ru_RU")};

using widget_gallery::wait_for;

// The catalogues of every language, loaded once per process.
const std::map<QString, std::unique_ptr<texts::Catalogue>>& catalogues() {
  static const auto loaded = [] {
    std::map<QString, std::unique_ptr<texts::Catalogue>> out;
    for (const QString& name : ui::text::catalogue_names()) {
      QString error;
      auto catalogue = texts::Catalogue::load(
          QStringLiteral(PELMO_TRANSLATIONS_DIR "/") + name + QStringLiteral(".ts"),
          QStringLiteral(":/i18n/") + name + QStringLiteral(".qm"), &error);
      EXPECT_NE(catalogue, nullptr) << error.toStdString();
      if (catalogue) out.emplace(name, std::move(catalogue));
    }
    return out;
  }();
  return loaded;
}

// The walk itself, on a small page in German: texts that missed the switch
// are found and those that followed it are not, hidden texts are not walked,
// a text that runs past its card or is cut by a clipping box is told from one
// that elides or is scrolled partly out of view, and a text that leaves the
// window or lies under something drawn above it is found.
TEST(LanguageWalkHelper, FindsTextsThatMissedTheSwitchOrDoNotFit) {
  widget_gallery::app();
  app_config::reset_language_for_tests();
  QQmlEngine engine;
  app_config::install_locale_table(engine);
  app_config::apply_language("de_DE");
  QQmlComponent component(&engine);
  component.setData(R"(import QtQuick
Item {
    Column {
        Text { objectName: "literal"; text: "Brand and Asset Guidelines" }
        Text { objectName: "literalArg"; text: "Installed: 1.20.1" }
        Text { objectName: "literalInside"; text: "Anmeldung fehlgeschlagen: Brand and Asset Guidelines" }
        Text { objectName: "authorLine"; text: "by " }
        Text { text: qsTranslate("AboutFooter", "Brand and Asset Guidelines") }
        Text { text: qsTranslate("InstalledVersionLabel", "Installed: %1").arg("1.20.1") }
        Text { text: "Brand and Asset Guidelines"; visible: false }
        Text { text: "Brand and Asset Guidelines"; opacity: 0 }
        Item { width: 0; height: 0; clip: true; Text { text: "Brand and Asset Guidelines" } }
    }
    Rectangle {
        objectName: "card"; y: 150; width: 100; height: 40; color: "grey"
        Text { objectName: "long"; text: "a text much longer than its card" }
        Text { y: 20; width: 100; elide: Text.ElideRight; text: "a text much longer than its card" }
    }
    Item {
        objectName: "viewport"; y: 200; width: 300; height: 50; clip: true
        Item {
            y: -10; width: 300; height: 120
            Text { text: "partly scrolled away" }
            Text { objectName: "cut"; x: 250; y: 30; text: "cut at the right" }
        }
    }
    Rectangle {
        objectName: "row"; y: 260; width: 300; height: 20; color: "grey"
        Text { objectName: "label"; text: "a label that runs on" }
        Text { objectName: "value"; x: 60; text: "value" }
        Text { x: 200; text: "apart" }
    }
    Rectangle {
        objectName: "over"; x: 20; y: 262; width: 80; height: 20; color: "black"
        Text { text: "on top" }
    }
    Rectangle {
        objectName: "lower"; x: 400; y: 150; width: 180; height: 40; color: "grey"
        Text { objectName: "hidden"; x: 4; text: "under a card" }
    }
    Rectangle { objectName: "upper"; x: 430; y: 150; width: 40; height: 20; color: "white" }
    // Drawn through a cached picture of itself, which hides none of its texts.
    Rectangle {
        x: 400; y: 60; width: 190; height: 30; color: "grey"; layer.enabled: true
        Text { text: "in its own picture" }
    }
    Text { objectName: "edge"; x: 530; y: 120; text: "past the window's edge" }
    Item {
        objectName: "narrow"; x: 420; y: 210; width: 70; height: 36; clip: true
        Rectangle {
            objectName: "wide"; width: 200; height: 36; color: "grey"
            Text { objectName: "clipped"; text: "beyond the narrow clip" }
            Text {
                objectName: "elidedCut"; y: 18; width: 120; elide: Text.ElideRight
                text: "elided, but wider than the clip"
            }
        }
    }
    Item {
        objectName: "band"; x: 420; y: 265; width: 150; height: 20; clip: true
        Text { objectName: "raised"; y: -8; text: "raised above" }
    }
    Text { x: 505; y: 10; text: "beneath" }
    Item {
        objectName: "tooltip"; x: 500; y: 0; width: 100; height: 40
        Rectangle { anchors.fill: parent; color: "black" }
    }
    Rectangle { objectName: "backdrop"; visible: false; width: 600; height: 300; color: "#80000000" }
})",
                    QUrl());
  std::unique_ptr<QObject> root(component.create());
  ASSERT_NE(root, nullptr) << component.errorString().toStdString();
  QQuickWindow window;
  window.resize(600, 300);
  qobject_cast<QQuickItem*>(root.get())->setParentItem(window.contentItem());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.grabWindow();

  const auto& german = *catalogues().at(QStringLiteral("de_DE"));
  QStringList missed;
  for (const auto& shown : texts::shown_texts(&window)) {
    if (auto finding = german.left_in_source_form(shown)) {
      missed << shown.item->objectName() + " -> " + finding->expected;
    }
  }
  EXPECT_EQ(
      missed,
      (QStringList{"literal -> Marken- und Asset-Richtlinien", "literalArg -> Installiert: 1.20.1",
                   "literalInside -> Marken- und Asset-Richtlinien", "authorLine -> von "}));
  QStringList faults;
  for (const auto& fault : texts::layout_faults(&window)) {
    faults << fault.shown.item->objectName() + " " + fault.problem;
  }
  // Besides: a clipping ancestor above the box that holds a text (an elided
  // text too, when its width runs past it), one that does not scroll (a text
  // placed past it is cut, not scrolled away), the
  // window's edge, and what is drawn above a text (the tooltip, which opens
  // over the page on purpose, aside).
  EXPECT_EQ(
      faults,
      (QStringList{"long runs past : card", "cut cut by : viewport", "clipped cut by : narrow",
                   "elidedCut cut by : narrow", "raised cut by : band", "edge leaves the window",
                   "label under : over", "value under : over", "hidden under : upper"}));
  // Beneath a layer over the whole window the page is set aside.
  root->findChild<QObject*>(QStringLiteral("backdrop"))->setProperty("visible", true);
  window.grabWindow();
  faults.clear();
  for (const auto& fault : texts::layout_faults(&window)) {
    faults << fault.shown.item->objectName() + " " + fault.problem;
  }
  EXPECT_EQ(faults, (QStringList{"long runs past : card", "cut cut by : viewport",
                                 "clipped cut by : narrow", "elidedCut cut by : narrow",
                                 "raised cut by : band", "edge leaves the window"}));
  // Texts of one box that run into each other; a text of another box drawn
  // over them is not one of them.
  QStringList overlaps;
  for (const auto& [first, second] : texts::overlapping_texts(&window)) {
    overlaps << first.item->objectName() + " / " + second.item->objectName();
  }
  EXPECT_EQ(overlaps, (QStringList{"label / value"}));
  app_config::reset_language_for_tests();
}

class LanguageWalk : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    widget_gallery::reset_window_globals();
    app_config::reset_language_for_tests();
    paths_ = storage::launcher::build_paths_or_exit();
    ASSERT_TRUE(context::prepare_dirs(paths_));
    create("copper", "Copper Hills", instance::ModLoaderType::Fabric);
    create("tiny", "Tiny", std::nullopt);
    // A name of the player's own at a length the layout must bear.
    create("forge", kLongInstanceName, instance::ModLoaderType::Forge);
    add_content(paths_.instances_dir / "copper");
    // The launch stops at the version list, which never answers, so the
    // launch view stays up.
    vendor_.handle("GET", "/mc/game/version_manifest_v2.json",
                   [this](const pelmo_testing::RecordedRequest&) {
                     held_.hold();
                     return pelmo_testing::Response{404, "", "text/plain"};
                   });
    shared::Endpoints endpoints;
    endpoints.version_meta = endpoints.libraries = endpoints.assets = endpoints.version_objects =
        vendor_.base_url();
    app_ = context::build_app_context(paths_, endpoints, runtime_);
  }
  void TearDown() override {
    held_.release();
    if (window_ != nullptr) window_->hide();
    engine_.reset();
    controllers_.reset();
    app_config::reset_language_for_tests();
  }

  void create(const char* id, const char* name, std::optional<instance::ModLoaderType> loader) {
    instance::InstanceConfig config;
    config.name = name;
    config.runtime.minecraft = "1.20.1";
    config.runtime.mod_loader_type = loader;
    if (loader) config.runtime.mod_loader_version = "0.15.11";
    ASSERT_TRUE(instance::create_instance(paths_.instances_dir, config, id));
  }

  // A mod, a resource pack and a world, so the content pages show rows.
  static void add_content(const fs::path& dir) {
    fs::create_directories(dir / "mods");
    pelmo_testing::JarWriter()
        .add("fabric.mod.json", R"({"schemaVersion": 1, "id": "lantern", "version": "1.2.0",
                                    "name": "Lantern", "description": "Softer light"})")
        .write(dir / "mods" / "lantern-1.2.0.jar");
    pelmo_testing::write_file(
        dir / "resourcepacks" / "Crisp" / "pack.mcmeta",
        R"({"pack": {"pack_format": 15, "description": "Sharper textures"}})");
    pelmo_testing::WorldWriter(dir / "saves" / "Valley")
        .level_dat(3465, {pelmo_testing::nbt::string("LevelName", "Valley")});
  }

  // Start-up in the order of main(): the window with the language table, the
  // settings, the source texts, the bridge, every controller, the first view.
  void start(bool setup_completed) {
    ASSERT_TRUE(app_->settings->update([&](config::Config& settings) {
      settings.setup_completed = setup_completed;
      settings.current_account = account::OfflineAccount{account_name_, {}, std::nullopt};
    }));
    engine_ = std::make_unique<QQmlApplicationEngine>();
    app_config::install_locale_table(*engine_);
    auto window = ui::load_main_window(*engine_);
    ASSERT_TRUE(window.has_value());
    window_ = *window;
    // As the program sets them on Linux: the window buttons and the shortcut's chip.
    ui::shell::set_platform_members(*window_, storage::OsFamily::Linux);
    window_->resize(1280, 720);
    app_config::apply_language("");
    ASSERT_NO_FATAL_FAILURE(program_window::wire_and_show(window_, *app_, paths_, controllers_));
    rest();
  }

  // What the walk reads has come to rest: every shown text has kept its
  // words, place and opacity, and every clipping box its place and size, for
  // `quiet_ms` while events ran (pages slide and fade on the real clock, lists
  // fill in from the runtime, a dialog grows to a longer text, which its
  // panel cuts until the growth ends; a turning ring or a sweeping bar holds
  // no text).
  void rest(int quiet_ms = 300) {
    std::vector<std::tuple<QQuickItem*, QString, QRectF, double>> last;
    QElapsedTimer since_change;
    since_change.start();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          settle();
          auto now = shown_now();
          if (now != last) {
            last = std::move(now);
            since_change.restart();
            return false;
          }
          return since_change.elapsed() >= quiet_ms;
        },
        30000))
        << "the shown texts never came to rest";
  }
  // After a language switch: what C++ recomputes for it is in.
  void drained() { rest(100); }
  std::vector<std::tuple<QQuickItem*, QString, QRectF, double>> shown_now() {
    std::vector<std::tuple<QQuickItem*, QString, QRectF, double>> out;
    std::function<void(QQuickItem*, double)> visit = [&](QQuickItem* at, double opacity) {
      if (!at->isVisible()) return;
      opacity *= at->opacity();
      if (at->inherits("QQuickText") || at->inherits("QQuickTextInput") ||
          at->inherits("QQuickTextEdit"))
        out.emplace_back(at, at->property("text").toString(),
                         at->mapRectToScene(at->boundingRect()), opacity);
      else if (at->clip())
        out.emplace_back(at, QString(), at->mapRectToScene(at->boundingRect()), opacity);
      for (QQuickItem* child : at->childItems()) visit(child, opacity);
    };
    visit(window_->contentItem(), 1.0);
    return out;
  }
  void settle() {
    QCoreApplication::processEvents();
    window_->grabWindow();  // runs pending layouts
  }
  QQuickItem* item(const char* name) {
    QQuickItem* found =
        widget_gallery::Page::find_in(window_->contentItem(), QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // Walks what is on screen now through every language. `shot` names the
  // screenshots of the four languages of kShotLanguages ("" for none).
  void walk(const QString& stop, const QString& shot = {}) {
    SCOPED_TRACE(stop.toStdString());
    for (const QString& language : ui::text::catalogue_names()) {
      app_config::apply_language("");
      settle();
      app_config::apply_language(language.toStdString());
      settle();
      drained();  // texts that C++ recomputes after the switch
      const auto& catalogue = *catalogues().at(language);
      for (const auto& shown : texts::shown_texts(window_)) {
        if (auto finding = catalogue.left_in_source_form(shown)) {
          untranslated_ << QStringLiteral("%1 %2 | %3 | \"%4\" (%5), catalogue: \"%6\"")
                               .arg(language, stop, shown.where, shown.text,
                                    finding->message.context, finding->expected);
        }
      }
      for (const auto& fault : texts::layout_faults(window_)) {
        QStringList sources;
        for (const auto& m : catalogue.messages_showing(fault.shown.text)) {
          sources << m.context + " \"" + m.source + "\"";
        }
        layout_ << QStringLiteral("%1 %2 | %3 | \"%4\" %5 (%6)")
                       .arg(language, stop, fault.shown.where, fault.shown.text, fault.problem,
                            sources.join(", "));
      }
      for (const auto& [first, second] : texts::overlapping_texts(window_)) {
        layout_ << QStringLiteral("%1 %2 | %3 | \"%4\" overlaps \"%5\" (%6)")
                       .arg(language, stop, first.where, first.text, second.text, second.where);
      }
      if (!shot.isEmpty() && kShotLanguages.contains(language)) {
        const QString file = QStringLiteral("i18n-%1-%2.png").arg(shot, language);
        window_->grabWindow().save(widget_gallery::screenshot_path(file.toUtf8().constData()));
      }
    }
    app_config::apply_language("");
    settle();
  }

  // Every text followed every switch; every finished translation fits.
  void expect_all_followed_and_fit() {
    EXPECT_TRUE(untranslated_.isEmpty()) << "texts left in their source form:\n"
                                         << untranslated_.join('\n').toStdString();
    EXPECT_TRUE(layout_.isEmpty()) << "texts that do not fit:\n"
                                   << layout_.join('\n').toStdString();
  }

  pelmo_testing::TempHome home_;
  version::FreshManifestCopy fresh_manifest_;  // the process keeps one copy
  pelmo_testing::Gate held_;
  pelmo_testing::FakeService vendor_;
  support::runtime::Runtime runtime_{2};
  storage::LauncherPaths paths_;
  std::unique_ptr<context::AppContext> app_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<ui::Controllers> controllers_;
  QQuickWindow* window_ = nullptr;
  QStringList untranslated_;
  QStringList layout_;
  // The account the window starts with.
  std::string account_name_ = "Steve";
};

TEST_F(LanguageWalk, GameViewItsOverlaysAndTheLaunchView) {
  account_name_ = kLongAccountName;
  start(true);
  ASSERT_TRUE(wait_for([] { return GameViewBridge::get().instances().rowCount() >= 3; }));
  GameViewBridge::get().select_instance(QStringLiteral("forge"));
  rest();
  walk(QStringLiteral("game long name"), QStringLiteral("game-long-name"));
  GameViewBridge::get().select_instance(QStringLiteral("copper"));
  rest();
  walk(QStringLiteral("game"), QStringLiteral("game"));

  GameViewBridge::get().open_instance_settings();
  rest();
  QQuickItem* overlay = item("instanceSettingsOverlay");
  ASSERT_NE(overlay, nullptr);
  // From the top to the end, a window height less a margin at a time.
  const double end = overlay->property("max_scroll").toDouble();
  for (double at = 0;; at = std::min(end, at + window_->height() - 150)) {
    QMetaObject::invokeMethod(overlay, "scroll_to", Q_ARG(QVariant, at));
    rest();
    walk(QStringLiteral("instance settings at %1").arg(at));
    if (at >= end) break;
  }
  ui::globals::InstanceSettingsBridge::get().close();
  rest();

  for (const char* kind : {"mods", "resourcepacks", "saves"}) {
    GameViewBridge::get().open_content(QString::fromLatin1(kind));
    rest();
    walk(QStringLiteral("content ") + kind);
    ui::globals::ContentOverlayBridge::get().clear_query();
    rest();
  }

  GameViewBridge::get().launch();
  ASSERT_TRUE(wait_for([] { return NavigationState::get().current_view() == "launch"; }));
  rest();
  walk(QStringLiteral("launch"));
  expect_all_followed_and_fit();
}

TEST_F(LanguageWalk, SettingsPages) {
  start(true);
  NavigationState::get().navigate(QStringLiteral("settings"));
  rest();
  QQuickItem* slot = item("settingsSlot");
  ASSERT_NE(slot, nullptr);
  auto* view = slot->property("item").value<QQuickItem*>();
  ASSERT_NE(view, nullptr);
  // The collapsible groups open, so their rows are walked too.
  for (const char* group :
       {"data_storage_expanded", "advanced_launch_expanded", "java_runtimes_expanded"})
    view->setProperty(group, true);
  rest();
  auto* scroller = view->property("scroller").value<QObject*>();
  QQuickItem* content = item("content");
  ASSERT_TRUE(scroller != nullptr && content != nullptr);
  const char* shots[] = {"", "settings-launch", "settings-java", "", "", "", "", ""};
  for (int page = 0; page < 8; ++page) {
    QQuickItem* top = item(("page" + std::to_string(page)).c_str());
    ASSERT_NE(top, nullptr);
    // Each page from its top, then the rest of a page taller than the window.
    const double start = top->mapToItem(content, QPointF(0, 0)).y() - 16;
    for (double at = start; at < start + top->height(); at += window_->height() - 100) {
      QMetaObject::invokeMethod(scroller, "jump_to", Q_ARG(double, at));
      rest();
      walk(QStringLiteral("settings page %1 at %2").arg(page).arg(at - start),
           at == start ? QString::fromLatin1(shots[page]) : QString());
    }
  }
  expect_all_followed_and_fit();
}

TEST_F(LanguageWalk, SetupWizardSteps) {
  start(false);
  ASSERT_EQ(NavigationState::get().current_view(), "setup");
  QQuickItem* setup = item("setupView");
  ASSERT_NE(setup, nullptr);
  auto* steps = setup->property("state_machine").value<QObject*>();
  ASSERT_NE(steps, nullptr);
  const QStringList names = setup->property("steps").toStringList();
  for (int i = 0; i < names.size(); ++i) {
    QMetaObject::invokeMethod(steps, "go_to_step", Q_ARG(int, i), Q_ARG(bool, true));
    rest();
    ASSERT_EQ(setup->property("current_step").toString(), names[i]);
    const QString shot = names[i] == "language"         ? QStringLiteral("setup-language")
                         : names[i] == "launch-options" ? QStringLiteral("setup-launch")
                                                        : QString();
    walk(QStringLiteral("setup step ") + names[i], shot);
  }
  expect_all_followed_and_fit();
}

TEST_F(LanguageWalk, DialogsAndTheCommandPalette) {
  start(true);
  auto& flags = ui::globals::DialogFlags::get();
  GameViewBridge::get().add_account_requested();
  ASSERT_TRUE(wait_for([&] { return flags.account_add_open(); }));
  rest();
  for (const char* method : {"microsoft", "yggdrasil", "offline"}) {
    ui::globals::AccountAddBridge::get().set_method(QString::fromLatin1(method));
    rest();
    walk(QStringLiteral("add account ") + method,
         method == std::string("microsoft") ? QStringLiteral("add-account") : QString());
  }
  // The next window starts from a fresh dialog.
  ui::globals::AccountAddBridge::get().reset();
  flags.set_account_add_open(false);
  rest();

  GameViewBridge::get().new_instance_requested();
  ASSERT_TRUE(wait_for([&] { return flags.create_instance_open(); }));
  rest();
  auto& create = ui::globals::CreateInstanceBridge::get();
  for (const char* page : {"minecraft-choose", "settings", "mod-loader-choose"}) {
    create.set_page(QString::fromLatin1(page));
    rest();
    walk(QStringLiteral("create instance ") + page,
         page == std::string("settings") ? QStringLiteral("create-instance") : QString());
  }
  flags.set_create_instance_open(false);
  rest();

  auto& palette = ui::globals::CommandPaletteBridge::get();
  palette.open_requested();
  ASSERT_TRUE(wait_for([&] { return palette.open(); }));
  rest();
  walk(QStringLiteral("command palette"));
  palette.set_query(QStringLiteral("java"));
  palette.query_edited();
  rest();
  walk(QStringLiteral("command palette search"));
  expect_all_followed_and_fit();
}

// Whether an elided text is cut on purpose with its whole text reachable:
// the tooltip owner around it (a row's one-line description) shows it. An
// owner is what the window's tooltip asks to keep it on its line.
bool whole_text_reachable(const QQuickItem* text) {
  for (const QQuickItem* up = text->parentItem(); up != nullptr; up = up->parentItem()) {
    if (up->metaObject()->indexOfMethod("refresh()") >= 0) {
      return up->property("text").toString() == text->property("text").toString();
    }
  }
  return false;
}

// What does not fit at the default window size, in `language`: the layout
// faults, texts cut short by their elision (those the walk lets pass) unless
// a tooltip shows them whole, and texts that run into another of their box.
QStringList fit_faults(QQuickWindow* window, const QString& language, const QString& stop) {
  QStringList out;
  for (const auto& fault : texts::layout_faults(window)) {
    out << QStringLiteral("%1 %2 | %3 | \"%4\" %5")
               .arg(language, stop, fault.shown.where, fault.shown.text, fault.problem);
  }
  for (const auto& shown : texts::shown_texts(window)) {
    if (shown.item->property("truncated").toBool() && !whole_text_reachable(shown.item)) {
      out << QStringLiteral("%1 %2 | %3 | \"%4\" elided")
                 .arg(language, stop, shown.where, shown.text);
    }
  }
  for (const auto& [first, second] : texts::overlapping_texts(window)) {
    out << QStringLiteral("%1 %2 | %3 | \"%4\" overlaps \"%5\" (%6)")
               .arg(language, stop, first.where, first.text, second.text, second.where);
  }
  return out;
}

// Calls `method` on `item` or the nearest ancestor that has it.
bool call_up(QQuickItem* item, const char* method) {
  for (; item != nullptr; item = item->parentItem()) {
    const QByteArray signature = QByteArray(method) + "()";
    if (item->metaObject()->indexOfMethod(signature.constData()) >= 0) {
      return QMetaObject::invokeMethod(item, method);
    }
  }
  return false;
}

class DefaultWindowSize : public LanguageWalk {
 protected:
  void start_small(bool setup_completed) {
    start(setup_completed);
    window_->resize(840, 532);
    rest();
  }
  void enter(const QString& language) {
    app_config::apply_language("");
    settle();
    app_config::apply_language(language.toStdString());
    settle();
    drained();
  }
  // Every language, each with `check` run on what is on screen; the shots of
  // English and German go to build/screenshots/fit-<shot>-<language>.png.
  void each_language(const QString& shot, const std::function<void(const QString&)>& check) {
    for (const QString& language : ui::text::catalogue_names()) {
      enter(language);
      const qsizetype before = faults_.size();
      check(language);
      if (!shot.isEmpty()) save_shots(shot, language, faults_.size() > before);
    }
    app_config::apply_language("");
    settle();
  }
  void close_popup() {
    ui::globals::DropdownPopupState::get().setProperty("open", false);
    rest();
  }
  // Opens the shared popup through `opener` in every language (its rows are
  // filled in the language of the moment) and checks that every row fits.
  void popup_fits(const char* opener, const char* method, const QString& stop) {
    each_language({}, [&](const QString& language) {
      ASSERT_TRUE(call_up(item(opener), method)) << opener;
      rest();
      settle();
      faults_ << fit_faults(window_, language, stop);
      if (language == "en_US" || language == "de_DE") {
        const QString file = QStringLiteral("fit-%1-%2.png").arg(stop, language);
        window_->grabWindow().save(widget_gallery::screenshot_path(file.toUtf8().constData()));
      }
      close_popup();
    });
  }
  // Checks the stop on screen in every language. A language with faults
  // saves its shot to fit-fault-<stop>-<language>.png (and drops the shot of
  // an earlier run once the stop fits); English, German and the languages
  // named in kMended save fit-<stop>-<language>.png. `open` opens a popup
  // anew in each language (its rows are filled when it opens).
  void check_stop(const QString& stop, const std::function<void()>& open = {}) {
    QQuickItem* host = open ? item("popupHost") : nullptr;
    for (const QString& language : ui::text::catalogue_names()) {
      enter(language);
      if (open) {
        // Shut and opened again at once, the popup keeps its full height.
        ui::globals::DropdownPopupState::get().set_open(false);
        open();
        EXPECT_TRUE(wait_for([&] {
          return host->property("popup_height").toDouble() >=
                 host->property("full_height").toDouble();
        })) << stop.toStdString();
        settle();
      }
      const QStringList found = fit_faults(window_, language, stop);
      faults_ << found;
      save_shots(stop, language, !found.isEmpty());
    }
    if (open) close_popup();
    app_config::apply_language("");
    settle();
  }
  // Checks the stop in every language after `show` has put up, in that
  // language, what the stop shows (a reason or a notice the program writes
  // in the language of the moment).
  void check_stop_as(const QString& stop, const std::function<void()>& show) {
    each_language(stop, [&](const QString& language) {
      show();
      rest();
      faults_ << fit_faults(window_, language, stop);
    });
  }
  void save_shots(const QString& stop, const QString& language, bool faulty) {
    const QString name = QString(stop).replace(QRegularExpression("[^A-Za-z0-9]+"), "-");
    const QString fault = widget_gallery::screenshot_path(
        ("fit-fault-" + name + "-" + language + ".png").toUtf8().constData());
    const bool named =
        language == "en_US" || language == "de_DE" || mended().contains(language + '\t' + stop);
    if (!faulty) QFile::remove(fault);
    if (!faulty && !named) return;
    const QImage shot = window_->grabWindow();
    if (faulty) shot.save(fault);
    if (named) {
      shot.save(widget_gallery::screenshot_path(
          ("fit-" + name + "-" + language + ".png").toUtf8().constData()));
    }
  }
  // (language, stop) pairs whose faults were mended: their shots stay saved
  // to compare with the fault's.
  static const QSet<QString>& mended() {
    static const QSet<QString> pairs = [] {
      QSet<QString> out;
      for (const auto& [language, stop] : kMended) out << QString(language) + '\t' + stop;
      return out;
    }();
    return pairs;
  }
  static constexpr std::pair<const char*, const char*> kMended[] = {
      {"de_DE", "content details"},
      {"fr_FR", "create instance minecraft-choose"},
      {"es_ES", "create instance minecraft-choose"},
      {"pt_BR", "create instance minecraft-choose"},
      {"ru_RU", "multiplayer invite code"},
      {"fr_FR", "multiplayer invite code"},
      {"ja_JP", "setup-language"},
      {"ko_KR", "setup-language"},
      {"zh_CN", "setup-language"},
      {"zh_TW", "setup-language"},
      {"fr_FR", "game"},
      {"ru_RU", "game long name"},
      {"ru_RU", "settings page 6 at 0"},
      {"ru_RU", "instance settings at 0"},
      {"ja_JP", "add account yggdrasil"},
  };
  // Opens each visible drop-down box under `root` in every language.
  void check_dropdowns(QQuickItem* root, const QString& stop) {
    // The item tree, not the object tree: list delegates have no object parent.
    // Held weakly: the stops run the event loop, and a box that goes away
    // meanwhile is told, not touched.
    std::vector<QPointer<QQuickItem>> boxes;
    std::function<void(QQuickItem*)> collect = [&](QQuickItem* it) {
      if (it->objectName() == QLatin1String("rowDropdown")) boxes.emplace_back(it);
      for (QQuickItem* child : it->childItems()) collect(child);
    };
    collect(root);
    int n = 0;
    for (const QPointer<QQuickItem>& held : boxes) {
      QQuickItem* box = held.data();
      if (box == nullptr) {
        ADD_FAILURE() << stop.toStdString() << ": a drop-down box went away during the walk";
        continue;
      }
      if (!box->isVisible() || !visible_in_window(box)) continue;
      opened_.insert(box);
      check_stop(QStringLiteral("%1 drop-down %2").arg(stop).arg(n++),
                 [&] { ASSERT_TRUE(QMetaObject::invokeMethod(box, "toggle_popup")); });
    }
  }
  // The drop-down boxes under `root` that no stop opened.
  QStringList never_opened(QQuickItem* root) {
    QStringList out;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* it) {
      if (it->objectName() == QLatin1String("rowDropdown") && !opened_.contains(it)) {
        QQuickItem* row = it;
        while (row != nullptr && !row->objectName().startsWith(QLatin1String("row_")))
          row = row->parentItem();
        out << (row != nullptr ? row->objectName() : QStringLiteral("a drop-down"));
      }
      for (QQuickItem* child : it->childItems()) visit(child);
    };
    visit(root);
    return out;
  }
  bool visible_in_window(QQuickItem* it) {
    const QRectF box = it->mapRectToScene(it->boundingRect());
    return box.top() >= 40 && box.bottom() <= window_->height() - 8 && effectively_visible(it);
  }
  static bool effectively_visible(QQuickItem* it) {
    for (; it != nullptr; it = it->parentItem())
      if (!it->isVisible() || it->opacity() < 0.02) return false;
    return true;
  }
  // The account's pill and the globe beside it stand clear of "New instance",
  // and a click on the chevron reaches the chevron, whatever the name.
  QStringList bar_faults(const QString& language) {
    QQuickItem* globe = item("globeButton");
    QQuickItem* chevron = item("accountChevron");
    QQuickItem* add = item("newInstanceButton");
    if (globe == nullptr || chevron == nullptr || add == nullptr) return {language + " no bar"};
    QStringList out;
    const QRectF globe_box = globe->mapRectToScene(globe->boundingRect());
    const QRectF add_box = add->mapRectToScene(add->boundingRect());
    if (globe_box.right() > add_box.left() - 8)
      out << language + " the globe reaches \"New instance\"";
    const QPointF centre =
        chevron->mapToScene(QPointF(chevron->width() / 2, chevron->height() / 2));
    if (centre.x() > add_box.left() - 8)
      out << language + " the chevron lies under \"New instance\"";
    return out;
  }
  void walk_settings_pages(int first, int end);

  QStringList faults_;
  QSet<QQuickItem*> opened_;
};

TEST_F(DefaultWindowSize, GameViewTitleToolbarAndPopups) {
  account_name_ = kLongAccountName;
  start_small(true);
  ASSERT_TRUE(wait_for([] { return GameViewBridge::get().instances().rowCount() >= 3; }));
  GameViewBridge::get().select_instance(QString());
  ASSERT_TRUE(wait_for([] { return !GameViewBridge::get().has_current_instance(); }));
  rest();
  QQuickItem* title = item("headerTitle");
  QQuickItem* toolbar = item("toolbarReveal");
  ASSERT_TRUE(title != nullptr && toolbar != nullptr);
  auto& bridge = GameViewBridge::get();
  for (const char* group : {"none", "loader"}) {
    bridge.set_group_mode(QString::fromLatin1(group));
    rest();
    each_language(QStringLiteral("game-") + group, [&](const QString& language) {
      faults_ << fit_faults(window_, language, QStringLiteral("game view"));
      faults_ << bar_faults(language);
      // The title stays clear of the toolbar panel beside it.
      const QRectF title_box = title->mapRectToScene(title->boundingRect());
      const QRectF panel = toolbar->mapRectToScene(toolbar->boundingRect());
      if (title_box.right() > panel.left() || title_box.bottom() > window_->height() - 56) {
        faults_ << language + " title \"" + title->property("text").toString() + "\" overlaps";
      }
    });
  }
  for (const char* opener : {"sortDropdown", "groupDropdown"}) {
    popup_fits(opener, "toggle", QString::fromLatin1(opener));
  }
  popup_fits("accountPill", "toggle_switcher", QStringLiteral("account-switcher"));
  bridge.select_instance(QStringLiteral("copper"));
  rest();
  popup_fits("instanceHeader", "toggle_launch_menu", QStringLiteral("launch-menu"));
  EXPECT_TRUE(faults_.isEmpty()) << faults_.join('\n').toStdString();
}

TEST_F(DefaultWindowSize, SetupWizardSteps) {
  start_small(false);
  QQuickItem* setup = item("setupView");
  ASSERT_NE(setup, nullptr);
  auto* steps = setup->property("state_machine").value<QObject*>();
  QQuickItem* next = item("nextButton");
  QQuickItem* header = item("headerPanel");
  QQuickItem* bar = item("dragArea");
  ASSERT_TRUE(steps != nullptr && next != nullptr && header != nullptr && bar != nullptr);
  const QStringList names = setup->property("steps").toStringList();
  for (int i = 0; i < names.size(); ++i) {
    QMetaObject::invokeMethod(steps, "go_to_step", Q_ARG(int, i), Q_ARG(bool, true));
    rest();
    each_language(
        names[i] == "import-instances" ? QStringLiteral("setup-import")
                                       : QStringLiteral("setup-") + names[i],
        [&](const QString& language) {
          const QString stop = QStringLiteral("setup step ") + names[i];
          faults_ << fit_faults(window_, language, stop);
          // The Next button keeps a margin to the window's edge, and
          // the header band stands clear of the title bar.
          const QRectF box = next->mapRectToScene(next->boundingRect());
          if (box.right() > window_->width() - 8) {
            faults_ << language + " " + stop + ": the Next button reaches the edge";
          }
          if (header->mapToScene(QPointF(0, 0)).y() < bar->height() + 4) {
            faults_ << language + " " + stop + ": the header touches the title bar";
          }
          // The card's first view ends between the languages' rows.
          QQuickItem* view = item("scrollArea");
          const double fold = view->mapRectToScene(view->boundingRect()).bottom();
          for (const char* code : {"en_us", "zh_cn", "zh_tw", "ja_jp", "ko_kr", "de_de", "fr_fr",
                                   "es_es", "pt_br", "ru_ru", "tr_tr", "pl_pl"}) {
            QQuickItem* row =
                names[i] == "language" ? item((std::string("language_") + code).c_str()) : nullptr;
            if (row == nullptr) continue;
            const QRectF r = row->mapRectToScene(row->boundingRect());
            if (r.top() < fold && r.bottom() > fold)
              faults_ << language + " " + stop + ": the first view cuts " + row->objectName();
          }
        });
  }
  EXPECT_TRUE(faults_.isEmpty()) << faults_.join('\n').toStdString();
}

TEST_F(DefaultWindowSize, FoldingSettingsHeaders) {
  start_small(true);
  NavigationState::get().navigate(QStringLiteral("settings"));
  rest();
  auto* view = item("settingsSlot")->property("item").value<QQuickItem*>();
  ASSERT_NE(view, nullptr);
  auto* scroller = view->property("scroller").value<QObject*>();
  QQuickItem* content = item("content");
  QQuickItem* java = item("page2");
  ASSERT_TRUE(scroller != nullptr && content != nullptr && java != nullptr);
  const double top = java->mapToItem(content, QPointF(0, 0)).y() - 16;
  for (double at = top; at < top + java->height(); at += window_->height() - 100) {
    QMetaObject::invokeMethod(scroller, "jump_to", Q_ARG(double, at));
    rest();
    each_language(at == top ? QStringLiteral("settings-java") : QString(),
                  [&](const QString& language) {
                    faults_ << fit_faults(window_, language, QStringLiteral("java page"));
                    // A folding header's text ends before its chevron.
                    for (QQuickItem* chevron : view->findChildren<QQuickItem*>("chevron")) {
                      if (!chevron->isVisible()) continue;
                      const QRectF mark = chevron->mapRectToScene(chevron->boundingRect());
                      for (const auto& shown : texts::shown_texts(window_)) {
                        if (shown.painted.intersects(mark)) {
                          faults_ << language + " \"" + shown.text + "\" runs under a chevron";
                        }
                      }
                    }
                  });
  }
  EXPECT_TRUE(faults_.isEmpty()) << faults_.join('\n').toStdString();
}

// The game view with an instance (one with a long name first, and an
// account with a long name throughout), its overlays (the account view, the
// instance settings with their drop-downs, the content pages, a project's
// details, the screenshots), the music panel with its playlist and the
// launch view, at the default size in every language.
TEST_F(DefaultWindowSize, GameViewItsOverlaysAndTheLaunchView) {
  const fs::path shots = paths_.instances_dir / "copper" / "screenshots";
  fs::create_directories(shots);
  QImage picture(64, 36, QImage::Format_RGB32);
  picture.fill(Qt::darkGreen);
  ASSERT_TRUE(picture.save(QString::fromStdString((shots / "2024-05-01_10.00.00.png").string())));
  account_name_ = kLongAccountName;
  start_small(true);
  ASSERT_TRUE(wait_for([] { return GameViewBridge::get().instances().rowCount() >= 3; }));
  auto& game = GameViewBridge::get();
  game.select_instance(QStringLiteral("forge"));
  rest();
  check_stop(QStringLiteral("game long name"));
  // The rename pencil stays beside the cut name, inside its card.
  game.open_instance_settings();
  rest();
  check_stop(QStringLiteral("instance settings long name"));
  {
    QQuickItem* pencil = item("editIcon");
    QQuickItem* card = item("headerCard");
    ASSERT_TRUE(pencil != nullptr && card != nullptr);
    const QRectF mark = pencil->mapRectToScene(pencil->boundingRect());
    const QRectF box = card->mapRectToScene(card->boundingRect());
    EXPECT_TRUE(effectively_visible(pencil) && box.contains(mark))
        << "the pencil at " << mark.x() << " lies outside the card " << box.x() << "+"
        << box.width();
  }
  ui::globals::InstanceSettingsBridge::get().close();
  rest();
  game.select_instance(QStringLiteral("copper"));
  rest();
  check_stop(QStringLiteral("game"));

  game.open_account_view();
  ASSERT_TRUE(wait_for([] { return ui::globals::AccountViewBridge::get().open(); }));
  rest();
  check_stop(QStringLiteral("account view"));
  ui::globals::AccountViewBridge::get().close();
  rest();

  game.open_instance_settings();
  rest();
  QQuickItem* overlay = item("instanceSettingsOverlay");
  ASSERT_NE(overlay, nullptr);
  const double end = overlay->property("max_scroll").toDouble();
  for (double at = 0;; at = std::min(end, at + window_->height() - 150)) {
    QMetaObject::invokeMethod(overlay, "scroll_to", Q_ARG(QVariant, at));
    rest();
    const QString stop = QStringLiteral("instance settings at %1").arg(at);
    check_stop(stop);
    check_dropdowns(overlay, stop);
    if (at >= end) break;
  }
  EXPECT_EQ(never_opened(overlay), QStringList());
  ui::globals::InstanceSettingsBridge::get().close();
  rest();

  auto& content = ui::globals::ContentOverlayBridge::get();
  for (const char* kind : {"mods", "resourcepacks", "saves", "screenshots"}) {
    game.open_content(QString::fromLatin1(kind));
    rest();
    check_stop(QStringLiteral("content ") + kind);
    content.clear_query();
    rest();
  }

  // A project's details as the overlay shows them once they have arrived.
  game.open_content(QStringLiteral("mods"));
  rest();
  content.set_detail_title(QStringLiteral("Lantern"));
  content.set_detail_summary(QStringLiteral("Softer light for caves and villages"));
  content.set_detail_downloads(QStringLiteral("1,204,388"));
  content.set_detail_followers(QStringLiteral("2,310"));
  content.set_detail_has_followers(true);
  content.set_detail_is_mod(true);
  content.set_detail_is_modrinth(true);
  content.set_detail_project_id(QStringLiteral("lantern"));
  content.set_detail_platform(QStringLiteral("modrinth"));
  rest();
  check_stop(QStringLiteral("content details"));
  content.set_detail_platform({});
  rest();
  content.clear_query();
  rest();

  auto& music = ui::globals::MusicPlayerBridge::get();
  music.set_panel_open(true);
  rest();
  check_stop(QStringLiteral("music panel"));
  music.set_playlist_open(true);
  rest();
  check_stop(QStringLiteral("music playlist"));
  music.set_playlist_open(false);
  music.set_panel_open(false);
  rest();

  game.launch();
  ASSERT_TRUE(wait_for([] { return NavigationState::get().current_view() == "launch"; }));
  rest();
  check_stop(QStringLiteral("launch"));
  EXPECT_TRUE(faults_.isEmpty()) << faults_.join('\n').toStdString();
}

// The settings pages `first` up to `end` from their tops to their ends with
// the folding groups open, and the drop-downs met on the way.
void DefaultWindowSize::walk_settings_pages(int first, int end) {
  start_small(true);
  NavigationState::get().navigate(QStringLiteral("settings"));
  rest();
  auto* view = item("settingsSlot")->property("item").value<QQuickItem*>();
  ASSERT_NE(view, nullptr);
  for (const char* group :
       {"data_storage_expanded", "advanced_launch_expanded", "java_runtimes_expanded"})
    view->setProperty(group, true);
  rest();
  auto* scroller = view->property("scroller").value<QObject*>();
  QQuickItem* content = item("content");
  ASSERT_TRUE(scroller != nullptr && content != nullptr);
  QStringList unopened;
  for (int page = first; page < end; ++page) {
    QQuickItem* top = item(("page" + std::to_string(page)).c_str());
    ASSERT_NE(top, nullptr);
    const double start = top->mapToItem(content, QPointF(0, 0)).y() - 16;
    for (double at = start; at < start + top->height(); at += window_->height() - 100) {
      QMetaObject::invokeMethod(scroller, "jump_to", Q_ARG(double, at));
      rest();
      const QString stop = QStringLiteral("settings page %1 at %2").arg(page).arg(at - start);
      check_stop(stop);
      check_dropdowns(view, stop);
    }
    unopened << never_opened(top);
  }
  EXPECT_EQ(unopened, QStringList());
  EXPECT_TRUE(faults_.isEmpty()) << faults_.join('\n').toStdString();
}

// General, Launch, Java and Appearance.
TEST_F(DefaultWindowSize, TheFirstFourSettingsPagesAndTheirDropDowns) {
  walk_settings_pages(0, 4);
}

// Audio, Download, Accessibility and About.
TEST_F(DefaultWindowSize, TheLastFourSettingsPagesAndTheirDropDowns) {
  walk_settings_pages(4, 8);
}

// The add-account dialog with each method, the create-instance pages (the
// version chooser, the settings, the mod-loader chooser) and the command
// palette.
TEST_F(DefaultWindowSize, DialogsAndTheCommandPalette) {
  start_small(true);
  auto& flags = ui::globals::DialogFlags::get();
  GameViewBridge::get().add_account_requested();
  ASSERT_TRUE(wait_for([&] { return flags.account_add_open(); }));
  rest();
  for (const char* method : {"microsoft", "yggdrasil", "offline"}) {
    ui::globals::AccountAddBridge::get().set_method(QString::fromLatin1(method));
    rest();
    check_stop(QStringLiteral("add account ") + method);
  }
  // The next window starts from a fresh dialog.
  ui::globals::AccountAddBridge::get().reset();
  flags.set_account_add_open(false);
  rest();

  GameViewBridge::get().new_instance_requested();
  ASSERT_TRUE(wait_for([&] { return flags.create_instance_open(); }));
  rest();
  auto& create = ui::globals::CreateInstanceBridge::get();
  for (const char* page : {"minecraft-choose", "settings", "mod-loader-choose"}) {
    create.set_page(QString::fromLatin1(page));
    rest();
    check_stop(QStringLiteral("create instance ") + page);
  }
  // The version chooser with its rows (the list of the walk never answers),
  // then with the reason the list did not load.
  create.set_page(QStringLiteral("minecraft-choose"));
  create.versions().set_rows({{"1.21.4", "release", 2024, 12, 3},
                              {"25w02a", "snapshot", 2025, 1, 8},
                              {"1.21.4-pre3", "snapshot", 2024, 11, 26},
                              {"b1.7.3", "old_beta", 2011, 7, 8},
                              {"rd-132211", "old_alpha", 2009, 5, 13}});
  create.set_versions_loading(false);
  rest();
  check_stop(QStringLiteral("create instance version rows"));
  create.versions().set_rows({});
  create.set_versions_failed(true);
  check_stop_as(QStringLiteral("create instance versions failed"), [&] {
    create.set_versions_error(ui::common::failure_text(
        {ui::common::FailureKind::Offline,
         "Connection failed: Could not resolve host: piston-meta.example.net"}));
  });
  flags.set_create_instance_open(false);
  rest();

  auto& palette = ui::globals::CommandPaletteBridge::get();
  palette.open_requested();
  ASSERT_TRUE(wait_for([&] { return palette.open(); }));
  rest();
  check_stop(QStringLiteral("command palette"));
  palette.set_query(QStringLiteral("java"));
  palette.query_edited();
  rest();
  check_stop(QStringLiteral("command palette search"));
  // The sub-pages, the online search in each of its states.
  palette.open_page(QStringLiteral("launch-instance"), QString());
  rest();
  check_stop(QStringLiteral("command palette launch"));
  for (const char* platform : {"modrinth", "curseforge"}) {
    palette.open_page(QStringLiteral("search-online"), QString::fromLatin1(platform));
    rest();
    check_stop(QStringLiteral("command palette online ") + platform);
  }
  // The search's states as its controller writes them; nothing is asked.
  palette.set_query(QStringLiteral("sodium"));
  palette.set_query_empty(false);
  palette.set_searching(true);
  rest();
  check_stop(QStringLiteral("command palette online searching"));
  palette.set_searching(false);
  rest();
  check_stop(QStringLiteral("command palette online no results"));
  palette.set_search_failed(true);
  rest();
  check_stop(QStringLiteral("command palette online failed"));
  // The next window starts with the palette shut.
  palette.set_search_failed(false);
  palette.dismissed();
  ASSERT_TRUE(wait_for([&] { return !palette.open(); }));
  EXPECT_TRUE(faults_.isEmpty()) << faults_.join('\n').toStdString();
}

// The add-account dialog's sub-panes: the device code, the progress and the
// error of the Microsoft sign-in, the auth server's lookup, progress, error
// and profile choice, and the offline form's refused UUID and failed save;
// each reason as the controller writes it, in the language of the moment.
TEST_F(DefaultWindowSize, SignInPanesAndTheirErrors) {
  using ui::common::failure_text;
  start_small(true);
  auto& flags = ui::globals::DialogFlags::get();
  auto& add = ui::globals::AccountAddBridge::get();
  GameViewBridge::get().add_account_requested();
  ASSERT_TRUE(wait_for([&] { return flags.account_add_open(); }));
  rest();
  add.set_device_code(QStringLiteral("HJ4K-9QWX"));
  add.set_verification_url(QStringLiteral("https://www.microsoft.com/link"));
  add.set_microsoft_step_index(899);
  add.set_microsoft_state(QStringLiteral("device-code"));
  rest();
  check_stop(QStringLiteral("sign-in device code"));
  add.set_microsoft_step(QStringLiteral("minecraft-authenticate"));
  add.set_microsoft_state(QStringLiteral("processing"));
  rest();
  check_stop(QStringLiteral("sign-in progress"));
  add.set_microsoft_state(QStringLiteral("error"));
  check_stop_as(QStringLiteral("sign-in failed"), [&] {
    add.set_microsoft_error(
        failure_text({ui::common::FailureKind::SignInCode,
                      "AADSTS70020: The provided authorization code has expired"}));
  });
  add.set_microsoft_state(QStringLiteral("auth-code"));
  rest();

  add.set_method(QStringLiteral("yggdrasil"));
  add.set_yggdrasil_server(QStringLiteral("https://auth.example.invalid/api/yggdrasil"));
  rest();
  check_stop_as(QStringLiteral("sign-in server lookup failed"), [&] {
    add.set_yggdrasil_server_error(
        failure_text({ui::common::FailureKind::Offline,
                      "Connection failed: Could not resolve host: auth.example.invalid"}));
  });
  add.set_yggdrasil_server_error(QString());
  add.set_yggdrasil_state(QStringLiteral("processing"));
  rest();
  check_stop(QStringLiteral("sign-in server progress"));
  add.set_yggdrasil_state(QStringLiteral("error"));
  check_stop_as(QStringLiteral("sign-in server failed"), [&] {
    add.set_yggdrasil_error(failure_text({ui::common::FailureKind::ServiceError,
                                          "Invalid credentials. Invalid username or password."}));
  });
  add.yggdrasil_profiles().set_rows(
      {{"5f8e0b0a-3c1d-4e2f-9a7b-6c5d4e3f2a1b", "Steve", {}, false, true},
       {"9a7b6c5d-4e3f-2a1b-5f8e-0b0a3c1d4e2f", "Alex_the_builder", {}, true, false}});
  add.set_yggdrasil_profiles_chosen(true);
  add.set_yggdrasil_state(QStringLiteral("profiles"));
  rest();
  check_stop(QStringLiteral("sign-in server profiles"));
  check_stop_as(QStringLiteral("sign-in server profiles failed"), [&] {
    add.set_profiles_error(failure_text({ui::common::FailureKind::Io, "Permission denied"}));
  });
  add.set_yggdrasil_state(QStringLiteral("form"));
  rest();

  add.set_method(QStringLiteral("offline"));
  add.set_offline_name(QStringLiteral("Steve"));
  add.set_offline_custom_uuid(true);
  add.set_offline_uuid(QStringLiteral("not-a-uuid"));
  add.set_offline_uuid_flag(true);
  rest();
  check_stop(QStringLiteral("sign-in offline refused uuid"));
  add.set_offline_uuid(QStringLiteral("5f8e0b0a-3c1d-4e2f-9a7b-6c5d4e3f2a1b"));
  add.set_offline_uuid_flag(false);
  check_stop_as(QStringLiteral("sign-in offline failed"), [&] {
    add.set_offline_error(failure_text({ui::common::FailureKind::Io, "Permission denied"}));
  });
  // The next window starts from a fresh dialog.
  add.reset();
  add.set_profiles_error(QString());
  add.cancel_requested();
  rest();
  EXPECT_TRUE(faults_.isEmpty()) << faults_.join('\n').toStdString();
}

// An expanded world's map panel in the saves page.
TEST_F(DefaultWindowSize, TheWorldMap) {
  start_small(true);
  ASSERT_TRUE(wait_for([] { return GameViewBridge::get().instances().rowCount() >= 3; }));
  auto& game = GameViewBridge::get();
  game.select_instance(QStringLiteral("copper"));
  rest();
  game.open_content(QStringLiteral("saves"));
  auto& content = ui::globals::ContentOverlayBridge::get();
  ASSERT_TRUE(wait_for([&] { return content.saves_rows().count() >= 1; }));
  rest();
  content.set_active_save(content.saves_rows().rows().front().key);
  ASSERT_TRUE(wait_for([&] {
    return widget_gallery::Page::find_in(window_->contentItem(), QStringLiteral("mapPreview"));
  }));
  rest();
  check_stop(QStringLiteral("world map"));
  EXPECT_TRUE(faults_.isEmpty()) << faults_.join('\n').toStdString();
}

// The confirmations and notices.
TEST_F(DefaultWindowSize, NoticesAndConfirmations) {
  start_small(true);
  ASSERT_TRUE(wait_for([] { return GameViewBridge::get().instances().rowCount() >= 3; }));
  GameViewBridge::get().select_instance(QStringLiteral("copper"));
  rest();
  auto& flags = ui::globals::DialogFlags::get();
  ui::globals::DeleteAccountConfirmBridge::get().set_account_name(QStringLiteral("Steve"));
  // Each dialog by its flag.
  for (const char* flag :
       {"delete_account_open", "instance_confirm_open", "delete_content_open",
        "launch_quit_prompt_open", "restart_required", "no_account_notice_open",
        "no_microsoft_account_notice_open", "account_refresh_notice_open", "no_java_notice_open"}) {
    ASSERT_TRUE(flags.setProperty(flag, true)) << flag;
    rest();
    check_stop(QString::fromLatin1(flag));
    flags.setProperty(flag, false);
    rest();
  }
  // The data-storage notice while the data moves, then with the reasons a
  // move is refused or fails, as the settings write them.
  auto& settings = SettingsBridge::get();
  settings.set_storage_busy(true);
  rest();
  check_stop(QStringLiteral("storage notice moving"));
  settings.set_storage_busy(false);
  for (const char* reason : {"The new folder lies inside the current one, or around it",
                             "The new folder already holds an entry of the same name",
                             "The data cannot move while a game or an installation runs"}) {
    check_stop_as(QStringLiteral("storage notice ") + QString::fromLatin1(reason).left(24), [&] {
      settings.set_storage_notice(QCoreApplication::translate("SettingsView", reason));
    });
  }
  check_stop_as(QStringLiteral("storage notice move failed"), [&] {
    settings.set_storage_notice(
        QCoreApplication::translate("SettingsView", "Moving the data failed: %1")
            .arg("copy /home/player/.local/share/pelmo-launcher/instances/copper/saves/Valley/"
                 "region/r.0.0.mca: No space left on device"));
  });
  settings.set_storage_notice(QString());
  rest();
  EXPECT_TRUE(faults_.isEmpty()) << faults_.join('\n').toStdString();
}

// The multiplayer dialog's pages.
TEST_F(DefaultWindowSize, MultiplayerDialogPages) {
  start_small(true);
  ASSERT_TRUE(wait_for([] { return GameViewBridge::get().instances().rowCount() >= 3; }));
  GameViewBridge::get().select_instance(QStringLiteral("copper"));
  rest();
  auto& mp = ui::globals::MultiplayerBridge::get();
  mp.set_page(QStringLiteral("downloadDescription"));
  mp.set_dialog_open(true);
  rest();
  check_stop(QStringLiteral("multiplayer download"));
  mp.set_download_stage(QStringLiteral("failed"));
  mp.set_download_error(QStringLiteral("Connection failed"));
  mp.set_page(QStringLiteral("downloadProgress"));
  rest();
  check_stop(QStringLiteral("multiplayer download failed"));
  mp.set_page(QStringLiteral("multiplayerManager"));
  rest();
  for (const char* state :
       {"waiting", "host-scanning", "host-ok", "guest-connecting", "guest-ok", "exception"}) {
    mp.set_session_state(QString::fromLatin1(state));
    rest();
    check_stop(QStringLiteral("multiplayer ") + state);
  }
  mp.set_guest_code_input(true);
  rest();
  check_stop(QStringLiteral("multiplayer invite code"));
  mp.set_guest_code_input(false);
  mp.set_session_state(QStringLiteral("waiting"));
  mp.set_dialog_open(false);
  rest();
  EXPECT_TRUE(faults_.isEmpty()) << faults_.join('\n').toStdString();
}

// The selected card is scaled and drawn through a cached picture; after a
// switch it must show the new language's texts, as a card drawn afresh does.
// (The picture went stale when a frame was grabbed between a switch to the
// current language and the next switch, as the walk does.)
TEST_F(LanguageWalk, ScaledInstanceCardRedrawsItsTextsAfterASwitch) {
  start(true);
  ASSERT_TRUE(wait_for([] { return GameViewBridge::get().instances().rowCount() >= 3; }));
  GameViewBridge::get().select_instance(QStringLiteral("copper"));
  rest();
  QQuickItem* card = item("card_copper");
  ASSERT_NE(card, nullptr);
  ASSERT_NE(card->scale(), 1.0);
  const QRect box =
      card->mapRectToScene(card->boundingRect()).toAlignedRect().adjusted(-2, -2, 2, 2);
  const QImage english = window_->grabWindow().copy(box);
  QImage shot;
  for (const char* language : {"de_DE", "ru_RU", "zh_TW"}) {
    SCOPED_TRACE(language);
    app_config::apply_language("");
    settle();
    app_config::apply_language(language);
    settle();
    drained();
    shot = window_->grabWindow();
    shot.save(widget_gallery::screenshot_path(
        (QStringLiteral("i18n-card-") + language + QStringLiteral(".png")).toUtf8().constData()));
    EXPECT_NE(shot.copy(box), english) << "the card kept its English texts";
  }
  // The same card with its picture made anew.
  auto* layer = card->property("layer").value<QObject*>();
  ASSERT_TRUE(layer != nullptr && layer->property("enabled").toBool());
  layer->setProperty("enabled", false);
  settle();
  layer->setProperty("enabled", true);
  settle();
  EXPECT_EQ(shot.copy(box), window_->grabWindow().copy(box))
      << "the card differs from one drawn afresh";
}

// --- Keys and screen readers ---------------------------------------------------

// The nodes a player acts on.
bool is_control(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::PageTab:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::MenuItem:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::Link:
      return true;
    default:
      return false;
  }
}

QString role_text(QAccessible::Role role) {
  switch (role) {
    case QAccessible::Button:
      return QStringLiteral("button");
    case QAccessible::CheckBox:
      return QStringLiteral("check box");
    case QAccessible::PageTab:
      return QStringLiteral("tab");
    case QAccessible::EditableText:
      return QStringLiteral("text field");
    case QAccessible::MenuItem:
      return QStringLiteral("menu item");
    default:
      return QStringLiteral("control of role %1").arg(int(role));
  }
}

// Where an item is, by the names of the items around it.
QString place_of(const QQuickItem* item) {
  QStringList names;
  for (const QQuickItem* up = item; up != nullptr && names.size() < 3; up = up->parentItem())
    if (!up->objectName().isEmpty()) names.prepend(up->objectName());
  return names.isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : names.join('/');
}

bool inside(const QQuickItem* item, const QQuickItem* within) {
  return item == within || within->isAncestorOf(item);
}

// The window as the keyboard and a screen reader meet it, in every language
// at the default size and a larger one. A reader's walk of the tree (from the
// window down, as the accessibility bus serves it) finds every control named,
// and with a dialog up none outside the dialog. Tab from the start of the
// add-account dialog reaches each of its controls that takes input, in the
// tree's order, and comes round to the first; Shift+Tab walks the same way
// back.
class KeysAndReaders : public DefaultWindowSize {
 protected:
  struct Control {
    QQuickItem* item;
    QAccessible::Role role;
    QString name;
  };
  // The controls shown now, in the tree's order.
  std::vector<Control> controls() {
    std::vector<Control> out;
    for (const auto& n : accessible_tree::nodes(accessible_tree::root(window_))) {
      if (!is_control(n.role)) continue;
      auto* at = qobject_cast<QQuickItem*>(n.node->object());
      if (at == nullptr || n.node->state().invisible || !effectively_visible(at)) continue;
      out.push_back({at, n.role, n.name});
    }
    return out;
  }
  void read(const QString& language, const QString& stop, const QQuickItem* dialog) {
    for (const Control& c : controls()) {
      if (c.name.trimmed().isEmpty())
        faults_ << QStringLiteral("%1 %2 | %3 | a %4 without a name")
                       .arg(language, stop, place_of(c.item), role_text(c.role));
      if (dialog != nullptr && !inside(c.item, dialog))
        faults_ << QStringLiteral("%1 %2 | %3 | the %4 \"%5\" is reachable behind the dialog")
                       .arg(language, stop, place_of(c.item), role_text(c.role), c.name);
    }
  }
  static QString names(const std::vector<QQuickItem*>& items) {
    QStringList out;
    for (const QQuickItem* at : items) out << (at != nullptr ? place_of(at) : QStringLiteral("-"));
    return out.join(QStringLiteral(", "));
  }
  void keys(const QString& language, const QString& stop, QQuickItem* frame) {
    std::vector<QQuickItem*> expected;
    for (const Control& c : controls())
      if (inside(c.item, frame) && c.item->isEnabled()) expected.push_back(c.item);
    if (expected.empty()) {
      faults_ << language + " " + stop + ": no control takes the keys";
      return;
    }
    // The frame holds the keys as it opens.
    frame->forceActiveFocus();
    std::vector<QQuickItem*> forward;
    for (size_t i = 0; i <= expected.size(); ++i) {
      QTest::keyClick(window_, Qt::Key_Tab);
      forward.push_back(window_->activeFocusItem());
    }
    std::vector<QQuickItem*> round = expected;
    round.push_back(expected.front());
    if (forward != round)
      faults_ << QStringLiteral("%1 %2: Tab reaches %3, not %4")
                     .arg(language, stop, names(forward), names(round));
    std::vector<QQuickItem*> back;
    for (size_t i = 0; i < expected.size(); ++i) {
      QTest::keyClick(window_, Qt::Key_Backtab, Qt::ShiftModifier);
      back.push_back(window_->activeFocusItem());
    }
    std::vector<QQuickItem*> reverse(expected.rbegin(), expected.rend());
    if (back != reverse)
      faults_ << QStringLiteral("%1 %2: Shift+Tab reaches %3, not %4")
                     .arg(language, stop, names(back), names(reverse));
  }
  // Both walks of the add-account dialog's state on screen, in every language.
  void walk_dialog(const QString& stop) {
    QQuickItem* frame = item("accountFrame");
    ASSERT_NE(frame, nullptr);
    for (const QString& language : ui::text::catalogue_names()) {
      enter(language);
      read(language, stop, frame);
      keys(language, stop, frame);
    }
    app_config::apply_language("");
    settle();
  }
  void walk_reader(const QString& stop, const QQuickItem* dialog = nullptr) {
    for (const QString& language : ui::text::catalogue_names()) {
      enter(language);
      read(language, stop, dialog);
    }
    app_config::apply_language("");
    settle();
  }
  void walk_all(int width, int height) {
    account_name_ = kLongAccountName;
    start(true);
    window_->resize(width, height);
    rest();
    QAccessible::setActive(true);
    ASSERT_TRUE(wait_for([] { return GameViewBridge::get().instances().rowCount() >= 3; }));
    GameViewBridge::get().select_instance(QStringLiteral("copper"));
    rest();
    walk_reader(QStringLiteral("game view"));
    ASSERT_TRUE(call_up(item("accountPill"), "toggle_switcher"));
    rest();
    walk_reader(QStringLiteral("account switcher"));
    close_popup();

    auto& flags = ui::globals::DialogFlags::get();
    auto& add = ui::globals::AccountAddBridge::get();
    GameViewBridge::get().add_account_requested();
    ASSERT_TRUE(wait_for([&] { return flags.account_add_open(); }));
    rest();
    walk_dialog(QStringLiteral("add account microsoft"));
    // Behind the dialog the instance search takes no value from a reader.
    QQuickItem* search = item("searchInput");
    ASSERT_NE(search, nullptr);
    QAccessible::queryAccessibleInterface(search)->setText(QAccessible::Value, "pack");
    QCoreApplication::processEvents();
    EXPECT_EQ(GameViewBridge::get().search_text(), QString())
        << "the search behind the dialog took a value";
    add.set_device_code(QStringLiteral("HJ4K-9QWX"));
    add.set_verification_url(QStringLiteral("https://www.microsoft.com/link"));
    add.set_microsoft_step_index(899);
    add.set_microsoft_state(QStringLiteral("device-code"));
    rest();
    walk_dialog(QStringLiteral("add account device code"));
    add.set_microsoft_state(QStringLiteral("auth-code"));
    add.set_method(QStringLiteral("yggdrasil"));
    rest();
    walk_dialog(QStringLiteral("add account yggdrasil"));
    add.set_yggdrasil_server(QStringLiteral("https://auth.example.invalid/api/yggdrasil"));
    add.set_yggdrasil_username(QStringLiteral("ann"));
    add.set_yggdrasil_password(QStringLiteral("pw"));
    add.yggdrasil_form_edited();
    rest();
    walk_dialog(QStringLiteral("add account yggdrasil filled"));
    add.set_yggdrasil_error(QStringLiteral("Invalid credentials. Invalid username or password."));
    add.set_yggdrasil_state(QStringLiteral("error"));
    rest();
    walk_dialog(QStringLiteral("add account yggdrasil failed"));
    add.yggdrasil_profiles().set_rows(
        {{"5f8e0b0a-3c1d-4e2f-9a7b-6c5d4e3f2a1b", "Steve", {}, false, true},
         {"9a7b6c5d-4e3f-2a1b-5f8e-0b0a3c1d4e2f", "Alex_the_builder", {}, true, false},
         {"0b0a3c1d-4e2f-9a7b-6c5d-4e3f2a1b5f8e", "Ann", {}, false, false}});
    add.set_yggdrasil_profiles_chosen(true);
    add.set_yggdrasil_state(QStringLiteral("profiles"));
    rest();
    walk_dialog(QStringLiteral("add account yggdrasil profiles"));
    add.set_yggdrasil_state(QStringLiteral("form"));
    add.set_method(QStringLiteral("offline"));
    rest();
    walk_dialog(QStringLiteral("add account offline"));
    add.set_offline_name(QStringLiteral("Steve"));
    add.toggle_offline_custom_uuid();
    add.offline_uuid_edited();
    rest();
    walk_dialog(QStringLiteral("add account offline own uuid"));
    add.reset();
    add.cancel_requested();
    ASSERT_TRUE(wait_for([&] { return !flags.account_add_open(); }));
    rest();

    GameViewBridge::get().new_instance_requested();
    ASSERT_TRUE(wait_for([&] { return flags.create_instance_open(); }));
    ui::globals::CreateInstanceBridge::get().set_page(QStringLiteral("settings"));
    rest();
    walk_reader(QStringLiteral("create instance"), item("createInstanceFrame"));
    flags.set_create_instance_open(false);
    rest();
    ui::globals::DeleteAccountConfirmBridge::get().set_account_name(QStringLiteral("Steve"));
    flags.set_delete_account_open(true);
    rest();
    walk_reader(QStringLiteral("delete account"), item("deleteAccountFrame"));
    flags.set_delete_account_open(false);
    rest();
    QAccessible::setActive(false);
    EXPECT_TRUE(faults_.isEmpty()) << faults_.join('\n').toStdString();
  }
};

TEST_F(KeysAndReaders, AtTheDefaultSize) {
  walk_all(840, 532);
}

TEST_F(KeysAndReaders, AtALargerSize) {
  walk_all(1280, 800);
}

}  // namespace
