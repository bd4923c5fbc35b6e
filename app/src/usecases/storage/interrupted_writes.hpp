#pragma once
// The temporary files that writes killed half-way leave beside their targets
// (a pack download cut off, a crash during a save) take space that nothing
// frees. Each run notes the folders it makes them in, and each start removes
// those older than the process from the folders that ended runs noted.

#include <chrono>
#include <filesystem>
#include <string_view>
#include <vector>

#include "shared/atomic_file.hpp"
#include "storage/paths.hpp"

namespace usecases::storage {

// The folders the launcher writes into, each walked once: one that lies inside
// another is left to it.
std::vector<std::filesystem::path> written_roots(const ::storage::LauncherPaths& paths);

// Where each run notes the folders it makes named temporaries in: in the
// cache, apart from the data that a move of the launcher's folder copies.
inline constexpr std::string_view kNotesFolder = "open-writes";
std::filesystem::path noted_writes_dir(const ::storage::LauncherPaths& paths);

// Removes the stale temporaries of the runs that have ended, from the folders
// they noted (the first time, when no run has noted any yet, from under every
// root), and the hidden folders of instance creations cut short; logs what it
// freed. A temporary whose writer still runs (another program of ours on a
// shared folder) is kept, and so is one changed after a second before
// `started`: file times lag the clock by up to a tick, and this process's own
// writes must never count as stale. A creation's folder goes as soon as its
// creator has ended.
shared::RemovedTemporaries remove_interrupted_writes(const ::storage::LauncherPaths& paths,
                                                     std::chrono::system_clock::time_point started);

}  // namespace usecases::storage
