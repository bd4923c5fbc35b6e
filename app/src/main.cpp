// The composition root: start-up in its fixed order, the event loop on the main
// thread, then shut-down. Each step is one small function below; main() reads
// as the list of steps.
//
// A fatal start-up failure prints its message and the error to standard error
// and ends the process at once: no shut-down step runs. A termination signal
// ends the event loop as closing the window does; a crash leaves its signal in
// the log.

#include <QGuiApplication>
#include <QPointer>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "context/app_context.hpp"
#include "logging/fatal_signal.hpp"
#include "logging/log.hpp"
#include "logging/setup.hpp"
#include "shared/file_walk.hpp"
#include "single_instance/single_instance.hpp"
#include "statistics/statistics.hpp"
#include "storage/locations.hpp"
#include "storage/paths.hpp"
#include "storage/system_info.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/main_window.hpp"
#include "ui/member_check.hpp"
#include "ui/rows/option_rows_model.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/shell/another_copy.hpp"
#include "ui/shell/memory_release.hpp"
#include "ui/shell/quit_signals.hpp"
#include "ui/shell/storage_folder.hpp"
#include "ui/shell/window_handlers.hpp"
#include "ui/text/language_font.hpp"
#include "ui/wiring.hpp"
#include "update/apply.hpp"
#include "update/install.hpp"
#include "update/staged.hpp"
#include "usecases/storage/activity.hpp"
#include "usecases/storage/interrupted_writes.hpp"
#include "usecases/storage/move_journal.hpp"
#include "usecases/storage/old_copies.hpp"
#include "usecases/update/check_for_update.hpp"
#include "window/window.hpp"

#if defined(__SANITIZE_ADDRESS__)
#define PELMO_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PELMO_SANITIZED 1
#endif
#endif
#ifdef PELMO_SANITIZED
#include <sanitizer/lsan_interface.h>

// The leaks of the system libraries that are not the program's
// (testing/lsan-suppressions.txt, built in by CMake): started by hand, without
// the tests' options, the sanitized program ends clean.
extern "C" const char* __lsan_default_suppressions() {
  return PELMO_LSAN_SUPPRESSIONS;
}
#endif

namespace {

constexpr std::string_view kTarget = "pelmo_launcher";
constexpr std::string_view kShellTarget = "shell";

[[noreturn]] void fatal(std::string_view message, std::string_view error) {
  std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(message.size()), message.data(),
               static_cast<int>(error.size()), error.data());
  std::fflush(stderr);
  std::_Exit(1);
}

// A sanitized build's leak check, run when this is destroyed. Earlier, what
// only the markup's script heap holds (which the check does not read) counts
// as leaked; once the application object is gone, so does what the window
// system's drivers hold, unloaded with it.
struct LeakCheck {
#ifdef PELMO_SANITIZED
  ~LeakCheck() {
    __lsan_do_leak_check();
  }
#endif
};

// The application object, the UI globals and the engine: made once the window
// system is needed (a question about the folders, or the main window).
class Gui {
 public:
  Gui(int& argc, char** argv) : app_(make_application(argc, argv)) {
    ui::assert_members_fit();
    ui::register_main_window_type();  // before any markup, a notice's included
  }
  QGuiApplication& app() { return *app_; }
  ui::globals::UiGlobals& globals() { return globals_; }
  QQmlApplicationEngine& engine() { return engine_; }

 private:
  static std::unique_ptr<QGuiApplication> make_application(int& argc, char** argv) {
    ui::text::read_font_config_in_background();
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    ui::shell::shorten_idle_pool_threads();
    QGuiApplication::setApplicationName(QStringLiteral("pelmo-launcher"));
    // Matches the window to the desktop entry: the X11 class, the Wayland app id.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(
        single_instance::kApplicationId.data(), single_instance::kApplicationId.size()));
    ui::text::prepare_ui_fonts_in_background();
    ui::shell::quit_on_termination_signals();
    return app;
  }

  std::unique_ptr<QGuiApplication> app_;
  LeakCheck leak_check_;  // between the engine's end and the application's
  // Outlives the engine and its bindings; the desktop's colours are asked for
  // while the engine and the context are made.
  ui::globals::UiGlobals globals_{ui::globals::UiGlobals::Options{.desktop_in_background = true}};
  QQmlApplicationEngine engine_;
};

