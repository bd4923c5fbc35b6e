// Screenshots of the window's dialogs and popup menu at the smallest window
// size, rendered by OpenGL on an X display of its own (Mesa draws the
// shadows, which the software renderer cannot), saved for review.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "manual_clock.hpp"
#include "pelmo_build_paths.h"
#include "testing/fixtures.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/shell/storage_folder.hpp"
#include "ui/text/catalogue.hpp"

namespace {

using Globals = ui::globals::UiGlobals;

QGuiApplication& app() {
  static int argc = 1;
  static char name[] = "pelmo_dialog_shots";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* instance = [] {
    // One thread renders and animates: grabs see every step.
    qputenv("QSG_RENDER_LOOP", "basic");
    auto* a = new QGuiApplication(argc, argv);
    static Globals globals(Globals::Options{.watch_desktop = false});
    return a;
  }();
  return *instance;
}

// Animation time that moves only when the test says so; an endless animation
// keeps the driver from restarting on the wall clock.
using Clock = test_clock::ManualClock;

QQuickItem* find_in(QQuickItem* item, const QString& name) {
  if (item == nullptr) return nullptr;
  for (QQuickItem* child : item->childItems()) {
    if (child->objectName() == name) return child;
    if (QQuickItem* found = find_in(child, name)) return found;
  }
  return nullptr;
}

class DialogShots : public ::testing::Test {
 protected:
  void SetUp() override {
    app();
    auto& g = Globals::require();
    g.settings_bridge().set_palette(QStringLiteral("Mocha"));
    g.navigation_state().set_current_view(QStringLiteral("launch"));
    g.navigation_state().set_return_view(QStringLiteral("game"));
    clock_ = std::make_unique<Clock>(
        Clock::Options{.step_ms = 4, .keep_running = true, .settle_after = true});
    engine_ = std::make_unique<QQmlApplicationEngine>();
    auto created = ui::MainWindow::create(*engine_);
    ASSERT_TRUE(created) << created.error();
    main_ = std::move(*created);
    ASSERT_TRUE(ui::text::install_catalogue(engine_.get(), QStringLiteral("en_US")));
    main_->set_is_linux(true);
    main_->window()->resize(840, 532);
    main_->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main_->window()));
    // The dialogs are made after the first frame.
    ASSERT_TRUE(QTest::qWaitFor([&] {
      auto* slot = main_->window()->findChild<QQuickItem*>("overlaySlot");
      return slot != nullptr && slot->property("item").value<QObject*>() != nullptr;
    }));
    clock_->advance_by(400);
  }
  void TearDown() override {
    // The program's main window ends the event loop as it hides; a shot's
    // window goes without ending it, so that the waits of the tests after it
    // still run.
    if (main_ && main_->window()) {
      QObject::disconnect(main_->window(), &QWindow::visibleChanged, main_.get(), nullptr);
    }
    (void)ui::text::install_catalogue(nullptr, QString());
    engine_.reset();
    main_.reset();
    clock_.reset();
  }

  QQuickItem* find(const char* name) {
    return find_in(main_->window()->contentItem(), QString::fromLatin1(name));
  }
  QQuickItem* find(QQuickItem* in, const char* name) {
    return find_in(in, QString::fromLatin1(name));
  }
  // Raises a flag, lets the dialog open fully, saves the window and runs
  // `check` on the picture before the flag drops (a closed dialog goes).
  QImage shot(const std::function<void(bool)>& flag, const char* file,
              const std::function<void(const QImage&)>& check = {}) {
    flag(true);
    clock_->advance_by(600);
    QImage image = main_->window()->grabWindow();
    QDir().mkpath(QStringLiteral(PELMO_SCREENSHOT_DIR));
    EXPECT_TRUE(image.save(QStringLiteral(PELMO_SCREENSHOT_DIR "/") + QString::fromLatin1(file)));
    if (check) check(image);
    flag(false);
    clock_->advance_by(400);
    return image;
  }
  // Nothing of the header runs into the button row below it.
  void expect_no_overlap(QQuickItem* header, QQuickItem* texts, QQuickItem* button) {
    EXPECT_LE(texts->height(), header->height());
    EXPECT_LE(header->y() + header->height() + 16, button->y());
  }

  std::unique_ptr<Clock> clock_;
  std::unique_ptr<QQmlApplicationEngine> engine_;
  std::unique_ptr<ui::MainWindow> main_;
};

