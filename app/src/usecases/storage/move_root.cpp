/*
 * Moves one data root to a new folder, so that a run ending midway can be finished or undone at
 * the next start. A request is checked without changing anything; then move_root locks and writes
 * the journal, brings the entries to staging names, renames them to their final names, records the
 * new folder and only then removes old copies. On one file system entries are renamed, across two
 * they are copied and compared. The list of moved entries is the shared state: a failure up to the
 * recording hands it to undo, and the journal's phase says how far the move got.
 */
#include "usecases/storage/move_root.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <fstream>
#include <set>
#include <system_error>

#include "logging/log.hpp"
#include "shared/fd.hpp"
#include "shared/own_file.hpp"
#include "storage/locations.hpp"
#include "storage/paths.hpp"
#include "usecases/storage/activity.hpp"
#include "usecases/storage/move_journal.hpp"

namespace usecases::storage {
namespace fs = std::filesystem;

namespace {

constexpr std::string_view kMoveTarget = "storage";

// Brings paths to one form for comparing. weakly_canonical resolves links in the part that exists
// and keeps the rest as text, so a destination not created yet works too.
fs::path normal(const fs::path& path) {
  std::error_code ec;
  fs::path out = fs::weakly_canonical(fs::absolute(path, ec), ec);
  // The textual form stands in when resolving fails; links in it stay unresolved.
  if (ec) out = fs::absolute(path).lexically_normal();
  // "a/b/" and "a/b" are the same folder.
  if (!out.has_filename() && out.has_parent_path() && out != out.root_path()) {
    // "a/b/" has no file name, and its parent path is "a/b". The root "/" has none either and is
    // excluded above, so it stays as it is.
    out = out.parent_path();
  }
  return out;
}

// Compares whole components, not characters: "/a/b/c" is inside "/a/b", "/a/bc" is not. Equal
// paths count as inside too. Both have to come from `normal`.
bool inside(const fs::path& inner, const fs::path& outer) {
  auto [o, i] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
  return o == outer.end();
}

// The destination itself when it exists, else its closest existing parent.
fs::path existing_ancestor(fs::path path) {
  std::error_code ec;
  // The root is its own parent; without that last test a root that cannot be looked up would loop
  // forever.
  while (!fs::exists(path, ec) && path.has_parent_path() && path != path.parent_path()) {
    path = path.parent_path();
  }
  return path;
}

// Asks the nearest existing parent, since the destination may not exist before the move. A failing
// stat answers false, which selects copying, the way that works in both cases.
bool real_same_file_system(const fs::path& a, const fs::path& b) {
  struct stat sa {};
  struct stat sb {};
  if (::stat(existing_ancestor(a).c_str(), &sa) != 0) return false;
  if (::stat(existing_ancestor(b).c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev;
}

// The bytes a copy needs, as an estimate: only the lengths of regular files count, not folders or
// the rounding up to disk blocks.
std::uintmax_t tree_size(const fs::path& root) {
  std::error_code ec;
  const auto status = fs::symlink_status(root, ec);
  if (ec) return 0;
  if (fs::is_regular_file(status)) return fs::file_size(root, ec);
  if (!fs::is_directory(status)) return 0;
  std::uintmax_t total = 0;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    std::error_code size_ec;
    // is_regular_file follows links, so the second test keeps a link to a large file from counting
    // as that file.
    if (it->is_regular_file(size_ec) && !it->is_symlink(size_ec)) {
      total += it->file_size(size_ec);
    }
  }
  return total;
}

// Reads both files in blocks of 65536 bytes. Two equal files of 100000 bytes give 65536, then
// 34464 with the end reached on both sides, and the loop stops. Unequal byte counts in a round
// mean unequal lengths.
std::expected<bool, std::string> same_bytes(const fs::path& a, const fs::path& b) {
  std::ifstream fa(a, std::ios::binary);
  std::ifstream fb(b, std::ios::binary);
  if (!fa || !fb) return std::unexpected("cannot read " + (fa ? b : a).string());
  std::array<char, 1 << 16> ba{};
  std::array<char, 1 << 16> bb{};
  while (fa && fb) {
    fa.read(ba.data(), ba.size());
    fb.read(bb.data(), bb.size());
    if (fa.gcount() != fb.gcount()) return false;
    if (!std::equal(ba.begin(), ba.begin() + fa.gcount(), bb.begin())) return false;
  }
  // A stream that stopped on a read error has not reached its end, so the files count as
  // different.
  return fa.eof() && fb.eof();
}

// One level only, as a set, because two folders may list the same names in different order. An
// error is returned in place of a partial set, so an unreadable folder does not pass for an empty
// one.
std::expected<std::set<std::string>, std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  std::error_code ec;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::end(it); it.increment(ec)) {
    names.insert(it->path().filename().string());
  }
  if (ec) return std::unexpected(dir.string() + ": " + ec.message());
  return names;
}

// Changes nothing on disk. check_move and move_root share it; the second passes the file system
// test from its hooks.
std::expected<Plan, Error> check(
    const MoveRequest& request,
    const std::function<bool(const fs::path&, const fs::path&)>& same_file_system) {
  const fs::path from = normal(request.from);
  const fs::path to = normal(request.to);
  // Has to come before the nesting test, as `inside` is also true for equal paths.
  if (from == to) return Plan::Same;
  if (inside(to, from) || inside(from, to)) {
    return std::unexpected(
        Error(Error::Kind::Nested, "the new folder lies inside the old one or around it"));
  }
  std::error_code ec;
  const fs::path ancestor = existing_ancestor(to);
  // Creating an entry in a folder takes both write and search permission. A file standing where a
  // parent folder should be is refused here as well.
  if (!fs::is_directory(ancestor, ec) || ::access(ancestor.c_str(), W_OK | X_OK) != 0) {
    return std::unexpected(
        Error(Error::Kind::NotWritable, "the new folder cannot be written", ancestor.string()));
  }
  const auto entries = entries_to_move(request);
  for (const auto& entry : entries) {
    // A staging name already there is refused too: whatever has it is kept.
    const std::string name = entry.filename().string();
    for (const std::string& taken : {name, std::string(kStagingPrefix) + name}) {
      // The link itself is looked at, not its target, so a dangling link also counts as a taken
      // name.
      if (fs::exists(fs::symlink_status(to / taken, ec))) {
        return std::unexpected(Error(Error::Kind::EntryExists,
                                     "the new folder already holds an entry of the same name",
                                     taken));
      }
    }
  }
  // Renaming needs no room for the data, so sizes are added up only for a copy.
  if (!same_file_system(from, to)) {
    std::uintmax_t needed = 0;
    for (const auto& entry : entries) needed += tree_size(entry);
    // Measured at the existing parent, as the destination may be missing. If the free space cannot
    // be read the move is allowed, and a full disk is left for the copy to report.
    const auto space = fs::space(ancestor, ec);
    if (!ec && space.available < needed) {
      return std::unexpected(Error(Error::Kind::NoSpace, "the new folder has too little space"));
    }
  }
  return Plan::Move;
}

// One entry on its way: where it came from, where it is now and whether it
// was renamed (then undoing renames it back) or copied (then the copy goes).
struct Moving {
  fs::path source;
  fs::path temporary;
  fs::path final;
  bool renamed = false;
  // Tells undo which of the two names holds the entry now; set only after the rename to `final`
  // succeeded.
  bool placed = false;
};

// Whether every entry is back where it was.
bool undo(const std::vector<Moving>& moved) {
  // Goes on past a failure, so that one stuck entry does not hold back the others. False makes
  // move_root keep the journal.
  bool whole = true;
  for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
    const fs::path& now = it->placed ? it->final : it->temporary;
    std::string error;
    if (it->renamed) {
      // An entry that has since appeared under the old name is not overwritten; it counts as a
      // failure to put this one back.
      if (auto ec = rename_new(now, it->source)) error = ec.message();
    } else if (auto removed = shared::walk::remove_path(now); !removed.whole()) {
      // The move's own copy: a mount in it is someone's, made since.
      error = !removed.error.empty() ? removed.error : "a mount is inside";
    }
    if (!error.empty()) {
      logging::error(kMoveTarget, "could not put '{}' back: {}", now.string(), error);
      whole = false;
    }
  }
  return whole;
}