// The directory layout (which creates the temporary directory), the music
// directory and the other data directories. A folder the player chose that
// cannot be used is asked about first, in a window (`gui` makes it), and made
// only when the player says so; quitting there ends the process with 1. Each
// thing done on the player's word is added to `notes` for the log, which does
// not run yet. An unusable default data directory ends the process at once;
// where no temporary directory can be made, a window says so first.
storage::LauncherPaths prepare_directories(const std::function<Gui&()>& gui,
                                           std::vector<std::string>& notes) {
  auto locations = storage::locations::load();
  auto built = storage::launcher::build_paths(locations);
  if (!built && built.error().kind() == storage::Error::Kind::TempDir) {
    // Started from the desktop, standard error is seen by no one.
    const auto data = storage::platform::data_dir();
    const std::filesystem::path config =
        locations.launcher ? *locations.launcher / "config.toml"
                           : (data ? *data / "config.toml" : std::filesystem::path());
    std::fflush(nullptr);
    std::_Exit(ui::shell::tell_no_temp_folder(gui().engine(), built.error().cause(), config));
  }
  if (!built) storage::fatal(built.error());
  auto paths = std::move(*built);
  for (;;) {
    auto trouble = storage::launcher::chosen_root_trouble(paths, locations);
    if (!trouble) {
      auto dirs = context::prepare_dirs(paths);
      if (dirs) return paths;
      if (!locations.launcher) {
        // The text already reads "Unable to create application data directory: ...".
        std::fprintf(stderr, "%s\n", dirs.error().c_str());
        std::fflush(stderr);
        std::_Exit(1);
      }
      trouble = storage::launcher::RootTrouble{storage::launcher::Root::Launcher,
                                               storage::launcher::RootTrouble::Kind::Unusable,
                                               paths.launcher_dir, dirs.error()};
    }
    auto answer =
        ui::shell::ask_about_folder(gui().engine(), *trouble, locations, paths.config_file);
    if (answer.outcome == ui::shell::FolderAnswer::Outcome::Quit) {
      (void)shared::walk::remove_path(paths.temp_dir);
      std::fflush(nullptr);
      std::_Exit(1);
    }
    notes.push_back(std::move(answer.note));
    locations = std::move(answer.locations);
    auto rebuilt = storage::launcher::rebuild_paths(paths, locations);
    if (!rebuilt) storage::fatal(rebuilt.error());
    paths = std::move(*rebuilt);
  }
}

// The remote services' addresses. `PELMO_ENDPOINTS` names a TOML file of
// service name to base address (as `pelmo-dev --endpoints`), for trying the
// program against local services; a file that cannot be used is reported and
// the real services stay.
shared::Endpoints service_endpoints() {
  const char* file = std::getenv("PELMO_ENDPOINTS");
  if (file == nullptr || *file == '\0') return {};
  auto loaded = shared::load_endpoints(file);
  if (!loaded) {
    logging::error(kTarget, "the service addresses of PELMO_ENDPOINTS were not used: {}",
                   loaded.error());
    return {};
  }
  logging::info(kTarget, "service addresses from {}", file);
  return *loaded;
}

// The profiles document, when it must be written, is written beside start-up:
// the write waits for the disk, and nothing needs the file before the window.
void ensure_launcher_profiles(const std::filesystem::path& minecraft_dir) {
  if (storage::minecraft::launcher_profiles_in_place(minecraft_dir)) return;
  support::runtime::spawn_blocking_task([minecraft_dir](std::stop_token) {
    storage::minecraft::write_launcher_profiles(minecraft_dir);
  });
}

