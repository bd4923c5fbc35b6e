/*
 * Clears what killed writes left behind, in one of two ways chosen by a mark file in the notes
 * folder. Without the mark every written root is walked in full and the mark is then set; with it,
 * only the noted folders and the top level of each root are searched. Folders of interrupted
 * instance creations are removed in both cases.
 */
#include "usecases/storage/interrupted_writes.hpp"

#include <algorithm>
#include <system_error>

#include "instance/instances.hpp"
#include "logging/log.hpp"

namespace usecases::storage {
namespace {

namespace fs = std::filesystem;
constexpr std::string_view kWritesTarget = "pelmo_launcher::usecases::storage";

// Compares whole path segments, so /data2 does not lie inside /data; a path lies inside itself.
bool lies_inside(const fs::path& path, const fs::path& dir) {
  auto [end, rest] = std::mismatch(dir.begin(), dir.end(), path.begin(), path.end());
  return end == dir.end();
}

}  // namespace

std::vector<fs::path> written_roots(const ::storage::LauncherPaths& paths) {
  std::vector<fs::path> all = {paths.launcher_dir, paths.minecraft_dir, paths.instances_dir,
                               paths.cache_dir};
  // locations.toml stays in the data folder when the launcher folder moved.
  if (auto data = ::storage::platform::data_dir()) all.push_back(*data);
  for (auto& path : all) {
    std::error_code ec;
    auto resolved = fs::weakly_canonical(path, ec);
    // A path that cannot be resolved is still used, tidied by its text alone.
    path = ec ? path.lexically_normal() : resolved;
  }
  // An empty path or the file system's root is dropped, or the walk would cover the whole disk.
  std::erase_if(all, [](const fs::path& p) { return p.empty() || p == p.root_path(); });
  // Sorting puts a folder before what it contains, so one pass is enough: /d, /d/cache and /e give
  // /d and /e.
  std::sort(all.begin(), all.end());
  all.erase(std::unique(all.begin(), all.end()), all.end());
  std::vector<fs::path> roots;
  for (const auto& path : all) {
    const bool covered = std::any_of(roots.begin(), roots.end(),
                                     [&](const fs::path& r) { return lies_inside(path, r); });
    if (!covered) roots.push_back(path);
  }
  return roots;
}

std::filesystem::path noted_writes_dir(const ::storage::LauncherPaths& paths) {
  return paths.cache_dir / kNotesFolder;
}

shared::RemovedTemporaries remove_interrupted_writes(
    const ::storage::LauncherPaths& paths, std::chrono::system_clock::time_point started) {
  const auto cutoff = started - std::chrono::seconds(1);
  const fs::path notes = noted_writes_dir(paths);
  shared::RemovedTemporaries total;
  const auto add = [&](const shared::RemovedTemporaries& removed) {
    total.files += removed.files;
    total.bytes += removed.bytes;
  };
  const fs::path walked = notes / shared::kWalkedMark;
  std::error_code ec;
  if (!fs::exists(walked, ec)) {
    // Runs that noted nothing may have left temporaries anywhere: one walk
    // of everything, once.
    for (const auto& root : written_roots(paths)) {
      add(shared::remove_stale_temporaries(root, cutoff));
    }
    fs::create_directories(notes, ec);
    // The mark comes after the walk, so a start killed during it walks everything again, as does
    // one whose mark could not be written.
    if (!ec) (void)shared::write_file_atomically(walked, "", {.own = true});
  } else {
    add(shared::remove_noted_temporaries(notes, cutoff));
    // What a start writes before it notes anything lies at the top of a root.
    for (const auto& root : written_roots(paths)) {
      add(shared::remove_stale_temporaries(root, cutoff, false));
    }
  }
  if (total.files > 0) {
    logging::info(kWritesTarget, "removed {} temporary files ({} bytes) left by interrupted writes",
                  total.files, total.bytes);
  }
  if (const auto folders = instance::remove_interrupted_creations(paths.instances_dir)) {
    logging::info(kWritesTarget, "removed {} instance folders left by interrupted creations",
                  folders);
  }
  // Counts temporaries only; the instance folders removed above appear just in the log.
  return total;
}

}  // namespace usecases::storage