TEST_F(DialogShots, Notices) {
  auto& f = Globals::require().dialog_flags();
  using F = ui::globals::DialogFlags;
  struct Case {
    const char* frame;
    void (F::*set)(const bool&);
    const char* file;
  };
  const std::vector<Case> cases = {
      {"noAccountNotice", &F::set_no_account_notice_open, "notice_no_account.png"},
      {"noMicrosoftNotice", &F::set_no_microsoft_account_notice_open, "notice_no_microsoft.png"},
      {"refreshNotice", &F::set_account_refresh_notice_open, "notice_refresh.png"},
      {"javaNotice", &F::set_no_java_notice_open, "notice_java.png"},
  };
  for (const auto& c : cases) {
    shot([&](bool on) { (f.*c.set)(on); }, c.file,
         [&](const QImage& image) {
           auto* frame = find(c.frame);
           expect_no_overlap(find(frame, "noticeHeader"), find(frame, "noticeText"),
                             find(frame, "noticeButton"));
           // The shadow darkens the backdrop beside the panel, fading outwards.
           auto* panel = find(frame, "panel");
           const int y = int(panel->y() + panel->height() / 2);
           const int left = int(panel->x());
           EXPECT_LT(qGray(image.pixel(left - 4, y)), qGray(image.pixel(left - 40, y))) << c.file;
         });
  }
  ASSERT_TRUE(ui::text::install_catalogue(engine_.get(), QStringLiteral("de_DE")));
  auto fits = [this](const char* name) {
    auto* notice = find(name);
    expect_no_overlap(find(notice, "noticeHeader"), find(notice, "noticeText"),
                      find(notice, "noticeButton"));
  };
  shot([&](bool on) { f.set_account_refresh_notice_open(on); }, "notice_refresh_de.png",
       [&](const QImage&) { fits("refreshNotice"); });
  shot([&](bool on) { f.set_no_account_notice_open(on); }, "notice_no_account_de.png",
       [&](const QImage&) {
         fits("noAccountNotice");
         EXPECT_EQ(find(find("noAccountNotice"), "noticeMessage")->property("text").toString(),
                   QStringLiteral(
                       "Um das Spiel zu starten, musst du mindestens ein Konto hinzugefügt haben"));
       });
}

TEST_F(DialogShots, Confirmations) {
  auto& g = Globals::require();
  auto& f = g.dialog_flags();
  g.delete_content_confirm_bridge().set_file_name(QStringLiteral("New World"));
  g.delete_account_confirm_bridge().set_account_name(QStringLiteral("Steve"));
  using F = ui::globals::DialogFlags;
  struct Case {
    const char* frame;
    void (F::*set)(const bool&);
    const char* file;
  };
  const std::vector<Case> cases = {
      {"deleteContentFrame", &F::set_delete_content_open, "confirm_delete_content.png"},
      {"deleteAccountFrame", &F::set_delete_account_open, "confirm_delete_account.png"},
      {"quitFrame", &F::set_launch_quit_prompt_open, "confirm_quit.png"},
      {"restartFrame", &F::set_restart_required, "confirm_restart.png"},
  };
  for (const auto& c : cases) {
    shot([&](bool on) { (f.*c.set)(on); }, c.file,
         [&](const QImage&) {
           auto* body = find(find(c.frame), "confirmBody");
           EXPECT_EQ(body->width(), 468) << c.file;
           expect_no_overlap(find(body, "confirmHeader"), find(body, "confirmText"),
                             find(body, "cancelButton"));
         });
  }
}

