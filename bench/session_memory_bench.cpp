// The window's resident memory after a long session against the same window
// just started. Each run is its own process (resident memory belongs to the
// process): the real main window with every controller on a fresh home with
// two instances and no network, on the offscreen platform with the software
// renderer. It reads VmRSS once the window has drawn its first frames and its
// entrance has run, then opens and closes every view and overlay that the UI
// globals open (the settings and the setup view, the content pages, the
// account view, the instance settings, the music panel, the command palette
// and every dialog), switches the language through every catalogue and the
// colour scheme through every flavour, comes back to the start's language and
// scheme, and reads VmRSS again once the window has stood still for longer
// than it waits before it gives memory back. The heap and the thread pool are
// set up as the program sets them. Prints both figures (median of
// the runs), their ratio and the target.

#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "context/app_context.hpp"
#include "instance/instances.hpp"
#include "shared/endpoints.hpp"
#include "storage/paths.hpp"
#include "support/runtime/runtime.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/overlays/account_view/account_view_bridge.hpp"
#include "ui/overlays/command_palette/command_palette_bridge.hpp"
#include "ui/overlays/content/content_bridge.hpp"
#include "ui/overlays/dialogs/multiplayer/multiplayer_bridge.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/overlays/music_player/music_player_bridge.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/shell/memory_release.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/views/game/game_bridge.hpp"
#include "ui/wiring.hpp"

namespace {

constexpr int kRuns = 5;
constexpr double kTarget = 1.5;
// Longer than the window waits after a change before it gives memory back.
constexpr int kStandStillMs = 3000;

// Resident set of this process, in kB.
long resident_kb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::exit(1);
}

