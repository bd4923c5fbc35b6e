#pragma once
// Removing what an instance's folder holds, entry by entry: a walk that stays
// on the folder's own file system (a disk or a bind mount inside is left
// whole), never follows a link (the link goes, what it points to stays), and
// looks at its stop request before each entry, so that a stopped removal
// says exactly what it took and what is left.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shared/file_walk.hpp"

namespace instance {

// Where a removal is, told before each entry it takes; what watches it; what
// it did (shared/file_walk.hpp).
using RemovalStep = shared::walk::Step;
using RemovalWatch = shared::walk::Watch;
using Removal = shared::walk::Outcome;

// Removes the entries of the folder `dir` (which must be a real folder, not a
// link) for which `take` holds, in the order given by `order` (names), then
// the folder itself when `remove_dir` is set and nothing was left. A folder
// that is itself a mount point (or on another disk than its parent) is left
// whole and named among the mounts by its own name. Blocks.
struct RemovalPlan {
  std::function<bool(const std::string& name)> take;  // none: every entry
  // Entries named here go last, in this order (what keeps an instance listed).
  std::vector<std::string> last;
  bool remove_dir = false;
  // A same-disk bind mount is known by the kernel's mark on its root and, where
  // the kernel does not report that mark (older kernels), by the mount table.
  // Off, the mark is not looked at, as on such a kernel.
  bool kernel_mount_mark = true;
};

// Inside each folder these go first: without them the game no longer lists
// what a stopped removal left half (a world, a resource pack), instead of
// opening it with parts missing.
inline constexpr std::string_view kListedBy[] = {"level.dat", "level.dat_old", "pack.mcmeta"};

// The file a deletion or reset writes into the instance's folder before its
// first entry goes and removes last: it tells a run that was really cut short.
// A removal passes it over; one that removes the folder removes it just before.
inline constexpr std::string_view kRemovalMark = ".pelmo-removal";
Removal remove_entries(const std::filesystem::path& dir, const RemovalPlan& plan,
                       const RemovalWatch& watch);

// The plan's walk for `remove_entries`, in the walk's terms (the games' order
// inside folders, the run's mark passed over).
shared::walk::Plan walk_plan(const RemovalPlan& plan);

}  // namespace instance