// What writes of earlier runs left half-done is removed beside start-up; only
// the copy that runs does it, so no write of another copy is taken for stale.
void remove_interrupted_writes(const storage::LauncherPaths& paths,
                               std::chrono::system_clock::time_point started) {
  support::runtime::spawn_blocking_task([paths, started](std::stop_token) {
    usecases::storage::remove_interrupted_writes(paths, started);
  });
}

// One copy per desktop session: nothing when this launch was handed over.
std::optional<single_instance::SingleInstanceGuard> claim_single_instance() {
  auto outcome = single_instance::acquire_with_retries(single_instance::retries_from_environment());
  if (auto* guard = std::get_if<single_instance::SingleInstanceGuard>(&outcome)) {
    return std::move(*guard);
  }
  return std::nullopt;
}

// The UI language: PELMO_LOCALE, else the setting, else the system's.
void select_ui_language(const config::Config& settings) {
  namespace app_config = ui::services::app_config;
  app_config::apply_language(app_config::startup_locale(settings.language.value_or("")));
}

// The compiled main window; the UI globals already exist.
QQuickWindow& construct_window(QQmlApplicationEngine& engine, const config::Config& settings) {
  // Chosen before the markup loads, so its texts are made in the language
  // and its face from the start.
  ui::services::app_config::install_locale_table(engine);
  select_ui_language(settings);
  auto window = ui::load_main_window(
      engine, ui::shell::platform_for(storage::platform::system_info().family));
  if (!window) fatal("failed to construct the app UI", window.error());
  return **window;
}

// The platform flags and the command field's hint.
void set_platform_facts(QQuickWindow& window) {
  window::set_desktop_class(window, "pelmo-launcher", single_instance::kApplicationId);
  const auto& system = storage::platform::system_info();
  ui::shell::set_platform_members(window, system.family);
  logging::info(kTarget, "detected platform: {} ({})", system.distribution,
                storage::to_string(system.family));
  logging::info(kTarget, "desktop entry: {}", QGuiApplication::desktopFileName().toStdString());
}

// The settings view's values, the version and the three roots.
void fill_settings_bridge(const context::AppContext& app, ui::globals::UiGlobals& globals) {
  auto& bridge = globals.settings_bridge();
  ui::globals::mirror_settings(app.settings->get(), bridge);
  bridge.set_launcher_version(QString::fromStdString(app.version));
  bridge.set_launcher_dir(QString::fromStdString(app.paths.launcher_dir.string()));
  bridge.set_minecraft_dir(QString::fromStdString(app.paths.minecraft_dir.string()));
  bridge.set_instances_dir(QString::fromStdString(app.paths.instances_dir.string()));
}

// Every view and dialog controller, in their fixed order (the window's
// clock and navigation, background and avatar images, settings, game view,
// account view, instance settings, content overlay, launch view,
// create-instance, add-account, setup wizard, multiplayer, world map, music
// player, command palette).
std::unique_ptr<ui::Controllers> build_controllers(QQuickWindow& window,
                                                   const context::AppContext& app) {
  return std::make_unique<ui::Controllers>(ui::Wiring{&window, app});
}

// Whether the settings offer self-update, and this run's one update check,
// which nothing waits for.
void start_update_check(const context::AppContext& app, const config::Config& settings,
                        ui::globals::UiGlobals& globals) {
  const bool supported = update::install::self_update_supported();
  const auto& verdict = update::install::detect();
  logging::info(kTarget, "install form: {}",
                std::holds_alternative<update::install::PackageManaged>(verdict)
                    ? std::string_view("package-managed")
                    : update::install::as_str(std::get<update::install::InstallForm>(verdict)));
  globals.settings_bridge().set_self_update_supported(supported);
  if (!settings.auto_update || !supported) return;
  app.runtime->spawn_blocking_task([context = usecases::update::update_context(app),
                                    channel = settings.update_channel](std::stop_token) {
    usecases::update::check_for_update(context, channel);
  });
}

// Minimise and restart; the window itself applies the close rule,
// and a close it accepts ends the run.
void connect_window_level_handlers(QQuickWindow& window) {
  ui::shell::connect_window_handlers(window);
  ui::shell::quit_when_hidden(window);
  ui::shell::quit_when_close_accepted(window);
}