// Runs the event loop until `done` holds; a step that never arrives ends the run.
void wait_until(const std::function<bool()>& done, const char* what, int ms = 30000) {
  QDeadlineTimer deadline(ms);
  while (!done()) {
    if (deadline.hasExpired()) fail(what);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
}

// The window's picture has held still for `quiet_ms`: every animation that
// the last step started has ended.
void settle(QQuickWindow& window, int quiet_ms = 250) {
  QImage last;
  QElapsedTimer since_change;
  since_change.start();
  QDeadlineTimer deadline(30000);
  while (since_change.elapsed() < quiet_ms) {
    if (deadline.hasExpired()) fail("the window never came to rest");
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QImage now = window.grabWindow();
    if (now != last) {
      last = std::move(now);
      since_change.restart();
    }
  }
}

// Runs the window's events for `ms` without asking it for a frame: what the
// window does once it stands still has run.
void stand_still(int ms) {
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Every service on a closed port of this machine: what the views ask of the
// network fails at once, as on a machine without one.
shared::Endpoints offline() {
  shared::Endpoints endpoints;
  for (auto member : {
           &shared::Endpoints::version_meta,
           &shared::Endpoints::libraries,
           &shared::Endpoints::assets,
           &shared::Endpoints::fabric_meta,
           &shared::Endpoints::quilt_meta,
           &shared::Endpoints::forge_maven,
           &shared::Endpoints::neoforge_maven,
           &shared::Endpoints::authlib_injector,
           &shared::Endpoints::microsoft_login,
           &shared::Endpoints::xbox_user_auth,
           &shared::Endpoints::xbox_xsts,
           &shared::Endpoints::minecraft_services,
           &shared::Endpoints::modrinth_api,
           &shared::Endpoints::modrinth_cdn,
           &shared::Endpoints::modrinth_web,
           &shared::Endpoints::curseforge_api,
           &shared::Endpoints::mcim_mirror,
           &shared::Endpoints::version_objects,
           &shared::Endpoints::update_service,
           &shared::Endpoints::ravlet_download,
           &shared::Endpoints::ravlet_releases,
           &shared::Endpoints::minecraft_wiki,
           &shared::Endpoints::minecraft_wiki_zh,
           &shared::Endpoints::source_hosting,
       }) {
    endpoints.*member = "http://127.0.0.1:9";
  }
  return endpoints;
}

// One session in this process; prints "<fresh kB> <after kB>".
int session(int argc, char** argv) {
  ui::shell::limit_heap_arenas();  // as the program does, before any thread starts
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
  qputenv("PELMO_LOG", "error");
  pelmo_testing::TempHome home;
  support::runtime::Runtime runtime{2};
  auto paths = storage::launcher::build_paths_or_exit();
  if (!context::prepare_dirs(paths)) fail("the launcher's folders could not be made");
  for (const char* id : {"survival", "creative"}) {
    instance::InstanceConfig config;
    config.name = id;
    config.runtime.minecraft = "1.20.1";
    if (!instance::create_instance(paths.instances_dir, config, id)) fail("no instance");
  }

  QGuiApplication app(argc, argv);
  ui::shell::shorten_idle_pool_threads();
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  QQmlApplicationEngine engine;
  auto context = context::build_app_context(paths, offline(), runtime);
  ui::globals::mirror_settings(context->settings->get(), globals.settings_bridge());
  ui::services::app_config::install_locale_table(engine);
  ui::services::app_config::apply_language("en");
  auto loaded = ui::load_main_window(engine);
  if (!loaded) fail(loaded.error().c_str());
  QQuickWindow& window = **loaded;
  window.resize(1280, 720);
  auto controllers = std::make_unique<ui::Controllers>(ui::Wiring{&window, *context});
  ui::shell::release_memory_when_settled(window);  // as the program does
  window.show();

  auto& navigation = globals.navigation_state();
  auto& game = ui::globals::GameViewBridge::get();
  wait_until(
      [&] {
        auto* slot = window.findChild<QQuickItem*>(QStringLiteral("overlaySlot"));
        return slot != nullptr && slot->property("item").value<QObject*>() != nullptr;
      },
      "the window's overlays were not made");
  wait_until([] { return ui::globals::EntryAnimationState::get().entered(); },
             "the game view never entered");
  wait_until([&] { return game.has_current_instance(); }, "no instance was selected");
  settle(window, 500);
  stand_still(kStandStillMs);
  const long fresh = resident_kb();

  // The views.
  for (const char* view : {"settings", "setup", "game"}) {
    navigation.navigate(QString::fromLatin1(view));
    settle(window);
  }
  // The game view's pages, each closed as its close button closes it.
  auto& content = ui::globals::ContentOverlayBridge::get();
  for (const char* kind : {"saves", "mods", "resourcepacks", "screenshots"}) {
    game.open_content(QString::fromLatin1(kind));
    settle(window);
    content.clear_query();
    settle(window);
  }
  game.open_account_view();
  settle(window);
  ui::globals::AccountViewBridge::get().close();
  settle(window);
  game.open_instance_settings();
  wait_until([] { return ui::globals::InstanceSettingsBridge::get().open(); },
             "the instance settings did not open");
  settle(window);
  ui::globals::InstanceSettingsBridge::get().close();
  settle(window);
  // The panels over the window.
  auto& music = ui::globals::MusicPlayerBridge::get();
  music.set_panel_open(true);
  settle(window);
  music.set_panel_open(false);
  settle(window);
  auto& palette = ui::globals::CommandPaletteBridge::get();
  palette.open_requested();
  wait_until([&] { return palette.open(); }, "the command palette did not open");
  settle(window);
  palette.dismissed();
  settle(window);
  // The dialogs, each raised and lowered by its flag.
  auto& flags = ui::globals::DialogFlags::get();
  using Flag = void (ui::globals::DialogFlags::*)(const bool&);
  for (Flag flag : std::array<Flag, 10>{
           &ui::globals::DialogFlags::set_create_instance_open,
           &ui::globals::DialogFlags::set_instance_confirm_open,
           &ui::globals::DialogFlags::set_no_account_notice_open,
           &ui::globals::DialogFlags::set_no_microsoft_account_notice_open,
           &ui::globals::DialogFlags::set_account_refresh_notice_open,
           &ui::globals::DialogFlags::set_no_java_notice_open,
           &ui::globals::DialogFlags::set_delete_content_open,
           &ui::globals::DialogFlags::set_delete_account_open,
           &ui::globals::DialogFlags::set_launch_quit_prompt_open,
           &ui::globals::DialogFlags::set_account_add_open,
       }) {
    (flags.*flag)(true);
    settle(window);
    (flags.*flag)(false);
    settle(window);
  }
  auto& multiplayer = ui::globals::MultiplayerBridge::get();
  multiplayer.set_dialog_open(true);
  settle(window);
  multiplayer.set_dialog_open(false);
  settle(window);
  auto& notices = ui::globals::DataNotices::get();
  notices.post(QStringLiteral("session"), [] { return QStringLiteral("A notice"); });
  settle(window);
  notices.withdraw(QStringLiteral("session"));
  settle(window);

  // Every language, then every scheme, with the settings view on show.
  navigation.navigate(QStringLiteral("settings"));
  settle(window);
  for (const QString& name : ui::text::catalogue_names()) {
    ui::services::app_config::apply_language(name.toStdString());
    settle(window);
  }
  ui::services::app_config::apply_language("en");
  auto& settings = globals.settings_bridge();
  const QString start_palette = settings.palette();
  settings.set_palette_follow_system(false);
  for (const char* flavour : {"Latte", "Frappe", "Macchiato", "Mocha"}) {
    settings.set_palette(QString::fromLatin1(flavour));
    settle(window);
  }
  settings.set_palette(start_palette);
  navigation.navigate(QStringLiteral("game"));
  settle(window, 500);
  stand_still(kStandStillMs);
  const long after = resident_kb();

  std::printf("%ld %ld\n", fresh, after);
  std::fflush(stdout);
  controllers->finish_writes();
  controllers->stop_music();
  controllers->stop_multiplayer();
  // What is left would only free memory.
  std::_Exit(0);
}

// Runs one session in a child process and reads its two figures.
bool run_child(const char* self, long& fresh, long& after) {
  int out[2];
  if (pipe(out) != 0) return false;
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execl(self, self, "--session", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(out[1]);
  std::string text;
  char buffer[256];
  for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  close(out[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
         std::sscanf(text.c_str(), "%ld %ld", &fresh, &after) == 2;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string(argv[1]) == "--session") return session(argc, argv);
  std::vector<double> fresh_mb, after_mb, ratios;
  for (int run = 0; run < kRuns; ++run) {
    long fresh = 0, after = 0;
    if (!run_child("/proc/self/exe", fresh, after)) {
      std::fprintf(stderr, "run %d of the session did not finish\n", run + 1);
      return 1;
    }
    fresh_mb.push_back(fresh / 1024.0);
    after_mb.push_back(after / 1024.0);
    ratios.push_back(static_cast<double>(after) / fresh);
  }
  std::printf(
      "RSS after every view and overlay opened and closed, %d languages and 4 schemes: "
      "%.1f MB; the fresh window: %.1f MB; ratio %.3f (target <= %.1f; runs %.3f to %.3f); median "
      "of %d\n",
      static_cast<int>(ui::text::catalogue_names().size()), median(after_mb), median(fresh_mb),
      median(ratios), kTarget, *std::min_element(ratios.begin(), ratios.end()),
      *std::max_element(ratios.begin(), ratios.end()), kRuns);
  return 0;
}
