/*
 * Connects the settings view to the stored configuration and to the actions the view offers.
 * Handlers registered on the bridge copy the configuration, change the copy, set it back and then
 * write it, at once or through a delayed save that gathers quick edits. Java scans, folder checks
 * and storage moves run on blocking tasks with copies of what they need; their results are posted
 * to the UI thread, where the shared state is locked from a weak pointer before use. A storage
 * move passes through choosing, checking and the restart prompt, then either runs before the
 * restart or is kept on disk for the next start. Each write result comes back through a hook that
 * drives the failure notice and the retries.
 */
#include "ui/views/settings/controller.hpp"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <memory>
#include <utility>

#include "logging/log.hpp"
#include "storage/locations.hpp"
#include "support/runtime/runtime.hpp"
#include "support/ui/post.hpp"
#include "ui/common/error_text.hpp"
#include "ui/common/picked_picture.hpp"
#include "ui/common/while_alive.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/services/app_config/chooser.hpp"
#include "ui/services/app_config/desktop.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/services/app_config/restart.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/qstring.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/views/settings/storage_notices.hpp"
#include "usecases/storage/activity.hpp"
#include "usecases/storage/move_root.hpp"
#include "usecases/storage/pending_move.hpp"

namespace ui::views::settings {
namespace {

namespace fs = std::filesystem;
namespace app_config = services::app_config;
namespace move = usecases::storage;
using globals::DialogFlags;
using globals::NavigationState;
using globals::SettingsBridge;

// The translation context for lookups at run time. It must equal the literal inside each
// QT_TRANSLATE_NOOP, which Qt's extraction tool reads from the source; with a different name the
// translated texts would not be found.
constexpr const char* kContext = "SettingsView";

// A checked move waiting for a restart. The kind is held beside the request because keep_move
// stores just the kind and the target folder, and because choosing the current folder takes back a
// move of the same kind only.
struct PendingMove {
  move::RootKind kind;
  move::MoveRequest request;
};

}  // namespace

// The UI thread's state; the handlers and the replies still in flight hold it weakly.
struct SettingsController::State : std::enable_shared_from_this<State> {
  // Becomes null when the window is destroyed, so handlers test it and replies are posted through
  // it.
  QPointer<QObject> window;
  Setup setup;
  Services services;
  config::Config saved;  // what config.toml holds as far as we know
  // Set when a save is scheduled or fails, cleared once the file matches the settings. The timer
  // writes only while it is set, so a direct write in between leaves the timer nothing to do.
  bool save_pending = false;
  // The last write failed (this controller's or another's): the next one is
  // made even when nothing changed since, and retries wait longer each time.
  bool write_failed = false;
  // Zero while no failure is outstanding; otherwise the wait chosen for the latest retry.
  int retry_delay_ms = 0;
  std::vector<java_discovery::JavaInstallation> runtimes;  // the last scan's
  // Bumped for each scan, and the next field for each folder check, so an answer to an older
  // request is dropped when a newer one was made.
  support::ui::RequestGeneration scans;
  support::ui::RequestGeneration checks;
  // Empty unless a chosen folder awaits the restart. A change here must be followed by
  // show_pending_folder, or the prompt names the wrong folder.
  std::optional<PendingMove> pending_move;
  // True from the start of a move task until its result has reached the UI thread. Folder choices,
  // checks and restarts are turned away meanwhile.
  bool moving = false;
  // The folder and image choosers of the view, one open at a time; leaving
  // the view drops its answer.
  app_config::Chooser chooser;
  // Connections to objects this state does not own.
  QMetaObject::Connection prompt;
  QMetaObject::Connection left;