// Best effort: the renames of a phase reach the disk before the journal says
// the next one began.
void sync_dir(const fs::path& dir) {
  // The folder itself is synced because a rename changes the folder's entries, not the file's
  // contents.
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// The lock that makes the journal this process's for the move.
std::expected<shared::UniqueFd, Error> lock_journal(const fs::path& journal) {
  std::error_code ec;
  // The error is not looked at here: without the folder, opening the lock below fails and is
  // reported.
  fs::create_directories(journal.parent_path(), ec);
  const fs::path file = journal.parent_path() / kJournalLockName;
  shared::UniqueFd fd = shared::open_own_lock(file);
  if (!fd.valid()) {
    return std::unexpected(
        Error(Error::Kind::Journal, "could not record the move", shared::last_error().message()));
  }
  // Refuses at once instead of waiting for the other move. The lock lasts as long as the returned
  // descriptor stays open, so the caller must keep it until the move is over.
  if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    return std::unexpected(Error(Error::Kind::Journal, "another move of the data runs"));
  }
  return fd;
}

std::vector<fs::path> names_of(const std::vector<fs::path>& entries) {
  std::vector<fs::path> names;
  for (const auto& entry : entries) names.push_back(entry.filename());
  return names;
}

}  // namespace

// root_kind compares against these same strings, so a changed name changes both directions
// together.
const char* to_name(RootKind kind) {
  switch (kind) {
    case RootKind::Launcher:
      return "launcher";
    case RootKind::Minecraft:
      return "minecraft";
    case RootKind::Instances:
      break;
  }
  return "instances";
}

