// Listing an instance of 300 mod jars (about 1 GB) against `sha512sum` over the
// same files: warm (every file known to the local cache, so the listing is mostly
// digests) and cold (no cache: every jar is also inspected). Prints the best of
// three runs of each and the ratios (ours / sha512sum).

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "content/mods/remote/list.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kJars = 300;
constexpr std::size_t kBlobBytes = 3'400'000;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string fabric_json(int i) {
  return R"({"schemaVersion":1,"id":"mod)" + std::to_string(i) +
         R"(","version":"1.0.0","name":"Mod","icon":"assets/icon.png","authors":["bench"],)"
         R"("depends":{"minecraft":"1.20.x"},"jars":[{"file":"META-INF/jars/lib.jar"}]})";
}

// Jars of the usual formats, each with a large incompressible asset (stored) and a
// nested library jar; every jar has its own contents.
void write_jars(const fs::path& mods) {
  std::mt19937_64 rng(12);
  std::string blob(kBlobBytes, '\0');
  for (auto& c : blob) c = static_cast<char>(rng());
  pelmo_testing::JarWriter lib;
  lib.add("fabric.mod.json", R"({"schemaVersion":1,"id":"lib","version":"1"})");
  const std::string lib_bytes = lib.bytes();
  for (int i = 0; i < kJars; ++i) {
    std::string unique = std::to_string(i) + "-" + std::to_string(rng());
    pelmo_testing::JarWriter jar;
    if (i % 3 == 0) {
      jar.add("META-INF/mods.toml", "[[mods]]\nmodId=\"mod" + std::to_string(i) +
                                        "\"\nversion=\"1\"\nlogoFile=\"assets/icon.png\"\n");
      jar.add("META-INF/jarjar/metadata.json", R"({"jars":[{"path":"META-INF/jars/lib.jar"}]})");
    } else {
      jar.add("fabric.mod.json", fabric_json(i));
    }
    jar.add("assets/icon.png", "icon-" + unique);
    jar.add("META-INF/jars/lib.jar", lib_bytes);
    jar.add_stored("assets/blob.bin", unique + blob);
    jar.write(mods / ("mod" + std::to_string(i) + ".jar"));
  }
}

}  // namespace

int main() {
  pelmo_testing::TempHome home;
  const fs::path instance = home.root() / "instance";
  const fs::path cache = home.root() / "cache";
  write_jars(instance / "mods");
  std::uintmax_t total = 0;
  for (const auto& entry : fs::directory_iterator(instance / "mods")) total += entry.file_size();

  auto list = [&] {
    auto start = Clock::now();
    auto mods = content::mods::remote::list_mods(instance, cache);
    double took = seconds_since(start);
    if (mods.size() != 2 * kJars) {
      std::fprintf(stderr, "listed %zu mods, expected %d\n", mods.size(), 2 * kJars);
      std::exit(1);
    }
    return took;
  };

  double best_ref = 1e9, best_warm = 1e9, best_cold = 1e9;
  for (int round = 0; round < 3; ++round) {
    auto start = Clock::now();
    std::string command =
        "cd '" + (instance / "mods").string() + "' && sha512sum *.jar > /dev/null";
    if (std::system(command.c_str()) != 0) return 1;
    best_ref = std::min(best_ref, seconds_since(start));

    fs::remove_all(cache);
    best_cold = std::min(best_cold, list());
    best_warm = std::min(best_warm, list());
  }
  std::printf("mod listing of %d jars (%.0f MB): sha512sum %.3f s\n", kJars, total / 1e6, best_ref);
  std::printf("  warm (all cached): %.3f s, ratio %.2f\n", best_warm, best_warm / best_ref);
  std::printf("  cold (no cache):   %.3f s, ratio %.2f\n", best_cold, best_cold / best_ref);
  return 0;
}