TEST_F(DialogShots, InstanceDeleteAndCreateInstance) {
  auto& g = Globals::require();
  auto& b = g.instance_confirm_bridge();
  b.set_instance_name(QStringLiteral("Survival with friends"));
  b.set_mod_loader(QStringLiteral("Fabric"));
  b.set_game_version(QStringLiteral("1.20.1"));
  b.set_play_time_unit(QStringLiteral("hours"));
  b.set_play_time_value(QStringLiteral("12"));
  QImage picture(320, 180, QImage::Format_ARGB32);
  for (int y = 0; y < 180; ++y)
    for (int x = 0; x < 320; ++x) picture.setPixelColor(x, y, QColor(60 + x / 3, 120, 80 + y / 2));
  b.set_instance_icon(picture);
  b.set_has_icon(true);
  b.set_detail(QStringLiteral("The instance is removed for good; it does not go to the trash."));
  shot([&](bool on) { g.dialog_flags().set_instance_confirm_open(on); }, "delete_instance.png");
  // While it runs: how far it is, the confirmation dimmed, Cancel still there.
  b.set_detail(QStringLiteral("Removing saves (4 of 9). Entries removed so far: 1204"));
  b.set_busy(true);
  shot([&](bool on) { g.dialog_flags().set_instance_confirm_open(on); },
       "delete_instance_running.png");
  b.set_busy(false);
  b.set_detail({});

  auto& versions = g.create_instance_bridge().versions();
  std::vector<ui::models::CreateInstanceListRow> rows;
  for (const char* v : {"1.21.4", "1.21.3", "1.20.1", "1.19.4", "1.18.2"})
    rows.push_back({QString::fromLatin1(v), QStringLiteral("release"), 2024, 3, 14});
  versions.set_rows(rows);
  shot([&](bool on) { g.dialog_flags().set_create_instance_open(on); }, "create_instance_host.png");
}

TEST_F(DialogShots, PopupMenus) {
  auto& popup = Globals::require().dropdown_popup_state();
  popup.options_model()->assign(
      QVariantList{QVariantMap{{"icon", ""}, {"value", "g1"}, {"label", "G1 (default)"}},
                   QVariantMap{{"icon", ""}, {"value", "zgc"}, {"label", "ZGC"}},
                   QVariantMap{{"icon", ""}, {"value", "shenandoah"}, {"label", "Shenandoah"}}});
  popup.set_value(QStringLiteral("zgc"));
  popup.set_anchor_x(300);
  popup.set_anchor_y(150);
  popup.set_width(240);
  shot([&](bool on) { popup.set_open(on); }, "popup_options.png");
  popup.accounts_model()->assign(
      QVariantList{QVariantMap{{"value", "a"}, {"label", "Alex"}, {"detail", ""}},
                   QVariantMap{{"value", "s"}, {"label", "Steve"}, {"detail", ""}}});
  popup.set_account_mode(true);
  popup.set_show_add_account(true);
  popup.set_opens_upward(true);
  popup.set_anchor_x(40);
  popup.set_anchor_y(380);
  shot([&](bool on) { popup.set_open(on); }, "popup_accounts_up.png");
  popup.set_account_mode(false);
  popup.set_opens_upward(false);
}

// Runs `drive` on the storage folder window once it shows: the window is
// made after its markup has loaded, inside the wait that it opens. A window
// that never shows fails the test, and anything else on screen is closed so
// that the wait ends.
void when_folder_window_shows(QTimer& poll, const std::function<void(QQuickWindow*)>& drive) {
  poll.setInterval(20);
  QObject::connect(&poll, &QTimer::timeout, [&poll, drive, ticks = 0]() mutable {
    for (QWindow* w : QGuiApplication::topLevelWindows()) {
      // Framed: the window manager has taken it, and holds it to its limits.
      if (w->objectName() == QLatin1String("storageFolderWindow") && w->isExposed() &&
          !w->frameMargins().isNull()) {
        poll.stop();
        drive(qobject_cast<QQuickWindow*>(w));
        return;
      }
    }
    if (++ticks < 500) return;
    poll.stop();
    ADD_FAILURE() << "the storage folder window never showed";
    for (QWindow* w : QGuiApplication::topLevelWindows()) w->close();
  });
  poll.start();
}

