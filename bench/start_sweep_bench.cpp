// The start's sweep of interrupted writes on a data folder of 100,000 files
// (half of them asset objects, half in a world's folders) against the same
// sweep on an empty data folder, in this process and as a whole
// `pelmo-dev paths` run (which sweeps before it prints). A run notes the
// folders it makes temporaries in, so the sweep does not grow with the
// player's data: target, the same time within a few milliseconds. The first
// sweep of a data folder that no run has noted anything in yet walks it
// whole, once; its time is printed for reference.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "pelmo_build_paths.h"
#include "storage/paths.hpp"
#include "testing/fixtures.hpp"
#include "usecases/storage/interrupted_writes.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 15;
constexpr int kFiles = 100'000;

double timed(const std::function<void()>& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

double best_of(int rounds, const std::function<void()>& run) {
  double best = 1e9;
  for (int i = 0; i < rounds; ++i) best = std::min(best, timed(run));
  return best;
}

storage::LauncherPaths paths_under(const fs::path& data_home) {
  pelmo_testing::ScopedEnv data("XDG_DATA_HOME", data_home.string());
  return storage::launcher::build_paths_or_exit();
}

void fill(const storage::LauncherPaths& paths) {
  const fs::path world = paths.instances_dir / "survival" / "saves" / "world";
  for (int i = 0; i < kFiles; ++i) {
    const bool asset = i % 2 == 0;
    char hash[41];
    std::snprintf(hash, sizeof hash, "%02x%038d", (i * 7) % 256, i);
    const fs::path file =
        asset ? paths.assets_dir / "objects" / std::string(hash, 2) / hash
              : world / ("region-" + std::to_string(i % 400)) / ("r." + std::to_string(i) + ".mca");
    if (!fs::exists(file.parent_path())) fs::create_directories(file.parent_path());
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (out) std::fclose(out);
  }
}

}  // namespace

int main() {
  pelmo_testing::TempHome home;
  const fs::path empty_home = home.root() / "empty";
  const fs::path full_home = home.root() / "full";
  const auto empty = paths_under(empty_home);
  const auto full = paths_under(full_home);
  for (const auto* paths : {&empty, &full}) {
    for (const auto& dir : {paths->launcher_dir, paths->minecraft_dir, paths->assets_dir,
                            paths->instances_dir, paths->cache_dir}) {
      fs::create_directories(dir);
    }
  }
  fill(full);
  const auto now = [] { return std::chrono::system_clock::now(); };

  const double first_walk =
      timed([&] { (void)usecases::storage::remove_interrupted_writes(full, now()); });
  (void)usecases::storage::remove_interrupted_writes(empty, now());
  double on_empty = 1e9, on_full = 1e9;
  for (int i = 0; i < kRounds; ++i) {
    on_empty = std::min(
        on_empty, timed([&] { (void)usecases::storage::remove_interrupted_writes(empty, now()); }));
    on_full = std::min(
        on_full, timed([&] { (void)usecases::storage::remove_interrupted_writes(full, now()); }));
  }
  std::printf(
      "sweep, in this process: empty %.2f ms, %d files %.2f ms, difference %.2f ms "
      "(target: a few ms); the first walk of the full folder %.1f ms\n",
      on_empty * 1e3, kFiles, on_full * 1e3, (on_full - on_empty) * 1e3, first_walk * 1e3);

  const std::string dev = std::string(PELMO_DEV_BINARY) + " paths > /dev/null 2>&1";
  const auto tool = [&](const fs::path& data_home) {
    return best_of(kRounds, [&] {
      const std::string line = "XDG_DATA_HOME='" + data_home.string() + "' " + dev;
      if (std::system(line.c_str()) != 0) std::exit(1);
    });
  };
  const double tool_empty = tool(empty_home);
  const double tool_full = tool(full_home);
  std::printf("pelmo-dev paths: empty %.1f ms, %d files %.1f ms, difference %.1f ms, ratio %.2f\n",
              tool_empty * 1e3, kFiles, tool_full * 1e3, (tool_full - tool_empty) * 1e3,
              tool_full / tool_empty);
  return 0;
}