  State() = default;
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  // The senders can outlast this state, so their connections are cut here instead of piling up
  // with each controller.
  ~State() {
    QObject::disconnect(prompt);
    QObject::disconnect(left);
  }
};

namespace {

using common::while_alive;
using State = SettingsController::State;

// The notice of a refused or failed move, in the UI's language.
QString move_error_text(const move::Error& error) {
  switch (error.kind()) {
    case move::Error::Kind::Nested:
      return text::translated(
          kContext, QT_TRANSLATE_NOOP("SettingsView",
                                      "The new folder lies inside the current one, or around it"));
    case move::Error::Kind::NotWritable:
      return text::translated(
          kContext, QT_TRANSLATE_NOOP("SettingsView", "The new folder cannot be written"));
    case move::Error::Kind::NoSpace:
      return text::translated(
          kContext, QT_TRANSLATE_NOOP("SettingsView", "The new folder has too little free space"));
    case move::Error::Kind::EntryExists:
      return text::translated(
          kContext, QT_TRANSLATE_NOOP("SettingsView",
                                      "The new folder already holds an entry of the same name"));
    // These kinds have no sentence of their own: they leave the switch and get the general
    // message, with the error's own text in place of %1.
    case move::Error::Kind::Copy:
    case move::Error::Kind::Compare:
    case move::Error::Kind::Locations:
    case move::Error::Kind::Journal:
      break;
  }
  return text::translated(kContext, QT_TRANSLATE_NOOP("SettingsView", "Moving the data failed: %1"))
      .arg(text::qstring(error.text()));
}

QString arch_name(java_discovery::JavaArch arch) {
  switch (arch) {
    case java_discovery::JavaArch::X64:
      return QStringLiteral("x86_64");
    case java_discovery::JavaArch::X86:
      return QStringLiteral("x86_32");
    case java_discovery::JavaArch::Arm64:
      return QStringLiteral("aarch64");
    case java_discovery::JavaArch::Arm:
      return QStringLiteral("arm");
    case java_discovery::JavaArch::Unknown:
      break;
  }
  return QStringLiteral("unknown");
}

// The vendor as people know it, not the record's enumerator.
QString vendor_name(java_discovery::JavaVendor vendor) {
  using java_discovery::JavaVendor;
  switch (vendor) {
    case JavaVendor::Oracle:
      return QStringLiteral("Oracle");
    case JavaVendor::OpenJdk:
      return QStringLiteral("OpenJDK");
    case JavaVendor::Adoptium:
      return QStringLiteral("Eclipse Adoptium");
    case JavaVendor::Microsoft:
      return QStringLiteral("Microsoft");
    case JavaVendor::Amazon:
      return QStringLiteral("Amazon Corretto");
    case JavaVendor::Azul:
      return QStringLiteral("Azul Zulu");
    case JavaVendor::BellSoft:
      return QStringLiteral("BellSoft Liberica");
    case JavaVendor::Ibm:
      return QStringLiteral("IBM Semeru");
    case JavaVendor::Sap:
      return QStringLiteral("SAP");
    case JavaVendor::Alibaba:
      return QStringLiteral("Alibaba Dragonwell");
    case JavaVendor::Unknown:
      break;
  }
  return QStringLiteral("Unknown");
}

// Rebuilds the whole list from the last scan and the stored list of disabled paths. Only disabled
// runtimes are stored, so a newly found one starts enabled: with "/a/java" disabled and "/a/java",
// "/b/java" found, the rows are off and on.
void show_runtimes(const State& s) {
  const auto disabled = s.setup.config->get().disabled_java_runtime;
  std::vector<models::JavaRuntimeRow> rows;
  for (const auto& runtime : s.runtimes) {
    models::JavaRuntimeRow row;
    row.architecture = arch_name(runtime.arch);
    row.path = text::qstring(runtime.path.string());
    row.display_path = row.path;
    row.vendor = vendor_name(runtime.vendor);
    row.version = text::qstring(runtime.version);
    row.major_version = static_cast<int>(runtime.major_version);
    row.enabled =
        std::find(disabled.begin(), disabled.end(), runtime.path.string()) == disabled.end();
    rows.push_back(std::move(row));
  }
  SettingsBridge::get().java_runtimes().set_rows(std::move(rows));
}

// Writes the settings when they differ from what was written last.
std::expected<void, std::string> write_now(State& s) {
  const config::Config now = s.setup.config->get();
  // A value changed and changed back before the timer fires equals the last written copy, so no
  // file is written and the pending mark goes. After a failed write this shortcut is closed.
  if (now == s.saved && !s.write_failed) {
    s.save_pending = false;
    return {};
  }
  // On failure `saved` keeps its old value, so the unsaved change still shows as a difference on
  // the next attempt.
  if (auto saved = s.setup.config->save(); !saved) {
    s.save_pending = true;  // tried again after the next change, and at exit
    return std::unexpected(saved.error().message());
  }
  s.saved = now;
  s.save_pending = false;
  return {};
}

// Reduces the result to success or failure. The flag governs only the log line; the player's
// notice comes from on_written.
bool write_settings(State& s, bool log_failure) {
  auto written = write_now(s);
  if (!written && log_failure)
    logging::error(kTarget, "failed to save config: {}", written.error());
  return written.has_value();
}

// With the default timer a new call replaces the waiting one, so a burst of edits ends in one
// write, counted from the last edit. The callback holds the state weakly and does nothing once the
// controller is gone.
void schedule_save(State& s, int delay_ms) {
  s.save_pending = true;
  s.services.start_save_timer(delay_ms, [weak = s.weak_from_this()] {
    if (auto state = weak.lock(); state && state->save_pending) write_settings(*state, true);
  });
}

// The player's words for a save that failed; the change stays and is tried again.
QString save_failed_text(const config::Error& error) {
  return text::translated(
             kContext,
             QT_TRANSLATE_NOOP("SettingsView",
                               "The settings could not be saved: %1 Your changes are kept, "
                               "and the launcher tries again."))
      .arg(common::failure_text(common::failure_of(error)));
}

// What start-up found wrong with config.toml, in the player's words.
QString settings_problem_text(const context::SettingsProblem& problem, const fs::path& file) {
  // A filled `kept` means the unreadable file was put aside under that path. Otherwise it stays
  // where it is, and the other text says so.
  if (!problem.kept.empty()) {
    return text::translated(
               kContext,
               QT_TRANSLATE_NOOP("SettingsView",
                                 "The settings file could not be read (%1). It was kept as "
                                 "%2, and the launcher starts with the default settings."))
        .arg(text::qstring(problem.reason), text::qstring(problem.kept.string()));
  }
  // The arguments swap places here: %1 is the file and %2 the reason, while the text above takes
  // the reason first.
  return text::translated(
             kContext,
             QT_TRANSLATE_NOOP("SettingsView",
                               "The settings file %1 could not be read (%2). The launcher "
                               "uses the default settings in this run and leaves the file as "
                               "it is."))
      .arg(text::qstring(file.string()), text::qstring(problem.reason));
}

// The key under which the notice is posted and later withdrawn; both calls must use the same one.
constexpr const char* kSaveNotice = "settings-save";
constexpr int kFirstRetryMs = 2000;
constexpr int kLongestRetryMs = 60000;

// Every write of the settings ends here, on the UI thread: a failure is shown
// once and tried again later and later; a success takes the notice back.
void on_written(State& s, const std::expected<void, config::Error>& written) {
  auto& notices = globals::DataNotices::get();
  if (written) {
    // Success resets the retry series, so the next failure shows its notice again and starts from
    // the shortest wait.
    s.write_failed = false;
    s.retry_delay_ms = 0;
    notices.withdraw(QString::fromLatin1(kSaveNotice));
    return;
  }
  // The start-up notice already says that this run leaves the file alone.
  if (s.setup.config->left_unread()) return;
  // Tested before the flag is set below, so only the first failure of a series posts. The notice
  // gets a function over a copy of the error rather than a finished text.
  if (!s.write_failed) {
    notices.post(QString::fromLatin1(kSaveNotice),
                 [error = written.error()] { return save_failed_text(error); });
  }
  s.write_failed = true;
  // The wait doubles up to the limit: 2000, 4000, 8000, 16000, 32000, then min(64000, 60000) =
  // 60000 ms from there on.
  s.retry_delay_ms =
      s.retry_delay_ms == 0 ? kFirstRetryMs : std::min(2 * s.retry_delay_ms, kLongestRetryMs);
  schedule_save(s, s.retry_delay_ms);
}

bool appearance_changed(const config::Config& a, const config::Config& b) {
  return a.appearance != b.appearance;
}
bool music_changed(const config::Config& a, const config::Config& b) {
  return a.music != b.music;
}

// Compares the settings read from the bridge with the stored ones and acts on the differences. The
// order matters: the configuration is set before the services are called, so a service that reads
// it sees the new values.
void on_settings_changed(State& s) {
  if (!s.window) return;
  const config::Config before = s.setup.config->get();
  config::Config after = globals::settings_from_bridge(SettingsBridge::get(), before);
  // A call that changed nothing ends here, without a reload or a save.
  if (after == before) return;
  s.setup.config->set(after);
  SettingsBridge::get().set_max_connections_applied(globals::connections_applied(after));
  if (after.language != before.language) {
    // No chosen language is passed on as an empty string.
    const std::string language = after.language.value_or("");
    // The choice is reported and stored even when the environment fixes the locale; in that case
    // only the switch of the running UI is left out.
    if (s.services.language_chosen) s.services.language_chosen();
    if (!s.setup.locale_from_environment) {
      s.services.apply_language(app_config::ui_locale_for(language));
    }
  }
  // Only what the edit touched: a keystroke in a field reloads nothing.
  if (appearance_changed(before, after)) s.services.apply_background();
  if (music_changed(before, after)) s.services.apply_music();
  schedule_save(s, kSaveDelayMs);
}

// Goes the opposite way to on_settings_changed: the stored settings are the source and the bridge
// is the target.
void on_settle_numbers(State& s) {
  if (!s.window) return;
  globals::show_stored_numbers(s.setup.config->get(), SettingsBridge::get());
}

// `folder` affects only the wording of the log line. A failure to open is logged and not shown to
// the player.
void open_target(const State& s, const std::string& target, bool folder) {
  auto opened = s.services.open(target);
  if (opened) return;
  if (folder) {
    logging::warn(kTarget, "failed to open path '{}': {}", target, opened.error());
  } else {
    logging::warn(kTarget, "failed to open url '{}': {}", target, opened.error());
  }
}

void on_open_url(State& s, const QString& url) {
  const std::string target = url.toStdString();
  // Only absolute web links; anything else would reach files or programs. A
  // blank inside a link is allowed: the link goes to the opener as one
  // argument, never through a shell.
  std::string checked = target;
  for (std::size_t at = checked.find(' '); at != std::string::npos; at = checked.find(' ', at)) {
    checked.replace(at, 1, "%20");
  }
  // Only the check sees the escaped copy; the opener below gets the link as it came, blanks
  // included.
  if (!app_config::is_web_link(checked)) {
    logging::warn(kTarget, "failed to open url '{}': {}", target, "not an http or https link");
    return;
  }
  open_target(s, target, false);
}

// The view sends a name, not a path: "music" and "logs" map to the configured folders, and another
// name gives an empty path, which is refused.
void on_open_folder(State& s, const QString& kind) {
  const fs::path folder = kind == QLatin1String("music")  ? s.setup.paths.music_dir
                          : kind == QLatin1String("logs") ? s.setup.paths.logs_dir
                                                          : fs::path();
  if (folder.empty()) {
    logging::warn(kTarget, "failed to open path '{}': {}", kind.toStdString(),
                  "not a folder of ours");
    return;
  }
  open_target(s, folder.string(), true);
}

// A move put off with "Later" waits in the launcher folder for the next start.
void keep_move(const State& s) {
  // Stores the kind and the target but not the full request, which pending_for builds again from
  // the paths in force at the next start. The move also stays in memory, so it can still be run in
  // this session.
  if (!s.pending_move) return;
  const move::PendingMove kept{s.pending_move->kind, s.pending_move->request.to};
  if (auto saved = move::save_pending_move(s.setup.paths.launcher_dir, kept); !saved) {
    logging::error(kTarget, "failed to keep the storage move for later: {}", saved.error());
  }
}

// The restart prompt names the folder the data moves to.
void show_pending_folder(const State& s) {
  SettingsBridge::get().set_storage_pending_folder(
      s.pending_move ? text::qstring(s.pending_move->request.to.string()) : QString());
}

// Drops the move in all three places: memory, the displayed folder and the launcher folder. If the
// stored copy stayed, the next start would ask for it again.
void forget_move(State& s) {
  s.pending_move.reset();
  show_pending_folder(s);
  move::clear_pending_move(s.setup.paths.launcher_dir);
}

// Shared by a freshly checked choice and a move loaded at start-up, so both get their request from
// the current roots in the same way.
PendingMove pending_for(const storage::LauncherPaths& paths, move::RootKind kind,
                        const fs::path& to) {
  return {kind, move::move_request(kind, paths.launcher_dir, paths.minecraft_dir,
                                   paths.instances_dir, to)};
}

std::optional<move::RootKind> root_kind(const QString& kind) {
  return move::root_kind(kind.toStdString());
}

void check_storage_choice(State& s, move::RootKind kind, const std::string& picked);

void on_change_storage_location(State& s, const QString& kind_name) {
  const auto kind = root_kind(kind_name);
  // An unknown kind name has no root to move, and during a move the roots must not be chosen anew.
  if (!kind || s.moving) return;
  const auto& paths = s.setup.paths;
  // The folder in use now is handed to the picker as its starting point.
  const fs::path current = *kind == move::RootKind::Launcher    ? paths.launcher_dir
                           : *kind == move::RootKind::Minecraft ? paths.minecraft_dir
                                                                : paths.instances_dir;
  (void)s.chooser.open(
      s.window, [pick = s.services.pick_folder, current] { return pick(current); },
      [weak = s.weak_from_this(), kind = *kind](std::string picked) {
        if (auto state = weak.lock()) check_storage_choice(*state, kind, picked);
      });
}

void check_storage_choice(State& s, move::RootKind kind, const std::string& picked) {
  // Tested again, as a move may have begun while the picker was open.
  if (s.moving) return;
  const auto& paths = s.setup.paths;
  auto request = move::move_request(kind, paths.launcher_dir, paths.minecraft_dir,
                                    paths.instances_dir, picked);
  // The check measures the entries to move, which may take a while.
  auto ticket = s.checks.bump();
  support::runtime::spawn_blocking_task(
      [window = s.window, weak = s.weak_from_this(), ticket, kind, request](std::stop_token stop) {
        // Runs off the UI thread and works on the copied request alone; the state is touched only
        // in the posted reply.
        auto checked = move::check_move(request);
        support::ui::post_result(
            window, ticket,
            [weak, kind, request, checked] {
              auto state = weak.lock();
              // The check may take long enough for a move to begin, and its answer must not set a
              // new pending move under the running one.
              if (!state || state->moving) return;
              if (!checked) {
                SettingsBridge::get().set_storage_notice(move_error_text(checked.error()));
                return;
              }
              // The picked folder is the one already in use, so there is nothing to move and no
              // prompt to open.
              if (*checked == move::Plan::Same) {
                // Choosing the folder in use again takes a put-off move back.
                if (state->pending_move && state->pending_move->kind == kind) forget_move(*state);
                return;
              }
              // Replaces an earlier pending choice, even one of another kind: one move at most
              // waits at a time.
              state->pending_move = pending_for(state->setup.paths, kind, request.to);
              show_pending_folder(*state);
              // Opened last, when the folder the prompt names is already in place. Nothing is on
              // disk yet; that happens when the prompt is put off.
              DialogFlags::get().set_restart_required(true);
            },
            stop);
      });
}

// A failed save is logged and does not hold up the restart.
void restart(State& s) {
  if (!write_settings(s, true)) {
    logging::error(kTarget, "the settings could not be saved before the restart");
  }
  s.services.restart();
}

// Without a pending move this is a plain restart. With one, the data moves first and the restart
// follows only after success.
void on_restart_requested(State& s) {
  if (s.moving) return;
  if (!s.pending_move) {
    restart(s);
    return;
  }
  if (s.services.busy()) {
    // The move stays chosen, as after "Later".
    SettingsBridge::get().set_storage_notice(text::translated(
        kContext, QT_TRANSLATE_NOOP("SettingsView",
                                    "The data cannot move while a game or an installation runs")));
    keep_move(s);
    return;
  }
  // The move is taken out before forget_move empties the optional and deletes the stored copy. It
  // therefore runs once; after a failure the folder has to be chosen again.
  auto pending = std::move(*s.pending_move);
  forget_move(s);
  // Written before the copying starts, because the settings lie in the launcher folder, which may
  // be the one that moves.
  write_settings(s, true);
  // Set on the UI thread before the task is spawned, so no second request can slip in between.
  s.moving = true;
  SettingsBridge::get().set_storage_busy(true);
  support::runtime::spawn_blocking_task([window = s.window, weak = s.weak_from_this(), pending,
                                         adjust = s.services.adjust_move](std::stop_token) {
    auto hooks = move::MoveHooks::defaults();
    // An old entry that cannot be removed is only logged.
    hooks.leftover = [](const fs::path& path, const std::string& error) {
      logging::warn(kTarget, "could not remove the old '{}': {}", path.string(), error);
    };
    // Called after the other hooks are set, so it can replace each of them. The default services
    // leave it empty.
    if (adjust) adjust(hooks);
    auto moved = move::move_root(pending.request, hooks);
    if (!moved) {
      logging::error(kTarget, "failed to move the storage location: {}", moved.error().text());
    }
    // Posted without a ticket or a stop token, unlike the check: the busy state has to be lifted
    // however the move ended.
    support::ui::post(window, [weak, moved] {
      auto state = weak.lock();
      if (!state) return;
      // Both busy marks are lifted before the result is looked at, so the view can be used again
      // after a failure too.
      state->moving = false;
      SettingsBridge::get().set_storage_busy(false);
      // A close asked for while the data moved ends the run once it arrived;
      // after a failure the window stays to tell why.
      const bool close = DialogFlags::get().close_after_move();
      // The wish to close is used up by this move, even a failed one, and cannot end a later move
      // by surprise.
      DialogFlags::get().set_close_after_move(false);
      if (!moved) {
        SettingsBridge::get().set_storage_notice(move_error_text(moved.error()));
        return;
      }
      if (close && state->services.close) {
        // Saves what was changed while the data moved, as the close ends the run without passing
        // through restart().
        write_settings(*state, true);
        state->services.close();
        return;
      }
      // The paths held here still name the old folders, so the process is restarted instead of
      // running on with them.
      restart(*state);
    });
  });
}

void on_restart_prompt_changed(State& s) {
  // Only the closing of the prompt matters; its opening ends here.
  if (DialogFlags::get().restart_required()) return;
  // "Restart now" closes the prompt and then asks for the restart, which
  // takes the folder; a folder still chosen once that has run was put off
  // with "Later": the prompt says it is used after a restart, so it is kept
  // for the next start rather than dropped.
  QMetaObject::invokeMethod(
      &DialogFlags::get(),
      [weak = s.weak_from_this()] {
        // Runs from the event queue, after the click that closed the prompt has been handled. A
        // running move or a reopened prompt means the choice was not put off, and keep_move itself
        // ignores an empty one.
        auto state = weak.lock();
        if (state && !state->moving && !DialogFlags::get().restart_required()) keep_move(*state);
      },
      Qt::QueuedConnection);
}

void set_background_image(State& s, const std::string& picked);

void on_pick_background_image(State& s) {
  (void)s.chooser.open(
      s.window,
      [pick = s.services.pick_image,
       title = text::translated(kContext, QT_TRANSLATE_NOOP("SettingsView", "Select an image"))
                   .toStdString()] { return pick(title); },
      [weak = s.weak_from_this()](std::string picked) {
        if (auto state = weak.lock()) set_background_image(*state, picked);
      });
}

// Copies the picked picture next to the settings and shows it. A file that
// is not a picture leaves the background as it was, and the player is told.
void set_background_image(State& s, const std::string& picked) {
  // The picture goes through a partial file: copied, read as a picture, then renamed over the
  // target. Until that rename the old background is untouched, whichever step fails.
  const fs::path target = s.setup.paths.launcher_dir / "background_image";
  std::error_code ec;
  // Picking the file we already show keeps it.
  if (fs::equivalent(picked, target, ec)) return;
  // In the same folder as the target, so the rename stays within one file system and replaces the
  // old picture in a single step.
  const fs::path partial = s.setup.paths.launcher_dir / ".background_image.partial";
  // `ec` may still hold an error from the comparison above, for example when no background exists
  // yet; this call overwrites it, so the test below sees only its own outcome.
  fs::create_directories(target.parent_path(), ec);
  if (!ec) fs::copy_file(picked, partial, fs::copy_options::overwrite_existing, ec);
  // Holds the first failure, from copying, reading or renaming, and leads all three to the same
  // clean-up below.
  std::optional<common::PictureRefusal> refusal;
  if (ec) {
    logging::error(kTarget, "failed to set background image: {}", ec.message());
    refusal = common::PictureRefusal{common::PictureRefusal::Kind::Unreadable, ec.message()};
  } else if (auto read = common::read_picked_picture(partial); !read) {
    // The copy is what is kept, so the copy is what must be a picture.
    refusal = std::move(read.error());
  }
  if (!refusal) fs::rename(partial, target, ec);
  // Without the first condition, an error already reported for the copy would be logged a second
  // time here.
  if (!refusal && ec) {
    logging::error(kTarget, "failed to set background image: {}", ec.message());
    refusal = common::PictureRefusal{common::PictureRefusal::Kind::Unreadable, ec.message()};
  }
  if (refusal) {
    // The clean-up has its own error code, since failing to remove the partial file does not
    // change what the player is told.
    std::error_code ignored;
    fs::remove(partial, ignored);
    common::tell_refused_picture(picked, std::move(*refusal));
    return;
  }
  common::withdraw_picture_refusal();
  // The background tells pictures apart by path and time.
  fs::last_write_time(target, fs::file_time_type::clock::now(), ec);
  // The new picture is already in place, so a failed stamp is only a debug message.
  if (ec) logging::debug("config", "could not stamp '{}': {}", target.string(), ec.message());
  config::Config settings = s.setup.config->get();
  // The bare file name is stored, so the setting names no folder that a move of the launcher root
  // would outdate.
  settings.appearance.background_image = "background_image";
  s.setup.config->set(settings);
  SettingsBridge::get().set_background_image(QStringLiteral("background_image"));
  // Called directly because replacing one picture with another leaves the stored name unchanged,
  // and a comparison of settings would show no difference.
  s.services.apply_background();
  schedule_save(s, 50);
}

void on_remove_background_image(State& s) {
  const fs::path target = s.setup.paths.launcher_dir / "background_image";
  std::error_code ec;
  // A missing file is fine, and one that cannot be deleted is only logged: the setting is cleared
  // either way, so the picture is no longer used.
  if (fs::exists(target, ec) && !fs::remove(target, ec)) {
    logging::warn(kTarget, "failed to remove background image: {}", ec.message());
  }
  config::Config settings = s.setup.config->get();
  settings.appearance.background_image.reset();
  s.setup.config->set(settings);
  SettingsBridge::get().set_background_image(QString());
  s.services.apply_background();
  // Written at once rather than by timer. A failure is not logged here, but the write hook still
  // takes it to the player.
  write_settings(s, false);
}

// What a scan ends with: the runtimes found, or why there are none.
using ScanOutcome = std::expected<std::vector<java_discovery::JavaInstallation>, std::string>;

// Ends the spinning state for success and failure alike. A failed scan also empties the list, so
// rows of an earlier scan do not stay beside the error.
void show_scan(State& state, ScanOutcome&& outcome) {
  state.runtimes = outcome ? std::move(*outcome) : std::vector<java_discovery::JavaInstallation>{};
  show_runtimes(state);
  SettingsBridge::get().set_java_probing(false);
  // Moving the list out above does not turn the outcome into an error, so it can still be tested
  // here.
  SettingsBridge::get().set_java_probe_message(outcome ? QString()
                                                       : text::qstring(outcome.error()));
}

// Hands one scan's outcome to the UI, once. A scan task dropped before it
// answered reports a failure too, so the panel never keeps spinning.
class ScanReport {
 public:
  ScanReport(QPointer<QObject> window, std::weak_ptr<State> state,
             support::ui::RequestTicket ticket)
      : window_(std::move(window)), state_(std::move(state)), ticket_(std::move(ticket)) {}
  ScanReport(const ScanReport&) = delete;
  ScanReport& operator=(const ScanReport&) = delete;
  // Runs when the task's lambda, which holds the report, is destroyed. If neither send() nor
  // drop() was called by then, the failure goes out from here.
  ~ScanReport() {
    if (!sent_) send(std::unexpected(std::string("the Java scan stopped before it finished")));
  }

