// SHA-1 of 2,000 generated files through the project's digest helper, against
// `sha1sum` over the same files. Prints both times and the ratio (ours / sha1sum).

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "shared/digest.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

}  // namespace

int main() {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "files";
  fs::create_directories(dir);
  // A fixed seed: every run hashes the same sizes and bytes, so its times can be compared with
  // another run's.
  std::mt19937_64 rng(7);
  constexpr int kFiles = 2000;
  for (int i = 0; i < kFiles; ++i) {
    // Sizes run from 4,096 to 65,535 bytes, as the remainder is at most 61,439.
    std::string bytes(4096 + (rng() % (60 * 1024)), '\0');
    for (auto& c : bytes) c = static_cast<char>(rng());
    pelmo_testing::write_file(dir / ("f" + std::to_string(i)), bytes);
  }

  // Each side keeps its own least time, so the two in the ratio may come from different rounds.
  double best_ours = 1e9, best_ref = 1e9;
  for (int round = 0; round < 3; ++round) {
    auto start = Clock::now();
    std::size_t checked = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
      // Counting the digests that succeed keeps a run that failed on some files from passing as a
      // fast one.
      if (shared::digest::file_hex(shared::digest::Algorithm::Sha1, entry.path())) ++checked;
    }
    best_ours = std::min(best_ours, seconds_since(start));
    if (checked != kFiles) return 1;

    start = Clock::now();
    // The time includes starting the shell and sha1sum, while ours is timed inside this running
    // process.
    std::string command = "cd '" + dir.string() + "' && sha1sum f* > /dev/null";
    if (std::system(command.c_str()) != 0) return 1;
    best_ref = std::min(best_ref, seconds_since(start));
  }
  std::printf("sha1 of %d files: ours %.3f s, sha1sum %.3f s, ratio %.2f\n", kFiles, best_ours,
              best_ref, best_ours / best_ref);
  return 0;
}