// Nothing restores an earlier window state.
void log_window_state(const QQuickWindow& window) {
  logging::debug(kShellTarget, "init window state — maximized: {}",
                 window.visibility() == QWindow::Maximized);
}

// The watcher that brings the window forward for each later launch.
void start_handover_watcher(single_instance::SingleInstanceGuard guard, QQuickWindow& window) {
  // Both handles are made here, on the UI thread; the jobs upgrade them there.
  QPointer<QObject> owner(&window);
  QPointer<QWindow> handle(&window);
  auto bring_forward = [owner, handle]() -> std::expected<void, std::string> {
    if (!support::ui::post(owner, [handle] { window::bring_to_front(handle); })) {
      return std::unexpected(std::string("the UI event loop is not running"));
    }
    return {};
  };
  if (auto started = single_instance::spawn_handover_watcher(std::move(guard), bring_forward);
      !started) {
    fatal("failed to start the single-instance watcher", started.error().message());
  }
}

// The title bar's maximise button: maximised or normal (full screen on macOS).
void connect_toggle_maximize(QQuickWindow& window) {
  ui::shell::on_window_callback(
      window, "toggle_maximize",
      window::toggle_maximize_handler(&window, window.property("is_macos").toBool()));
}

// Shows the window and runs the event loop until it has closed. The window is
// not taken down here: that waits for the render thread's frame, and the
// process ends moments later anyway.
void run_event_loop(QGuiApplication& app, QQuickWindow& window) {
  window.show();
  const int status = app.exec();
  if (status != 0) fatal("failed to run the shell event loop", std::to_string(status));
}

// A staged update goes in place once the window has left the screen.
void apply_staged_update(const context::AppContext& app, QQuickWindow& window) {
  const auto context = usecases::update::update_context(app);
  std::error_code ec;
  if (std::filesystem::exists(update::staged::pending_path(context), ec)) window.hide();
  auto applied = update::apply::apply_staged(context);
  if (!applied) {
    logging::error(kTarget, "failed to apply the staged update: {}", applied.error().message());
  } else if (*applied) {
    logging::info(kTarget, "a staged update was applied; it takes effect next launch");
  }
}

// The old copies that a recovered move left, removed beside the window: on a
// busy disk that can take minutes.
void remove_old_copies_of_recovered_move() {
  if (auto file = usecases::storage::default_journal_file()) {
    usecases::storage::remove_old_copies_in_background(*file);
  }
}

// The temporary directory and everything in it.
void clear_temp_dir(const std::filesystem::path& dir) {
  std::error_code ec;
  if (!std::filesystem::exists(dir, ec) && !ec) return;
  // A mount found there is someone else's: it is left whole.
  const auto removed = shared::walk::remove_path(dir);
  if (!removed.whole()) {
    logging::error(kTarget, "Could not clear temp folder: {}",
                   removed.error.empty() ? "a disk or mount is inside: " + removed.mounts.front()
                                         : removed.error);
  } else {
    logging::info(kTarget, "Temporary files cleared");
  }
}

