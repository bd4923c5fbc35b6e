#pragma once
// A storage folder the player chose in locations.toml that cannot be used as
// it stands: a drive that is not mounted, a file where the folder should be.
// Start-up makes no such folder on its own (an empty one on the mount point
// would hide the player's data and take every write meant for the drive); it
// asks in a small window of its own, before the main window, and goes on only
// once the player has chosen another folder or had it created.

#include <QQmlApplicationEngine>

#include <filesystem>
#include <string>

#include "storage/locations.hpp"
#include "storage/paths.hpp"

namespace ui::shell {

struct FolderAnswer {
  enum class Outcome { Proceed, Quit };
  Outcome outcome = Outcome::Quit;
  // locations.toml as it now stands: with the folder the player chose.
  storage::Locations locations;
  // What was done, for the log once it runs (none runs while this is asked).
  std::string note;
};

// Says on standard error and in the window, in the stored language, which
// folder cannot be used and why, and waits for the player: "Choose another
// folder…" saves the chosen one in locations.toml, "Create it" (only for a
// missing folder) makes it; either proceeds. Quitting, closing the window or
// a termination signal gives Quit. The application object and the UI globals
// exist; nothing is made or written otherwise.
FolderAnswer ask_about_folder(QQmlApplicationEngine& engine,
                              const storage::launcher::RootTrouble& trouble,
                              const storage::Locations& locations,
                              const std::filesystem::path& config_file);

// The text of standard error for `trouble`.
std::string describe(const storage::launcher::RootTrouble& trouble);

}  // namespace ui::shell
