// The CurseForge fingerprint of 100 jar-sized files (random bytes, as compressed
// jars are) against `sha1sum` over the same files: one whole read and one hash
// pass each. Prints the best of three runs and the ratio (ours / sha1sum).

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "best_of.hpp"
#include "curseforge/fingerprint.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;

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

  const double ours = best_of(3, 1, [&] {
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (!curseforge::file_fingerprint(entry.path())) std::abort();
    }
  });
  const std::string command = "cd '" + dir.string() + "' && sha1sum m*.jar > /dev/null";
  const double reference = best_of(3, 1, [&] {
    if (std::system(command.c_str()) != 0) std::abort();
  });
  std::printf("fingerprint of %d files: ours %.3f s, sha1sum %.3f s, ratio %.2f\n", kFiles, ours,
              reference, ours / reference);
  return 0;
}