// Every shut-down step has run; what is left would only free memory: the QML
// tree, the window and its render thread, the application object and the
// library statics. Destroying them one by one takes a good part of a second on
// a busy machine, and the system takes the memory back at once. The log file
// is written record by record, so only the standard streams need a flush.
// A sanitized build takes them down instead (see LeakCheck).
#ifndef PELMO_SANITIZED
[[noreturn]] void end_process() {
  std::fflush(nullptr);
  std::_Exit(0);
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
  ui::shell::limit_heap_arenas();
  const auto started = std::chrono::system_clock::now();
  // A move of the data an earlier run left half done is finished or undone
  // before anything reads where the data is; the window tells the outcome,
  // and the log once it is open (it lives where the data is). Its old copies
  // go once the window is on its way.
  const auto recovery =
      usecases::storage::recover_interrupted_move(usecases::storage::OldCopies::Leave);
  std::optional<Gui> made_gui;
  const auto gui = [&]() -> Gui& {
    if (!made_gui) made_gui.emplace(argc, argv);
    return *made_gui;
  };
  std::vector<std::string> folder_notes;
  auto paths = prepare_directories(gui, folder_notes);
  // A crash's temporaries are then looked for where this run made them.
  shared::note_temporaries_in(usecases::storage::noted_writes_dir(paths));
  logging::init(paths.logs_dir);
  if (recovery) usecases::storage::log_recovery(*recovery);
  logging::log_fatal_signals(kTarget);
  for (const auto& note : folder_notes) logging::info(kShellTarget, "{}", note);
  ensure_launcher_profiles(paths.minecraft_dir);
  auto guard = claim_single_instance();
  if (!guard) return 0;  // handed over to the running copy
  // Held until the process ends; a second copy on the folder writes nothing.
  const auto data_folder = ui::shell::claim_data_folder(paths.launcher_dir);
  // Without the lock another copy may be writing: its temporaries are not stale.
  if (data_folder.held()) remove_interrupted_writes(paths, started);

  QGuiApplication& app = gui().app();
  ui::globals::UiGlobals& globals = gui().globals();
  QQmlApplicationEngine& engine = gui().engine();
  if (data_folder.taken) {
    const int status = ui::shell::tell_another_copy_runs(engine, paths);
    (void)shared::walk::remove_path(paths.temp_dir);  // this run's own, made empty
    return status;
  }
  ui::shell::tell_guard_off(data_folder, paths.launcher_dir);
  // Also those of a copy this one waited for (a restart): it was still removing them.
  remove_old_copies_of_recovered_move();
  // Read while the context is built.
  const ui::MarkupPrefetch markup(engine);

  // Settings, the HTTP client's identity and its response cache.
  auto app_context =
      context::build_app_context(paths, service_endpoints(), support::runtime::runtime());
  const config::Config settings = app_context->settings->get();
  // Chosen before the markup loads, so that the window makes only that view.
  ui::shell::open_first_view(settings, globals.navigation_state(),
                             app_context->settings->left_unread());
  // The setup wizard opens on the languages, each in its own script; other
  // views show none of those scripts, whose faces are then never opened.
  if (globals.navigation_state().current_view() == QLatin1String("setup")) {
    ui::text::prepare_ui_fonts_in_background(ui::rows::language_labels());
  }
  globals.system_theme().settle();  // the first frame shows the desktop's palette
  QQuickWindow& window = construct_window(engine, settings);
  set_platform_facts(window);
  fill_settings_bridge(*app_context, globals);
  auto controllers = build_controllers(window, *app_context);
  start_update_check(*app_context, settings, globals);
  connect_window_level_handlers(window);
  ui::shell::release_memory_when_settled(window);
  log_window_state(window);
  start_handover_watcher(std::move(*guard), window);
  connect_toggle_maximize(window);
  run_event_loop(app, window);
  // A termination signal ends the loop, not a move of the data: it arrives
  // first. What is left to wait for may stop early: old copies not yet removed
  // stay for the next start.
  usecases::storage::moves().end_soon();
  usecases::storage::moves().wait_until_none();
  // An edit made just before closing is still written, and so is the record
  // of a game launched just before (quit after launching, a quick close).
  controllers->finish_writes();
  const bool launches_recorded =
      statistics::wait_for_recorded_launches(statistics::kRecordWaitAtExit);
  // The audio output and the music worker end before the logger does.
  controllers->stop_music();

  apply_staged_update(*app_context, window);
  controllers->stop_multiplayer();
  clear_temp_dir(paths.temp_dir);
#ifdef PELMO_SANITIZED
  // _Exit would skip the leak check: everything is taken down, and the check
  // runs on the way (LeakCheck). A record still being written is not waited
  // for past the bound.
  if (!launches_recorded) std::_Exit(0);
  return 0;
#else
  (void)launches_recorded;
  end_process();
#endif
}
