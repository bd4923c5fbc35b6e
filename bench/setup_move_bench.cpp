// Moving a storage root as the setup wizard does: a generated tree of 2,000
// files (200 MB) in 20 folders, moved within one file system against `mv`,
// and onto a tmpfs (/dev/shm) against `cp -a` then `rm -rf` of the same tree.
// Prints both times and the ratio (ours / reference) for each.
//
// Arguments (optional): FILES FILE_BYTES ROUNDS.

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "usecases/storage/move_root.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

void generate(const fs::path& root, int files, std::size_t bytes) {
  std::string body(bytes, '\0');
  for (std::size_t i = 0; i < bytes; ++i) body[i] = static_cast<char>((i * 2654435761u) >> 13);
  for (int i = 0; i < files; ++i) {
    const fs::path dir =
        root / ("pack-" + std::to_string(i % 20)) / ("mods-" + std::to_string(i % 7));
    fs::create_directories(dir);
    body[0] = static_cast<char>(i);
    std::ofstream(dir / ("file-" + std::to_string(i) + ".jar"), std::ios::binary) << body;
  }
  ::sync();
}

int shell(const std::string& command) {
  return std::system(command.c_str());
}

double timed(const std::function<void()>& run) {
  const auto start = Clock::now();
  run();
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// The best of `rounds` timings, each on a freshly generated tree at `from`.
double best(int rounds, const fs::path& from, int files, std::size_t bytes,
            const std::function<void()>& run, const std::function<void()>& clean) {
  double out = 1e9;
  for (int r = 0; r < rounds; ++r) {
    generate(from, files, bytes);
    out = std::min(out, timed(run));
    clean();
  }
  return out;
}

bool move_ours(const fs::path& from, const fs::path& to) {
  usecases::storage::MoveHooks hooks = usecases::storage::MoveHooks::defaults(
      []() -> std::expected<void, std::string> { return {}; });
  // The journal beside the trees, not in the data folder of whoever runs this.
  hooks.journal = from.parent_path() / "storage_move.json";
  auto moved = usecases::storage::move_root({from, to, {}}, hooks);
  if (!moved) std::fprintf(stderr, "move failed: %s\n", moved.error().text().c_str());
  return moved.has_value();
}

void report(const char* what, double ours, double reference) {
  std::printf("%-28s ours %.3f s, reference %.3f s, ratio %.2f\n", what, ours, reference,
              ours / reference);
}

}  // namespace

int main(int argc, char** argv) {
  const int files = argc > 1 ? std::atoi(argv[1]) : 2000;
  const std::size_t bytes = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 100'000;
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 2;
  const char* tmp = std::getenv("TMPDIR");
  const fs::path disk = fs::path(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") /
                        ("pelmo-setup-bench-" + std::to_string(::getpid()));
  const fs::path shm = fs::path("/dev/shm") / ("pelmo-setup-bench-" + std::to_string(::getpid()));
  const fs::path from = disk / "from";
  const fs::path to = disk / "to";
  auto clean = [&] {
    fs::remove_all(from);
    fs::remove_all(to);
    fs::remove_all(shm);
  };
  clean();
  std::printf("%d files of %zu bytes, best of %d\n", files, bytes, rounds);

  bool ok = true;
  const double same_ours = best(
      rounds, from, files, bytes, [&] { ok &= move_ours(from, to); }, clean);
  const double same_ref = best(
      rounds, from, files, bytes,
      [&] {
        fs::create_directories(to);
        ok &= shell("mv '" + from.string() + "'/* '" + to.string() + "'/") == 0;
      },
      clean);
  report("within one file system", same_ours, same_ref);

  if (fs::is_directory("/dev/shm")) {
    const double tmpfs_ours = best(
        rounds, from, files, bytes, [&] { ok &= move_ours(from, shm); }, clean);
    const double tmpfs_ref = best(
        rounds, from, files, bytes,
        [&] {
          ok &= shell("cp -a '" + from.string() + "'/. '" + shm.string() + "'/ && rm -rf '" +
                      from.string() + "'") == 0;
        },
        clean);
    report("onto a tmpfs", tmpfs_ours, tmpfs_ref);
  } else {
    std::printf("no /dev/shm: the tmpfs case is left out\n");
  }
  fs::remove_all(disk);
  return ok ? 0 : 1;
}