// The start-up window about a chosen folder that cannot be used, as the
// window manager holds it: each failure line makes it taller, so that its
// three buttons stay whole, in the longest languages.
TEST(StorageFolderWindow, GrowsWithItsFailureLinesUnderTheWindowManager) {
  app();
  namespace fs = std::filesystem;
  pelmo_testing::TempHome home;
  // A file on the way: the folder can be neither found nor made.
  const fs::path blocker = home.root() / "usb-drive";
  pelmo_testing::write_file(blocker, "not a folder");
  // No folder chooser to be found: the window says so.
  const fs::path bin = home.root() / "bin";
  fs::create_directories(bin);
  pelmo_testing::ScopedEnv path("PATH", bin.string());
  const storage::launcher::RootTrouble trouble{storage::launcher::Root::Instances,
                                               storage::launcher::RootTrouble::Kind::Missing,
                                               blocker / "instances",
                                               {}};
  for (const char* language : {"ru_ru", "ja_jp"}) {
    SCOPED_TRACE(language);
    const fs::path config = home.root() / language / "config.toml";
    pelmo_testing::write_file(config, std::string("language = \"") + language + "\"\n");
    QQmlApplicationEngine engine;
    QWindow* shown = nullptr;
    const auto whole = [&](const char* step, const char* says) {
      SCOPED_TRACE(step);
      auto* window = qobject_cast<QQuickWindow*>(shown);
      ASSERT_NE(window, nullptr);
      QQuickItem* error = find_in(window->contentItem(), QStringLiteral("storageFolderError"));
      ASSERT_NE(error, nullptr);
      // Generous limits: a loaded machine answers a press late.
      EXPECT_TRUE(QTest::qWaitFor(
          [&] { return error->property("text").toString().contains(QString::fromLatin1(says)); },
          30000))
          << error->property("text").toString().toStdString();
      EXPECT_TRUE(error->isVisible());
      // The window manager has settled the height the window asked for.
      const auto wanted = [&] { return window->property("fitting_height").toInt(); };
      EXPECT_TRUE(QTest::qWaitFor([&] { return window->height() == wanted(); }, 30000))
          << window->height() << " of " << wanted();
      for (const char* name : {"storageFolderChoose", "storageFolderCreate", "storageFolderQuit"}) {
        QQuickItem* button = find_in(window->contentItem(), QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        const QRectF at = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
        EXPECT_LE(at.bottom(), window->height()) << name << " is cut";
      }
      QDir().mkpath(QStringLiteral(PELMO_SCREENSHOT_DIR));
      EXPECT_TRUE(window->grabWindow().save(
          QStringLiteral(PELMO_SCREENSHOT_DIR "/storage-folder-%1-%2.png")
              .arg(QString::fromLatin1(language), QString::fromLatin1(step))));
    };
    const auto press = [&](const char* name) {
      auto* window = qobject_cast<QQuickWindow*>(shown);
      QQuickItem* button = find_in(window->contentItem(), QString::fromLatin1(name));
      ASSERT_NE(button, nullptr) << name;
      QTest::mouseClick(
          window, Qt::LeftButton, {},
          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    };
    QTimer poll;
    when_folder_window_shows(poll, [&](QQuickWindow* window) {
      shown = window;
      // Twice each way: the line grows, gives way, and comes again.
      for (int round = 0; round < 2; ++round) {
        press("storageFolderCreate");
        whole("create-failed", "Not a directory");
        press("storageFolderChoose");
        whole("no-chooser", "zenity");
      }
      shown->close();  // as Quit does; the window is never left waiting
    });
    const auto answer = ui::shell::ask_about_folder(engine, trouble, {}, config);
    EXPECT_NE(shown, nullptr) << "the window never showed";
    EXPECT_EQ(answer.outcome, ui::shell::FolderAnswer::Outcome::Quit);
    EXPECT_FALSE(fs::exists(trouble.folder));
  }
  ui::services::app_config::apply_language("en_US");
}

// An empty launcher folder in locations.toml makes the launcher's paths
// relative: the window names the working directory they lie in, not nothing.
TEST(StorageFolderWindow, AnEmptyFolderIsNamedAsTheWorkingDirectory) {
  app();
  pelmo_testing::TempHome home;
  const storage::launcher::RootTrouble trouble{storage::launcher::Root::Launcher,
                                               storage::launcher::RootTrouble::Kind::Unusable,
                                               {},
                                               "Permission denied"};
  EXPECT_EQ(ui::shell::describe(trouble),
            "The launcher folder " + std::filesystem::current_path().string() +
                " named in locations.toml cannot be used: Permission denied");
  QQmlApplicationEngine engine;
  QString said;
  QTimer poll;
  when_folder_window_shows(poll, [&](QQuickWindow* shown) {
    said = find_in(shown->contentItem(), QStringLiteral("storageFolderText"))
               ->property("text")
               .toString();
    shown->close();
  });
  const auto answer = ui::shell::ask_about_folder(engine, trouble, {}, home.root() / "config.toml");
  EXPECT_EQ(answer.outcome, ui::shell::FolderAnswer::Outcome::Quit);
  EXPECT_EQ(said, QStringLiteral("The folder %1 that you chose for this cannot be used: "
                                 "Permission denied")
                      .arg(QDir::currentPath()));
}

}  // namespace
