#include "ui/shell/another_copy.hpp"

#include <QGuiApplication>
#include <QQmlComponent>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "config/config.hpp"
#include "logging/log.hpp"
#include "records/file_store.hpp"
#include "shared/utf8.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/text/catalogue.hpp"

namespace ui::shell {
namespace {

constexpr std::string_view kTarget = "shell";
constexpr const char* kNoticeContext = "DataFolderLock";
constexpr const char* kWindowUrl = "qrc:/qt/qml/Pelmo/AnotherCopyWindow.qml";
constexpr const char* kTempWindowUrl = "qrc:/qt/qml/Pelmo/TempFolderWindow.qml";
// A restart waits this long for the copy it replaces to end.
constexpr int kRelaunchAttempts = 300;
// With 300 attempts this makes the 30 s a restart may wait; an ordinary start passes 0 attempts.
constexpr std::chrono::milliseconds kPause{100};

}  // namespace

// An unreadable file, text that does not parse and a language that is not set all give the same
// empty string, so a caller cannot tell them apart.
std::string stored_language(const std::filesystem::path& config_file) {
  auto text = records::read_text_file(config_file);
  if (!text) return {};
  auto settings = config::Config::from_toml(*text);
  return settings ? settings->language.value_or("") : std::string();
}

DataFolderClaim claim_data_folder(const std::filesystem::path& launcher_dir) {
  // Only the variable's presence counts: set to an empty string, it still makes this start wait.
  const bool relaunch = std::getenv("PELMO_RELAUNCH") != nullptr;
  const int attempts = relaunch ? kRelaunchAttempts : 0;
  const auto taken = [&] {
    logging::warn(kTarget, "another copy is running on {}",
                  shared::utf8::lossy(launcher_dir.string()));
    // Filled by position (lock, stand_in, taken, guard_off), so reordering the struct's fields
    // changes what this means.
    return DataFolderClaim{std::nullopt, std::nullopt, true, {}};
  };
  auto lock = shared::lock_folder(launcher_dir, storage::launcher::kLockFile, attempts, kPause);
  if (lock) return DataFolderClaim{std::move(*lock), std::nullopt, false, {}};
  if (shared::held_elsewhere(lock.error())) return taken();
  // Only where the lock file cannot be used: the stand-in lives in a folder
  // of the player's own, the same for every copy however it was started.
  const auto stand_in_file = shared::stand_in_lock(launcher_dir, storage::launcher::kLockFile);
  auto stand_in = stand_in_file ? shared::lock_file(*stand_in_file, attempts, kPause)
                                : std::expected<shared::FolderLock, std::error_code>(
                                      std::unexpected(stand_in_file.error()));
  if (!stand_in && shared::held_elsewhere(stand_in.error())) return taken();
  DataFolderClaim claim;
  if (stand_in) claim.stand_in = std::move(*stand_in);
  const std::string lock_text =
      shared::utf8::lossy((launcher_dir / storage::launcher::kLockFile).string());
  if (claim.stand_in) {
    logging::warn(kTarget, "could not lock {}: {}; the lock {} stands in for it", lock_text,
                  lock.error().message(), shared::utf8::lossy(claim.stand_in->file().string()));
    return claim;
  }
  claim.guard_off = lock.error().message();
  claim.stand_in_off = stand_in.error().message();
  // Without a name, its folder is what cannot be used (another user's, say).
  claim.stand_in_file = stand_in_file ? *stand_in_file : shared::stand_in_temp_folder();
  logging::warn(kTarget,
                "could not lock {}: {}, nor its stand-in {}: {}; a second copy on it is not kept "
                "out",
                lock_text, claim.guard_off, shared::utf8::lossy(claim.stand_in_file.string()),
                claim.stand_in_off);
  return claim;
}

void tell_guard_off(const DataFolderClaim& claim, const std::filesystem::path& launcher_dir) {
  if (claim.held() || claim.taken) return;
  const QString folder = QString::fromStdString(shared::utf8::lossy(launcher_dir.string()));
  const QString file = QString::fromStdString(
      shared::utf8::lossy((launcher_dir / storage::launcher::kLockFile).string()));
  const QString reason = QString::fromStdString(claim.guard_off);
  const QString stand_in =
      QString::fromStdString(shared::utf8::lossy(claim.stand_in_file.string()));
  const QString stand_in_reason = QString::fromStdString(claim.stand_in_off);
  // The lambda owns copies of its texts and translates when it is called, so it does not need the
  // claim to outlive this function.
  globals::DataNotices::get().post(
      QStringLiteral("data-folder-lock"), [folder, file, reason, stand_in, stand_in_reason] {
        // One pass, so that a path holding "%1" stays as it is.
        return text::translated(kNoticeContext,
                                QT_TRANSLATE_NOOP("DataFolderLock",
                                                  "Two copies of Pelmo Launcher are no longer "
                                                  "prevented from using the data folder %1 at "
                                                  "once: its lock file %2 cannot be used (%3), "
                                                  "nor its stand-in %4 (%5)."))
            .arg(folder, file, reason, stand_in, stand_in_reason);
      });
}

namespace {

// Shows the window of `url`, made with `properties`, in the stored language,
// until the player closes it or a termination signal comes. The exit status (1).
int show_notice_window(QQmlApplicationEngine& engine, const char* url,
                       const QVariantMap& properties, const std::filesystem::path& config_file) {
  namespace app_config = services::app_config;
  app_config::install_locale_table(engine);
  // The language is applied before the window is created, so its texts are built in that language
  // from the start.
  app_config::apply_language(app_config::startup_locale(stored_language(config_file)));
  QQmlComponent component(&engine, QUrl(QString::fromLatin1(url)));
  // The caller owns the created object; declared after the component, the window is destroyed
  // before it.
  std::unique_ptr<QObject> window(component.createWithInitialProperties(properties));
  // With no window for the player to close, entering the event loop would leave the process
  // waiting for a signal.
  if (!window) {
    logging::error(kTarget, "failed to show the notice {}: {}", url,
                   component.errorString().toStdString());
    return 1;
  }
  QGuiApplication::exec();
  // The event loop's own result is dropped: a termination signal ends it with exit(0), yet the
  // status is still 1.
  return 1;
}

}  // namespace

int tell_another_copy_runs(QQmlApplicationEngine& engine, const storage::LauncherPaths& paths) {
  const std::string folder = shared::utf8::lossy(paths.launcher_dir.string());
  std::fprintf(stderr, "Another copy of Pelmo Launcher is running on the data folder %s\n",
               folder.c_str());
  // Written out before the window is tried, so the message is there even if the window fails to
  // load.
  std::fflush(stderr);
  return show_notice_window(engine, kWindowUrl,
                            {{QStringLiteral("folder"), QString::fromStdString(folder)}},
                            paths.config_file);
}

int tell_no_temp_folder(QQmlApplicationEngine& engine, const std::string& reason,
                        const std::filesystem::path& config_file) {
  std::fprintf(stderr, "Could not create temp dir: %s\n", reason.c_str());
  std::fflush(stderr);
  return show_notice_window(engine, kTempWindowUrl,
                            {{QStringLiteral("reason"), QString::fromStdString(reason)}},
                            config_file);
}

}  // namespace ui::shell