// Tries the kinds one by one with an exact, case-sensitive match. A new kind has to be added to
// this list, or its name is not recognised.
std::optional<RootKind> root_kind(std::string_view name) {
  for (RootKind kind : {RootKind::Launcher, RootKind::Minecraft, RootKind::Instances}) {
    if (name == to_name(kind)) return kind;
  }
  return std::nullopt;
}

const char* to_name(MoveStep step) {
  switch (step) {
    case MoveStep::Journal:
      return "journal";
    case MoveStep::Staged:
      return "staged";
    case MoveStep::Placing:
      return "placing";
    case MoveStep::Placed:
      return "placed";
    case MoveStep::Recorded:
      return "recorded";
    case MoveStep::Cleaned:
      break;
  }
  return "cleaned";
}

// Plain rename would replace an existing file or an empty folder. The flag makes the kernel refuse
// instead, in one step with the rename.
std::error_code rename_new(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
  // These two codes can mean that the flag is not supported; others, such as "file exists", are
  // the real answer and go back to the caller.
  if (errno != EINVAL && errno != ENOSYS) return shared::last_error();
  // A file system without the flag: nothing else writes the folder during a move.
  struct stat there {};
  if (::lstat(to.c_str(), &there) == 0) return std::make_error_code(std::errc::file_exists);
  if (::rename(from.c_str(), to.c_str()) != 0) return shared::last_error();
  return {};
}

// Turns the polled `ending` into a stop request: it is asked once before the removal and again
// whenever the walk calls back. With an empty `ending` no stop is requested.
shared::walk::Outcome remove_old_copy(const fs::path& path, const std::function<bool()>& ending) {
  std::stop_source stop;
  const auto ask = [&] {
    if (ending && ending()) stop.request_stop();
  };
  ask();
  return shared::walk::remove_path(path, {}, {stop.get_token(), [&](const auto&) { ask(); }});
}

std::vector<std::string> left_in_place_names(const fs::path& root,
                                             const std::vector<std::string>& mounts) {
  std::vector<std::string> names;
  // A root "/data/instances" and a mount "Alpha/saves" give "instances/Alpha/saves". With a
  // trailing slash the root has no file name, so the name is taken from its parent path, again
  // "instances".
  const fs::path base = root.lexically_normal().has_filename() ? root.lexically_normal().filename()
                                                               : root.parent_path().filename();
  for (const auto& mount : mounts) names.push_back((base / mount).string());
  return names;
}

// Loads before it changes anything, so that the roots without a record keep their folders when the
// whole is saved.
std::expected<void, std::string> record_locations(const std::vector<Recorded>& records) {
  ::storage::Locations locations = ::storage::locations::load();
  locations.initialized = true;
  // The conditional picks the field to assign to. Of two records of one kind the later one wins.
  for (const auto& record : records) {
    (record.kind == RootKind::Launcher    ? locations.launcher
     : record.kind == RootKind::Minecraft ? locations.minecraft
                                          : locations.instances) = record.folder;
  }
  if (auto saved = ::storage::locations::save(locations); !saved) {
    return std::unexpected(saved.error().message());
  }
  return {};
}

