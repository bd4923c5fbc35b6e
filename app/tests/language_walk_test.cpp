// The interface switched through its languages at run time, in the main
// window composed as the program composes it (every controller wired, a fresh
// home with two instances): the game view, its overlays, the launch view, the
// settings pages, the setup wizard's steps, the dialogs and the command
// palette. In each language every visible text must have followed the switch
// (no text left in its source form where the catalogue translates it), and in
// German, Japanese, Simplified Chinese and Russian every text must fit its
// box. Screenshots of the main views in those four languages go to
// build/screenshots/i18n-<view>-<language>.png. At the window's default size
// the places where long texts meet their neighbours (the header's title, the
// toolbar's drop-downs, the shared popup, the wizard's buttons, a folding
// settings header) are checked in every language, English included.
//
// Each language is entered from the source texts, so a text that misses the
// switch is left in its source form and shows up.

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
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

#include "account/records.hpp"
#include "config/file.hpp"
#include "context/app_context.hpp"
#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "storage/locations.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/ui_texts.hpp"
#include "testing/world_writer.hpp"
#include "ui/globals/account_bridges.hpp"
#include "ui/globals/content_bridges.hpp"
#include "ui/globals/game_bridges.hpp"
#include "ui/globals/settings_bridge.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/dialogs/multiplayer/wiring.hpp"
#include "ui/overlays/instance_settings/controller.hpp"
#include "ui/overlays/music_player/music_player.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/shell/window_handlers.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/views/settings/settings_controller.hpp"
#include "ui/wiring.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace texts = pelmo_testing::ui_texts;
namespace app_config = ui::services::app_config;
using ui::globals::GameViewBridge;
using ui::globals::NavigationState;
using ui::globals::SettingsBridge;

const QStringList kFitLanguages = {QStringLiteral("de_DE"), QStringLiteral("ja_JP"),
                                   QStringLiteral("zh_CN"), QStringLiteral("ru_RU")};

