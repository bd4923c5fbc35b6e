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
  bool stopped = false;             // the stop request ended it
  std::string error;                // the first failure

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
};
Removal remove_entries(const std::filesystem::path& dir, const RemovalPlan& plan,
                       const RemovalWatch& watch);

// The mount points at or below `dir`, from the process's mount table (a bind
// mount of the same disk included, which no device number tells apart).
std::vector<std::filesystem::path> mounts_under(const std::filesystem::path& dir);

}  // namespace instance
