// The CurseForge fingerprint of 100 jar-sized files (random bytes, as compressed
// jars are) against `sha1sum` over the same files: one whole read and one hash
// pass each. Prints the best of three runs and the ratio (ours / sha1sum).

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "curseforge/fingerprint.hpp"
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
  const fs::path dir = home.root() / "mods";
  fs::create_directories(dir);
  std::mt19937_64 rng(3);
  constexpr int kFiles = 100;
  for (int i = 0; i < kFiles; ++i) {
    std::string bytes((1 << 20) + rng() % (7 << 20), '\0');
    for (auto& c : bytes) c = static_cast<char>(rng());
    pelmo_testing::write_file(dir / ("m" + std::to_string(i) + ".jar"), bytes);
  }

  double best_ours = 1e9, best_ref = 1e9;
  for (int round = 0; round < 3; ++round) {
    auto start = Clock::now();
    int done = 0;
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (curseforge::file_fingerprint(entry.path())) ++done;
    }
    best_ours = std::min(best_ours, seconds_since(start));
    if (done != kFiles) return 1;

    start = Clock::now();
    const std::string command = "cd '" + dir.string() + "' && sha1sum m*.jar > /dev/null";
    if (std::system(command.c_str()) != 0) return 1;
    best_ref = std::min(best_ref, seconds_since(start));
  }
  std::printf("fingerprint of %d files: ours %.3f s, sha1sum %.3f s, ratio %.2f\n", kFiles,
              best_ours, best_ref, best_ours / best_ref);
  return 0;
}
