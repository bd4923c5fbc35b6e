#pragma once
// Removing what an instance's folder holds, entry by entry: a walk that stays
// on the folder's own file system (a disk or a bind mount inside is left
// whole), never follows a link (the link goes, what it points to stays), and
// looks at its stop request before each entry, so that a stopped removal
// says exactly what it took and what is left.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <stop_token>
#include <string>
#include <vector>

namespace instance {

// Where a removal is, told before each entry it takes (`entry` is the
// folder's own entry that holds it).
struct RemovalStep {
  std::string entry;          // the folder's entry being removed, by name
  std::size_t index = 0;      // its place among them, from 1
  std::size_t count = 0;      // how many entries the folder had to lose
  std::uint64_t removed = 0;  // files, links and folders removed so far
};

struct RemovalWatch {
  std::stop_token stop;
  // Called before each entry at any depth, on the removing thread.
  std::function<void(const RemovalStep&)> step;
};

// What a removal did.
struct Removal {
  std::uint64_t removed = 0;
  std::vector<std::string> mounts;  // mount points left whole, relative to the folder
  std::vector<std::string> links;   // links removed, whose targets were left
  std::vector<std::string> left;    // entries of the folder still there (a mount point
                                    // itself is named among the mounts only)
  // Entries left with only part of what they held, down to the folder at the
  // second level that the work was in ("saves/New World"): named in `left`
  // too by their first part.
  std::vector<std::string> partly;
  bool stopped = false;    // the stop request ended it
  bool only_link = false;  // the instance's entry was a link: it alone went
  std::string error;       // the first failure

  // Everything that should have gone went.
  bool whole() const { return left.empty() && mounts.empty() && error.empty() && !stopped; }
};

// Removes the entries of the folder `dir` (which must be a real folder, not a
// link) for which `take` holds, in the order given by `order` (names), then
// the folder itself when `remove_dir` is set and nothing was left. Blocks.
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

// The mount points at or below `dir`, relative to it ("" for `dir` itself),
// from the process's mount table (a bind mount of the same disk included,
// which no device number tells apart). Both sides are compared as real paths,
// so a `dir` reached through a link finds them too.
std::vector<std::filesystem::path> mounts_under(const std::filesystem::path& dir);

}  // namespace instance