bool same_folder(const fs::path& a, const fs::path& b) {
  return normal(a) == normal(b);
}

// Also true when both are the same folder.
bool folder_within(const fs::path& inner, const fs::path& outer) {
  return inside(normal(inner), normal(outer));
}

MoveRequest move_request(RootKind kind, const fs::path& launcher_dir, const fs::path& minecraft_dir,
                         const fs::path& instances_dir, const fs::path& to,
                         const std::vector<fs::path>& also_keep) {
  const std::vector<Recorded> records{{kind, to}};
  // The Minecraft and instances roots get an empty keep list and move whole; only for the launcher
  // root is one worked out below.
  switch (kind) {
    case RootKind::Minecraft:
      return {minecraft_dir, to, {}, kind, records};
    case RootKind::Instances:
      return {instances_dir, to, {}, kind, records};
    case RootKind::Launcher:
      break;
  }
  MoveRequest request{launcher_dir,
                      to,
                      {"logs", "locations.toml", std::string(::storage::launcher::kLockFile),
                       std::string(kJournalName), std::string(kJournalLockName)},
                      kind,
                      records};
  const fs::path root = normal(launcher_dir);
  std::vector<fs::path> others{minecraft_dir, instances_dir};
  others.insert(others.end(), also_keep.begin(), also_keep.end());
  for (const auto& other : others) {
    const fs::path path = normal(other);
    // A folder equal to the launcher root has no top-level entry of its own that could be kept.
    if (path != root && inside(path, root)) {
      // The top-level entry that holds the other root stays with it.
      const std::string entry = fs::path(*path.lexically_relative(root).begin()).string();
      // With the root "/data/app", instances in "/data/app/games/instances" keep "games", along
      // with whatever else lies in it. A second folder under "games" adds nothing more.
      if (std::find(request.keep.begin(), request.keep.end(), entry) == request.keep.end()) {
        request.keep.push_back(entry);
      }
    }
  }
  return request;
}

