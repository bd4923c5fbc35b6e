#pragma once
// Moving one storage root (the launcher's, the Minecraft or the instances
// directory) to a folder the user chose, for the settings view and the setup
// wizard. The move is checked first and written down (move_journal.hpp), then
// each entry is copied (renamed when both folders share a file system) under a
// staging name, compared with its source and renamed into place; only then are
// the new locations recorded and the old entries removed. No rename replaces
// anything. A failure before the locations are recorded undoes every copy and
// leaves the source as it was; a run that ends in between is finished or
// undone at the next start.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "shared/file_walk.hpp"
#include "shared/kinded_error.hpp"
#include "storage/paths.hpp"

namespace usecases::storage {

// The three roots, as the paths name them.
using RootKind = ::storage::launcher::Root;

// "launcher", "minecraft", "instances": the names the journals, the wizard
// and the settings view use for the three roots.
const char* to_name(RootKind kind);
std::optional<RootKind> root_kind(std::string_view name);

enum class MoveErrorKind {
  Nested,       // one folder lies inside the other
  NotWritable,  // the destination cannot be written
  NoSpace,      // the destination's file system has too little room
  EntryExists,  // the destination already holds an entry of the same name
  Copy,         // an entry could not be copied or renamed
  Compare,      // a copy differs from its source
  Locations,    // the new locations could not be recorded
  Journal,      // the move could not be written down, or another one runs
};

using Error = shared::KindedError<MoveErrorKind>;

// One folder that locations.toml records once a move arrived.
struct Recorded {
  RootKind kind = RootKind::Instances;
  std::filesystem::path folder;

  bool operator==(const Recorded&) const = default;
};

struct MoveRequest {
  std::filesystem::path from;
  std::filesystem::path to;
  // Top-level entries of `from` that stay where they are.
  std::vector<std::string> keep;
  RootKind kind = RootKind::Instances;
  // What locations.toml records once the entries arrived: the moved root's
  // new folder, and for a moved launcher root perhaps the game roots' too.
  std::vector<Recorded> records;
};

// The request for moving root `kind` of a layout to `to`, which records `to`.
// A launcher root keeps its logs, locations.toml, its lock file, the move's journal and the
// other roots that lie inside it, and the entries holding any of `also_keep`
// (folders other roots move to).
MoveRequest move_request(RootKind kind, const std::filesystem::path& launcher_dir,
                         const std::filesystem::path& minecraft_dir,
                         const std::filesystem::path& instances_dir,
                         const std::filesystem::path& to,
                         const std::vector<std::filesystem::path>& also_keep = {});

// Whether two paths name the same folder, and whether `inner` lies inside
// `outer` (or is it), in their canonical forms.
bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b);
bool folder_within(const std::filesystem::path& inner, const std::filesystem::path& outer);

// What a check found: nothing to do (the same folder), or a move to run.
enum class Plan { Same, Move };

// The entries a move carries, in name order.
std::vector<std::filesystem::path> entries_to_move(const MoveRequest& request);

// Refuses a destination inside the source or around it, one that cannot be
// written, one whose file system lacks the room and one that already holds
// an entry of the same name as one to move.
[[nodiscard]] std::expected<Plan, Error> check_move(const MoveRequest& request);

// The steps of a move, as it reports them.
enum class MoveStep {
  Journal,   // written down, nothing moved yet
  Staged,    // one entry reached its staging name
  Placing,   // every entry did; from here on a restart finishes the move
  Placed,    // one entry has its own name in the new folder
  Recorded,  // locations.toml names the new folder
  Cleaned,   // one old copy was removed (moves across file systems)
};
// "journal", "staged", "placing", "placed", "recorded", "cleaned".
const char* to_name(MoveStep step);

// What a copy left where it was: the mount points (and other disks) inside
// the copied entry, or the entry itself, as paths in the old folder.
using Copied = std::expected<std::vector<std::filesystem::path>, std::string>;

struct MoveHooks {
  // Copies one entry (a file, a link or a folder tree); links stay links, and
  // a mount (another disk) inside is neither copied nor entered.
  std::function<Copied(const std::filesystem::path& from, const std::filesystem::path& to)> copy;
  // Whether two folders share a file system (then entries are renamed).
  std::function<bool(const std::filesystem::path&, const std::filesystem::path&)> same_file_system;
  // Records the new locations; after it succeeds the move cannot be undone.
  // None: the request's records go into locations.toml.
  std::function<std::expected<void, std::string>()> record_locations;
  // Told about old entries that could not be removed after the switch.
  std::function<void(const std::filesystem::path&, const std::string&)> leftover;
  // The journal of the move; empty: beside locations.toml.
  std::filesystem::path journal;
  // Told after each step, with the entry it concerned (empty for the whole move).
  std::function<void(MoveStep, const std::filesystem::path&)> step;
  // Whether the run is ending: once the new folder is recorded, the removal of
  // the old copies then stops between entries and the journal stays, so that
  // the next start removes the rest. None: the removal runs to its end.
  std::function<bool()> ending;

  // The real copy and file-system test; the request's records are written.
  static MoveHooks defaults();
  static MoveHooks defaults(std::function<std::expected<void, std::string>()> record_locations);
};

// Renames `from` to `to` only when nothing is at `to` (then EEXIST).
[[nodiscard]] std::error_code rename_new(const std::filesystem::path& from,
                                         const std::filesystem::path& to);

// Removes a tree a move copied, a link as a link, entry by entry, and stops
// between entries once `ending` says so (then `stopped`). A mount inside (or
// another disk) is left whole and named; after a failure the rest is still
// removed.
[[nodiscard]] shared::walk::Outcome remove_old_copy(const std::filesystem::path& path,
                                                    const std::function<bool()>& ending);

// The names of what a walk of `root`'s entries left whole there, as the
// player reads them: "instances/Alpha/saves".
std::vector<std::string> left_in_place_names(const std::filesystem::path& root,
                                             const std::vector<std::string>& mounts);

// Loads locations.toml, marks it initialised, sets the folders and saves it.
[[nodiscard]] std::expected<void, std::string> record_locations(
    const std::vector<Recorded>& records);

// Checks, then moves. Runs on a worker thread; nothing else may write the
// root meanwhile. The program's end waits for it (`moves()`, activity.hpp).
[[nodiscard]] std::expected<Plan, Error> move_root(const MoveRequest& request,
                                                   const MoveHooks& hooks);

// Whether two trees hold the same names, kinds, link targets and file bytes;
// the paths of `a` in `left_out` (and what they hold) are passed over.
[[nodiscard]] std::expected<bool, std::string> same_tree(
    const std::filesystem::path& a, const std::filesystem::path& b,
    const std::set<std::filesystem::path>& left_out = {});

}  // namespace usecases::storage
