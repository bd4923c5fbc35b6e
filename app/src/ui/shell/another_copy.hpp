#pragma once
// One copy of the launcher per data folder. Without a session bus the
// single-instance hand-over cannot work, and two copies would each save their
// whole settings over the other's changes; the launcher folder's lock keeps a
// second copy out before it reads or writes anything there.

#include <QQmlApplicationEngine>

#include <filesystem>
#include <optional>
#include <string>

#include "shared/folder_lock.hpp"
#include "storage/paths.hpp"

namespace ui::shell {

struct DataFolderClaim {
  // Held for the whole run; the system drops it when the process ends. The
  // lock file in the folder or, where that cannot be used, its stand-in in a
  // folder of the player's own (shared::stand_in_lock).
  std::optional<shared::FolderLock> lock;
  std::optional<shared::FolderLock> stand_in;
  // Another copy holds the folder: this one writes nothing and ends.
  bool taken = false;
  // Neither lock could be taken, the lock file's for this reason and the
  // stand-in (at `stand_in_file`, when it has a name) for `stand_in_off`. The
  // run goes on without the guard and the window says so (tell_guard_off).
  std::string guard_off;
  std::string stand_in_off;
  std::filesystem::path stand_in_file;

  bool held() const { return lock || stand_in; }
};

// Takes the lock of `launcher_dir`, or its stand-in where the lock file
// cannot be used; a restart (PELMO_RELAUNCH) waits up to 30 s for the old
// copy to end. Another copy holding the one taken keeps this one out. A link,
// folder or FIFO in a lock file's place is cleared (shared::lock_file); a
// lock file that still cannot be used (a read-only folder, another user's
// file) is logged, and the stand-in guards the run; without either the run
// goes on unguarded and the window says so.
DataFolderClaim claim_data_folder(const std::filesystem::path& launcher_dir);

// When the claim holds no lock and no other copy holds the folder, shows a notice
// in the window that a second copy on the folder is no longer kept out, and
// why. On the UI thread, once the UI globals exist.
void tell_guard_off(const DataFolderClaim& claim, const std::filesystem::path& launcher_dir);

// Says on standard error and in a small window of its own, in the stored
// language, that another copy uses the launcher folder, until the player
// closes the window or a termination signal comes. The exit status (1). The
// application object and the UI globals exist; nothing is written.
int tell_another_copy_runs(QQmlApplicationEngine& engine, const storage::LauncherPaths& paths);

// Says on standard error and in a small window of its own, in the stored
// language, that no folder for the run's temporary files could be made, and
// why (`reason` names each place tried), until the player closes the window.
// The exit status (1). The application object and the UI globals exist.
int tell_no_temp_folder(QQmlApplicationEngine& engine, const std::string& reason,
                        const std::filesystem::path& config_file);

// The language setting of `config_file`, read without writing anything; none
// when the file does not read. For the notices shown before the settings load.
std::string stored_language(const std::filesystem::path& config_file);

}  // namespace ui::shell