// Top-level entries only: a folder travels as one entry with all it holds. They are sorted because
// the order of a directory listing is unspecified.
std::vector<fs::path> entries_to_move(const MoveRequest& request) {
  std::vector<fs::path> entries;
  std::error_code ec;
  for (auto it = fs::directory_iterator(request.from, ec); !ec && it != fs::end(it);
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (std::find(request.keep.begin(), request.keep.end(), name) != request.keep.end()) continue;
    entries.push_back(it->path());
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

std::expected<Plan, Error> check_move(const MoveRequest& request) {
  return check(request, real_same_file_system);
}

MoveHooks MoveHooks::defaults() {
  MoveHooks hooks;
  hooks.copy = [](const fs::path& from, const fs::path& to) -> Copied {
    auto copied = shared::walk::copy_path(from, to);
    if (!copied.error.empty()) return std::unexpected(copied.error);
    std::vector<fs::path> left;
    // The mounts come relative to the parent of `from`. They become full paths in the old folder
    // here, the form in which move_root and same_tree look them up.
    for (const auto& mount : copied.mounts) left.push_back(from.parent_path() / mount);
    return left;
  };
  hooks.same_file_system = real_same_file_system;
  // Old copies that could not be removed do not fail the move; by default nobody is told.
  hooks.leftover = [](const fs::path&, const std::string&) {};
  hooks.ending = [] { return moves().ending(); };
  return hooks;
}

// The given function replaces the writing of `request.records` to the locations, and its failure
// undoes the move in the same way.
MoveHooks MoveHooks::defaults(std::function<std::expected<void, std::string>()> record_locations) {
  MoveHooks hooks = defaults();
  hooks.record_locations = std::move(record_locations);
  return hooks;
}

std::expected<Plan, Error> move_root(const MoveRequest& request, const MoveHooks& hooks) {
  const auto running = moves().hold();
  auto plan = check(request, hooks.same_file_system);
  // A refusal and an unchanged folder both leave here, before a lock, journal or folder is made.
  if (!plan || *plan == Plan::Same) return plan;
  fs::path journal_path = hooks.journal;
  if (journal_path.empty()) {
    auto place = default_journal_file();
    if (!place) {
      return std::unexpected(
          Error(Error::Kind::Journal, "could not record the move", place.error()));
    }
    journal_path = *place;
  }
  // Held in this variable until the function returns, and so through undoing and cleaning up as
  // well.
  auto lock = lock_journal(journal_path);
  if (!lock) return std::unexpected(lock.error());
  std::error_code ec;
  fs::create_directories(request.to, ec);
  if (ec) {
    return std::unexpected(
        Error(Error::Kind::NotWritable, "the new folder cannot be written", ec.message()));
  }
  // Asked once more because the destination exists by now; if it was missing, the check could only
  // ask about its nearest existing parent.
  const bool rename = hooks.same_file_system(request.from, request.to);
  const auto entries = entries_to_move(request);
  MoveJournal journal{request.kind,   request.from,      request.to,
                      rename,         names_of(entries), MoveJournal::Phase::Staging,
                      request.records};
  // Written down before the first entry leaves: a run that ends from here on
  // is finished or undone at the next start.
  if (auto written = write_journal(journal_path, journal); !written) {
    return std::unexpected(
        Error(Error::Kind::Journal, "could not record the move", written.error()));
  }
  const auto report = [&](MoveStep step, const fs::path& entry) {
    if (hooks.step) hooks.step(step, entry);
  };
  report(MoveStep::Journal, {});
  std::vector<Moving> moved;
  std::vector<std::string> left;  // mounts left whole, relative to the old folder
  // Failures after the first journal write all return through here. `moved` and `journal` are
  // captured by reference, so undoing works from their state at that moment.
  auto fail = [&](Error::Kind kind, std::string message, std::string cause) {
    if (journal.phase != MoveJournal::Phase::Staging) {
      // Going back now: a run that ends while undoing is undone at the next start.
      journal.phase = MoveJournal::Phase::Staging;
      (void)write_journal(journal_path, journal);
    }
    // What could not be put back waits for the next start, with the journal.
    if (undo(moved)) remove_journal(journal_path);
    return std::unexpected(Error(kind, std::move(message), std::move(cause)));
  };
  for (const auto& entry : entries) {
    const std::string name = entry.filename().string();
    Moving step{entry, request.to / (std::string(kStagingPrefix) + name), request.to / name,
                rename};
    if (rename) {
      if (auto renamed = rename_new(entry, step.temporary)) {
        return fail(Error::Kind::Copy, "could not move " + name, renamed.message());
      }
      // Added only after the rename succeeded: a failed rename left the entry in its old place,
      // with nothing to undo.
      moved.push_back(step);
      report(MoveStep::Staged, step.temporary);
      continue;
    }
    // A rename refuses a taken name by itself; before a copy the name has to be looked at again,
    // as time has passed since the check.
    if (fs::exists(fs::symlink_status(step.temporary, ec))) {
      // Not ours: undoing must not remove it.
      return fail(Error::Kind::EntryExists,
                  "the new folder already holds an entry of the same name",
                  step.temporary.filename().string());
    }
    // Added before copying, unlike in the rename case, so that undo also removes a copy that broke
    // off halfway.
    moved.push_back(step);
    auto copied = hooks.copy(entry, step.temporary);
    if (!copied) return fail(Error::Kind::Copy, "could not copy " + name, copied.error());
    // A mount (another disk) stays where it is: neither copied nor removed.
    const std::set<fs::path> kept(copied->begin(), copied->end());
    // Made relative to the old folder: "/data/instances/Alpha/saves" becomes "Alpha/saves" when
    // "/data/instances" moves.
    for (const auto& path : kept) left.push_back(path.lexically_relative(request.from).string());
    if (kept.contains(entry)) {
      // The entry itself: nothing of it moves.
      moved.pop_back();
      continue;
    }
    // The old copy is deleted later on the strength of this comparison. The mounts are passed
    // along because the copy lacks them on purpose.
    auto same = same_tree(entry, step.temporary, kept);
    if (!same) return fail(Error::Kind::Compare, "could not compare " + name, same.error());
    if (!*same) return fail(Error::Kind::Compare, "the copy of " + name + " differs", {});
    report(MoveStep::Staged, step.temporary);
  }
  // What stays in the old folder whole is no entry of the move's.
  journal.names.clear();
  for (const auto& step : moved) journal.names.push_back(step.source.filename());
  sync_dir(request.from);
  sync_dir(request.to);
  journal.phase = MoveJournal::Phase::Placing;
  // Has to succeed before an entry gets its final name, as it switches a restart from undoing to
  // finishing.
  if (auto written = write_journal(journal_path, journal); !written) {
    return fail(Error::Kind::Journal, "could not record the move", written.error());
  }
  report(MoveStep::Placing, {});
  // By reference, since undo reads `placed` from `moved` itself. If the third of three entries
  // fails here, the first two go back from their final names and the third from its staging name.
  for (auto& step : moved) {
    if (auto placed = rename_new(step.temporary, step.final)) {
      return fail(Error::Kind::Copy, "could not move " + step.final.filename().string(),
                  placed.message());
    }
    step.placed = true;
    report(MoveStep::Placed, step.final);
  }
  sync_dir(request.to);
  // The last step that can still be undone. Old copies are untouched so far, so a failure here
  // costs only the new ones.
  auto recorded =
      hooks.record_locations ? hooks.record_locations() : record_locations(request.records);
  if (!recorded) {
    return fail(Error::Kind::Locations, "could not record the new location", recorded.error());
  }
  journal.phase = MoveJournal::Phase::Recorded;
  // Should this fail, the next start finds every entry in place and records again.
  (void)write_journal(journal_path, journal);
  report(MoveStep::Recorded, {});
  // Must run after the removal loop or on its early end, because the loop can still add to `left`.
  const auto tell_left = [&] {
    if (left.empty()) return;
    const auto names = left_in_place_names(request.from, left);
    for (const auto& name : names)
      logging::warn(kMoveTarget, "left in the old place, as another disk or mount is there: {}",
                    name);
    note_left_in_place(journal_path, names);
  };
  for (const auto& step : moved) {
    // A renamed entry has no old copy to remove.
    if (step.renamed) continue;
    auto removed = remove_old_copy(step.source, hooks.ending);
    for (const auto& mount : removed.mounts) {
      // Mounts met while copying are in the list already; only those that the removal alone came
      // across are added.
      if (std::ranges::find(left, mount) == left.end()) left.push_back(mount);
    }
    if (removed.stopped) {
      // The journal stays at "recorded": the next start removes the rest.
      logging::info(kMoveTarget,
                    "the run is ending; the rest of the old '{}' goes at the next start",
                    step.source.string());
      tell_left();
      return Plan::Move;
    }
    // Not a failure of the move: the data is in place and recorded, so the loop goes on with the
    // next entry.
    if (!removed.error.empty() && hooks.leftover) hooks.leftover(step.source, removed.error);
    report(MoveStep::Cleaned, step.source);
  }
  tell_left();
  // Comes last, so that a run ending during the cleanup still leaves a journal to continue from.
  remove_journal(journal_path);
  return Plan::Move;
}

// Compares type, then link target or size and bytes, and descends into folders. Permissions and
// times are not compared. `left_out` holds full paths below the outermost `a`.
std::expected<bool, std::string> same_tree(const fs::path& a, const fs::path& b,
                                           const std::set<fs::path>& left_out) {
  std::error_code ec;
  const auto sa = fs::symlink_status(a, ec);
  if (ec) return std::unexpected(a.string() + ": " + ec.message());
  const auto sb = fs::symlink_status(b, ec);
  if (ec) return std::unexpected(b.string() + ": " + ec.message());
  if (sa.type() != sb.type()) return false;
  // Compares the stored targets without following them, so dangling links can be equal too.
  if (fs::is_symlink(sa)) return fs::read_symlink(a, ec) == fs::read_symlink(b, ec) && !ec;
  if (fs::is_regular_file(sa)) {
    // Differing sizes settle it without reading either file.
    if (fs::file_size(a, ec) != fs::file_size(b, ec)) return false;
    return same_bytes(a, b);
  }
  // For what is left, such as sockets or pipes, the same type is enough; there is no content to
  // read.
  if (!fs::is_directory(sa)) return true;
  auto na = names_in(a);
  if (!na) return std::unexpected(na.error());
  // With "mods" and "saves" in `a` and "saves" a mount left out, the copy holds only "mods";
  // unless "saves" is dropped here, the two sets would differ.
  std::erase_if(*na, [&](const std::string& name) { return left_out.contains(a / name); });
  auto nb = names_in(b);
  if (!nb) return std::unexpected(nb.error());
  if (*na != *nb) return false;
  for (const auto& name : *na) {
    auto same = same_tree(a / name, b / name, left_out);
    // The first difference or error ends the walk and is passed up unchanged.
    if (!same || !*same) return same;
  }
  return true;
}

}  // namespace usecases::storage
