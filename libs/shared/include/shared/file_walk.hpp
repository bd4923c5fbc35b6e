#pragma once
// The one walk over the player's files for every removal and copy: it visits
// a tree without following links (a link goes, or is copied, as a link), never
// enters an entry on another disk or one the kernel or the mount table marks
// as a mount (each entry is looked at just before it is acted on), can be
// stopped between entries, and tells what it removed, what it left whole
// (mounts, other disks) and what it left partly removed.
//
// Its actions: remove, hand to the trash (each entry of the folder whole, by a
// rename, and taken back when it turns out to hold a mount point) and copy
// (for a move between disks: a mount is neither copied nor left half).

#include <sys/types.h>

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>
#include <system_error>
#include <vector>

namespace shared::walk {

// Where a walk is, told before each entry at any depth (`entry` is the
// walked folder's own entry that holds it).
struct Step {
  std::string entry;          // the folder's entry being worked on, by name
  std::size_t index = 0;      // its place among them, from 1
  std::size_t count = 0;      // how many entries the folder had to lose
  std::uint64_t removed = 0;  // files, links and folders removed (copied) so far
};

struct Watch {
  std::stop_token stop;
  // Called before each entry at any depth, on the walking thread; it may wait.
  std::function<void(const Step&)> step;
  // Called after the last look at an entry (its mark, the mount table) and
  // before the action on it, with its name: where a test makes a mount.
  std::function<void(const std::string& shown)> before_action;
};

// What a walk did. Names are relative to the walked folder (to the parent of
// the walked path for `remove_path` and `copy_path`).
struct Outcome {
  std::uint64_t removed = 0;        // entries removed, handed to the trash or copied
  std::vector<std::string> mounts;  // mount points (other disks) left whole
  std::vector<std::string> links;   // links removed, whose targets were left
  std::vector<std::string> left;    // entries of the folder still there (a mount point
                                    // itself is named among the mounts only)
  // Entries left with only part of what they held, down to the folder at the
  // second level that the work was in ("saves/New World"): named in `left`
  // too by their first part.
  std::vector<std::string> partly;
  bool stopped = false;    // the stop request ended it
  bool only_link = false;  // the walked entry was a link: it alone went
  std::string error;       // the first failure
  std::error_code code;    // and its system error, when it was one

  // Everything that should have gone went.
  bool whole() const { return left.empty() && mounts.empty() && error.empty() && !stopped; }
};

enum class Action { Remove, Trash, Copy };

// The desktop's trash: `put` moves one entry (a file, a link or a folder with
// what it holds) there by a rename and gives where it landed, or why not;
// `restore` forgets what the trash noted of an entry renamed back out of it.
struct Trash {
  std::function<std::expected<std::filesystem::path, std::string>(const std::filesystem::path&)>
      put;
  std::function<void(const std::filesystem::path& landed)> restore;
  explicit operator bool() const { return static_cast<bool>(put); }
};

struct Plan {
  Action action = Action::Remove;
  // The folder's entries for which `take` holds (none: every entry), the
  // unlisted first by name, then those named in `last` in that order.
  std::function<bool(const std::string& name)> take;
  std::vector<std::string> last;
  // Inside each folder these go first (what makes a program list the folder).
  std::vector<std::string> first;
  // An entry of the folder that is no one's but the walk's caller: passed over,
  // and removed just before the folder itself.
  std::string mark;
  // Remove: the folder itself too, once nothing of it is left.
  bool remove_dir = false;
  // The folder itself on a mount (or another disk than its parent): left whole
  // and named by its own name.
  bool leave_mounted_dir = false;
  // A same-disk bind mount is known by the kernel's mark on its root and,
  // where the kernel does not report that mark (older kernels), by the mount
  // table. Off, the mark is not looked at, as on such a kernel.
  bool kernel_mount_mark = true;
  Trash trash;                    // Trash: where the entries go
  std::filesystem::path copy_to;  // Copy: the folder that receives the entries (made)
};

// Works through the entries of the folder `dir` (a real folder, not a link).
// Blocks.
Outcome walk_entries(const std::filesystem::path& dir, const Plan& plan, const Watch& watch = {});

// Removes `path`: a file, a link (never what it points to) or a folder with
// what it holds; a mount at `path` itself is left whole. Gone already counts as
// removed. Only `first` and `kernel_mount_mark` of the plan count.
Outcome remove_path(const std::filesystem::path& path, const Plan& plan = {},
                    const Watch& watch = {});

// Copies `from` (a file, a link as a link, or a folder with what it holds) to
// `to`, which must not exist; a mount inside (or at `from`) is not copied and
// named. Files keep their permission bits. Blocks.
Outcome copy_path(const std::filesystem::path& from, const std::filesystem::path& to,
                  const Watch& watch = {});

// The mount points at or below `dir`, relative to it ("" for `dir` itself),
// from the process's mount table (a bind mount of the same disk included,
// which no device number tells apart). Both sides are compared as real paths,
// so a `dir` reached through a link finds them too.
std::vector<std::filesystem::path> mounts_under(const std::filesystem::path& dir);

// Whether `path` itself is a mount point or on another disk than its folder.
bool is_mounted(const std::filesystem::path& path);

}  // namespace shared::walk