bool wait_for(const std::function<bool()>& done, int ms = 30000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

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

// (language, shown text) of finished translations that wait for a shorter
// wording (layout_rewording_pending.tsv).
const QSet<QString>& rewording_pending() {
  static const QSet<QString> pending = [] {
    QSet<QString> out;
    QFile file(QStringLiteral(PELMO_SOURCE_DIR "/app/tests/layout_rewording_pending.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!file.atEnd()) {
      const QString line = QString::fromUtf8(file.readLine()).trimmed();
      if (line.isEmpty() || line.startsWith('#')) continue;
      out << line.section('\t', 0, 0) + '\t' + line.section('\t', 3, 3);
    }
    return out;
  }();
  return pending;
}

// The walk itself, on a small page in German: texts that missed the switch
// are found and those that followed it are not, hidden texts are not walked,
// and a text that runs past its card or is cut by a clipping box is told
// from one that elides or is scrolled partly out of view.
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
        Text { y: -10; text: "partly scrolled away" }
        Text { objectName: "cut"; x: 250; y: 20; text: "cut at the right" }
    }
})",
                    QUrl());
  std::unique_ptr<QObject> root(component.create());
  ASSERT_NE(root, nullptr) << component.errorString().toStdString();
  QQuickWindow window;
  window.resize(400, 300);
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
  EXPECT_EQ(faults, (QStringList{"long runs past : card", "cut cut by : viewport"}));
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
    ui::overlays::instance_settings::finish_writes();
    ui::views::settings::finish_writes();
    ui::overlays::music_player::shutdown();
    ui::overlays::dialogs::multiplayer::shutdown_at_exit();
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
      settings.current_account = account::OfflineAccount{"Steve", {}, std::nullopt};
    }));
    engine_ = std::make_unique<QQmlApplicationEngine>();
    app_config::install_locale_table(*engine_);
    auto window = ui::load_main_window(*engine_);
    ASSERT_TRUE(window.has_value());
    window_ = *window;
    window_->resize(1280, 720);
    const config::Config settings = app_->settings->get();
    app_config::apply_language("");
    auto& bridge = SettingsBridge::get();
    ui::globals::mirror_settings(settings, bridge);
    bridge.set_launcher_dir(QString::fromStdString(paths_.launcher_dir.string()));
    bridge.set_minecraft_dir(QString::fromStdString(paths_.minecraft_dir.string()));
    bridge.set_instances_dir(QString::fromStdString(paths_.instances_dir.string()));
    ui::wire_controllers(
        {window_, app_->settings, app_->paths, app_->endpoints, app_->http, app_.get()});
    ui::shell::open_first_view(settings, NavigationState::get());
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    rest();
  }

  // What the walk reads has come to rest: every shown text has kept its
  // words, place and opacity for `quiet_ms` while events ran (pages slide and
  // fade on the real clock, lists fill in from the runtime; a turning ring or
  // a sweeping bar holds no text).
  void rest(int quiet_ms = 300) {
    std::vector<std::tuple<QQuickItem*, QString, QRectF, double>> last;
    QElapsedTimer since_change;
    since_change.start();
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          settle();
          auto now = texts_now();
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
  std::vector<std::tuple<QQuickItem*, QString, QRectF, double>> texts_now() {
    std::vector<std::tuple<QQuickItem*, QString, QRectF, double>> out;
    std::function<void(QQuickItem*, double)> visit = [&](QQuickItem* at, double opacity) {
      if (!at->isVisible()) return;
      opacity *= at->opacity();
      if (at->inherits("QQuickText") || at->inherits("QQuickTextInput") ||
          at->inherits("QQuickTextEdit"))
        out.emplace_back(at, at->property("text").toString(),
                         at->mapRectToScene(at->boundingRect()), opacity);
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
  // screenshots of the four fitting languages ("" for none).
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
      if (!kFitLanguages.contains(language)) continue;
      for (const auto& fault : texts::layout_faults(window_)) {
        QStringList sources;
        bool unfinished = false;
        for (const auto& m : catalogue.messages_showing(fault.shown.text)) {
          sources << m.context + " \"" + m.source + "\"";
          unfinished = unfinished || !m.finished;
        }
        const bool waiting =
            unfinished || rewording_pending().contains(language + '\t' + fault.shown.text);
        (waiting ? waiting_layout_ : layout_)
            << QStringLiteral("%1 %2 | %3 | \"%4\" %5 (%6)")
                   .arg(language, stop, fault.shown.where, fault.shown.text, fault.problem,
                        sources.join(", "));
      }
      if (!shot.isEmpty()) {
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
    // Unfinished entries and translations waiting for a shorter wording are
    // listed for the translators, not failed.
    if (!waiting_layout_.isEmpty()) {
      std::printf("unfinished or waiting for a shorter wording:\n%s\n",
                  waiting_layout_.join('\n').toUtf8().constData());
    }
  }

  pelmo_testing::TempHome home_;
  pelmo_testing::Gate held_;
  pelmo_testing::FakeService vendor_;
  support::runtime::Runtime runtime_{2};
  storage::LauncherPaths paths_;
  std::unique_ptr<context::AppContext> app_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  QQuickWindow* window_ = nullptr;
  QStringList untranslated_;
  QStringList layout_;
  QStringList waiting_layout_;
};

TEST_F(LanguageWalk, GameViewItsOverlaysAndTheLaunchView) {
  start(true);
  ASSERT_TRUE(wait_for([] { return GameViewBridge::get().instances().rowCount() >= 2; }));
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

// What does not fit at the default window size, in `language`: the layout
// faults, and texts cut short by their elision (those the walk lets pass).
QStringList fit_faults(QQuickWindow* window, const QString& language, const QString& stop) {
  QStringList out;
  for (const auto& fault : texts::layout_faults(window)) {
    if (rewording_pending().contains(language + '\t' + fault.shown.text)) continue;
    out << QStringLiteral("%1 %2 | %3 | \"%4\" %5")
               .arg(language, stop, fault.shown.where, fault.shown.text, fault.problem);
  }
  for (const auto& shown : texts::shown_texts(window)) {
    if (shown.item->property("truncated").toBool()) {
      out << QStringLiteral("%1 %2 | %3 | \"%4\" elided")
                 .arg(language, stop, shown.where, shown.text);
    }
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
      check(language);
      if (!shot.isEmpty() && (language == "en_US" || language == "de_DE")) {
        const QString file = QStringLiteral("fit-%1-%2.png").arg(shot, language);
        window_->grabWindow().save(widget_gallery::screenshot_path(file.toUtf8().constData()));
      }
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
  QStringList faults_;
};

TEST_F(DefaultWindowSize, GameViewTitleToolbarAndPopups) {
  start_small(true);
  ASSERT_TRUE(wait_for([] { return GameViewBridge::get().instances().rowCount() >= 2; }));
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
    each_language(names[i] == "import-instances" ? QStringLiteral("setup-import") : QString(),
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

// The selected card is scaled and drawn through a cached picture; after a
// switch it must show the new language's texts, as a card drawn afresh does.
// (The picture went stale when a frame was grabbed between a switch to the
// current language and the next switch, as the walk does.)
TEST_F(LanguageWalk, ScaledInstanceCardRedrawsItsTextsAfterASwitch) {
  start(true);
  ASSERT_TRUE(wait_for([] { return GameViewBridge::get().instances().rowCount() >= 2; }));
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

}  // namespace