  // A stopped task answers nothing.
  void drop() { sent_ = true; }

  // Marked as sent first, so the destructor does not follow with a second answer.
  void send(ScanOutcome outcome) {
    sent_ = true;
    // Only the newest scan lands: an older one, early or late, changes nothing.
    support::ui::post_result(window_, ticket_,
                             [state = state_, outcome = std::move(outcome)]() mutable {
                               if (auto shown = state.lock()) show_scan(*shown, std::move(outcome));
                             });
  }

 private:
  QPointer<QObject> window_;
  std::weak_ptr<State> state_;
  support::ui::RequestTicket ticket_;
  bool sent_ = false;
};

// Turns an exception of the scan into an error text, so it reaches the panel as a message instead
// of leaving the task.
ScanOutcome run_scan(const std::function<std::vector<java_discovery::JavaInstallation>()>& scan) {
  try {
    return scan();
  } catch (const std::exception& e) {
    return std::unexpected(std::string(e.what()));
  } catch (...) {
    return std::unexpected(std::string("the Java scan failed"));
  }
}

void on_probe_java(State& s) {
  // The report cannot be copied, so the task shares it by pointer. Bumping the generation here
  // outdates a scan still running.
  auto report = std::make_shared<ScanReport>(s.window, s.weak_from_this(), s.scans.bump());
  // Shown before the task is spawned, so the task's answer cannot arrive ahead of the spinning
  // state and be overwritten by it.
  SettingsBridge::get().set_java_probing(true);
  SettingsBridge::get().set_java_probe_message(QString());
  support::runtime::spawn_blocking_task(
      [report, scan = s.services.scan_java](std::stop_token stop) {
        auto outcome = run_scan(scan);
        // The stop is looked at after the scan, which takes no stop token. drop() keeps the
        // report's destructor from announcing a failure.
        if (stop.stop_requested()) {
          report->drop();
          return;
        }
        report->send(std::move(outcome));
      });
}

// The stored list names what is off. Enabling erases each equal entry, disabling adds the path
// once, so repeating either call changes nothing. The path must be spelled as the scan gave it,
// since the rows compare plain strings.
void on_set_java_runtime_enabled(State& s, const QString& path, bool enabled) {
  const std::string key = path.toStdString();
  config::Config settings = s.setup.config->get();
  auto& disabled = settings.disabled_java_runtime;
  if (enabled) {
    std::erase(disabled, key);
  } else if (std::find(disabled.begin(), disabled.end(), key) == disabled.end()) {
    disabled.push_back(key);
  }
  s.setup.config->set(settings);
  // The rows come from the last scan with the new list applied; no new scan is needed.
  if (s.window) show_runtimes(s);
  write_settings(s, true);
}

}  // namespace

Services Services::defaults() {
  Services services;
  services.pick_folder = [](const fs::path& start) { return app_config::pick_folder(start); };
  services.pick_image = [](std::string_view title) { return app_config::pick_image_file(title); };
  services.open = [](std::string_view target) -> std::expected<void, std::string> {
    if (auto opened = app_config::open_external(target); !opened) {
      return std::unexpected(opened.error().text());
    }
    return {};
  };
  services.scan_java = [] { return java_discovery::scan_java_installations({}); };
  // Empty functions instead of unset ones, so the handlers can call them without a test when the
  // caller links nothing.
  services.apply_background = [] {};
  services.apply_music = [] {};
  services.language_chosen = [] {};
  services.apply_language = [](const std::string& locale) { app_config::apply_language(locale); };
  services.restart = [] { app_config::restart_launcher(); };
  services.close = [] { QCoreApplication::quit(); };
  // Games and installs write into the roots; a move under them loses data.
  services.busy = [] { return usecases::storage::activity().busy(); };
  // One timer: a new start replaces the pending one, as the save wants.
  auto timer = std::make_shared<QTimer>();
  auto pending = std::make_shared<std::function<void()>>();
  timer->setSingleShot(true);
  // The connection captures the shared function but not the timer. Holding the timer here would
  // make it keep itself alive.
  QObject::connect(timer.get(), &QTimer::timeout, [pending] {
    if (*pending) (*pending)();
  });
  services.start_save_timer = [timer, pending](int delay_ms, std::function<void()> fire) {
    *pending = std::move(fire);
    timer->start(delay_ms);
  };
  return services;
}

SettingsController::SettingsController(const Wiring& wiring, Links links) {
  // Without settings no state is made and no handler registered; the public methods that use the
  // state test for that.
  if (!wiring.app.settings) return;
  auto services = Services::defaults();
  // A link that is not set leaves the default in place.
  if (links.apply_background) services.apply_background = std::move(links.apply_background);
  if (links.apply_music) services.apply_music = std::move(links.apply_music);
  if (links.language_chosen) services.language_chosen = std::move(links.language_chosen);
  // The third value records whether PELMO_LOCALE is set at all; even an empty value counts.
  install(QPointer<QObject>(wiring.window.data()),
          {wiring.app.settings, wiring.app.paths, std::getenv("PELMO_LOCALE") != nullptr},
          std::move(services));
}

// Takes the services as they are. Only `language_chosen`, `adjust_move` and `close` are tested
// before use, so the others must be callable when their handler runs, and `setup.config` must not
// be null.
SettingsController::SettingsController(QPointer<QObject> window, Setup setup, Services services) {
  install(std::move(window), std::move(setup), std::move(services));
}

void SettingsController::install(QPointer<QObject> window, Setup setup, Services services) {
  state_ = std::make_shared<State>();
  auto& state = *state_;
  state.window = std::move(window);
  // Read before `setup` is moved away. The loaded settings count as written, so an unchanged run
  // causes no write.
  state.saved = setup.config->get();
  state.setup = std::move(setup);
  state.services = std::move(services);

  auto& bridge = SettingsBridge::get();
  // The handlers hold the state weakly, as the bridge is shared and can outlast this controller.
  bridge.on_settings_changed(while_alive(state_, on_settings_changed));
  bridge.on_settle_numbers(while_alive(state_, on_settle_numbers));
  bridge.on_open_url(while_alive(state_, on_open_url));
  bridge.on_open_folder(while_alive(state_, on_open_folder));
  bridge.on_change_storage_location(while_alive(state_, on_change_storage_location));
  bridge.on_pick_background_image(while_alive(state_, on_pick_background_image));
  bridge.on_remove_background_image(while_alive(state_, on_remove_background_image));
  bridge.on_probe_java(while_alive(state_, on_probe_java));
  bridge.on_set_java_runtime_enabled(while_alive(state_, on_set_java_runtime_enabled));
  // The result is posted to the window, so on_written runs on the UI thread whichever thread
  // wrote.
  state.setup.config->on_write(
      [window = state.window, weak = state.weak_from_this()](const auto& written) {
        support::ui::post(window, [weak, written] {
          if (auto s = weak.lock()) on_written(*s, written);
        });
      });
  if (auto problem = state.setup.config->problem()) {
    globals::DataNotices::get().post(QStringLiteral("settings-file"),
                                     [problem = *problem, file = state.setup.config->file()] {
                                       return settings_problem_text(problem, file);
                                     });
  }
  state.prompt = QObject::connect(&DialogFlags::get(), &DialogFlags::restart_requiredChanged,
                                  while_alive(state_, on_restart_prompt_changed));
  // A folder or picture chosen after the view was left was not asked for any more.
  state.left =
      QObject::connect(&NavigationState::get(), &NavigationState::current_viewChanged,
                       while_alive(state_, [](State& s) {
                         // Arriving at the settings view changes nothing; a change to another view
                         // drops the answer of an open chooser.
                         if (NavigationState::get().current_view() == QLatin1String("settings"))
                           return;
                         s.chooser.forget();
                       }));
  // A move put off at an earlier run asks again; a file in its place that
  // holds none is kept aside and told.
  show_storage_notices(state.window, state.setup.paths.launcher_dir);
  // Comes after the connections are made, so closing the prompt opened here is noticed and the
  // move can be put off once more.
  if (auto kept = move::load_pending_move(state.setup.paths.launcher_dir)) {
    state.pending_move = pending_for(state.setup.paths, kept->kind, kept->to);
    DialogFlags::get().set_restart_required(true);
  }
  // Called also when nothing is pending, which clears a folder name still shown from before.
  show_pending_folder(state);
}

// Pending changes are written while the state exists: the save timer holds it weakly and would
// write nothing afterwards.
SettingsController::~SettingsController() {
  (void)finish_writes();
  // The configuration is handed in from outside, so the hook is taken back, after the last write.
  if (state_) state_->setup.config->on_write(nullptr);
}

void SettingsController::restart_requested() {
  if (!state_) {
    app_config::restart_launcher();
    return;
  }
  on_restart_requested(*state_);
}

// True when nothing was waiting, otherwise whether the write succeeded. A failure keeps the
// pending mark, so a later call tries again.
bool SettingsController::finish_writes() {
  if (!state_ || !state_->save_pending) return true;
  return write_settings(*state_, true);
}

// Unlike finish_writes it ignores the pending mark and returns the error text. Equal settings are
// still not written again, and a controller without settings reports success.
std::expected<void, std::string> SettingsController::save_now() {
  if (!state_) return {};
  return write_now(*state_);
}

// Reads the folder as the view displays it, not the path held in the setup.
QString SettingsController::shown_location(move::RootKind kind) const {
  const auto& bridge = SettingsBridge::get();
  return kind == move::RootKind::Launcher    ? bridge.launcher_dir()
         : kind == move::RootKind::Minecraft ? bridge.minecraft_dir()
                                             : bridge.instances_dir();
}

void SettingsController::show_location(move::RootKind kind, const QString& dir) {
  auto& bridge = SettingsBridge::get();
  if (kind == move::RootKind::Launcher) bridge.set_launcher_dir(dir);
  if (kind == move::RootKind::Minecraft) bridge.set_minecraft_dir(dir);
  if (kind == move::RootKind::Instances) bridge.set_instances_dir(dir);
}

void SettingsController::show_storage_notice(const QString& notice) {
  SettingsBridge::get().set_storage_notice(notice);
}

// Changes the display only: the state's own `moving` mark stays as it is, so this does not block
// requests by itself.
void SettingsController::show_data_moving(bool moving) {
  SettingsBridge::get().set_storage_busy(moving);
}

}  // namespace ui::views::settings
