// A Java scan over six runtimes (the machine's JDKs plus wrapper scripts that
// start them) against running the same probe command on each with `xargs -P`.
// Prints both times and the ratio (scan / xargs), and the same scan again with
// the probe cache of unchanged runtimes against the uncached scan.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "java_discovery/scanner.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr std::size_t kRuntimes = 6;

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::vector<fs::path> machine_jdks() {
  std::vector<fs::path> found;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator("/usr/lib/jvm", ec)) {
    auto java = fs::canonical(entry.path() / "bin" / "java", ec);
    if (!ec && std::ranges::find(found, java) == found.end()) found.push_back(java);
  }
  return found;
}

}  // namespace

int main() {
  pelmo_testing::TempHome home;
  pelmo_testing::ScopedEnv java_home("JAVA_HOME", std::nullopt);
  pelmo_testing::ScopedEnv path("PATH", "/usr/bin:/bin");

  std::vector<fs::path> runtimes = machine_jdks();
  if (runtimes.empty()) {
    std::fprintf(stderr, "no JDK under /usr/lib/jvm\n");
    return 1;
  }
  const std::size_t jdks = runtimes.size();
  for (std::size_t i = 0; runtimes.size() < kRuntimes; ++i) {
    const fs::path java = home.home() / ".jdks" / ("wrapper-" + std::to_string(i)) / "bin" / "java";
    pelmo_testing::write_file(java,
                              "#!/bin/sh\nexec '" + runtimes[i % jdks].string() + "' \"$@\"\n");
    fs::permissions(java, fs::perms::owner_all);
    runtimes.push_back(java);
  }
  std::string list;
  for (const auto& java : runtimes) list += java.string() + "\n";
  pelmo_testing::write_file(home.root() / "list", list);
  // env runs each path: xargs does not substitute {} in the command name.
  const std::string reference = "xargs -d '\\n' -P " + std::to_string(kRuntimes) +
                                " -I{} env {} -XshowSettings:properties -version < '" +
                                (home.root() / "list").string() + "' > /dev/null 2>&1";

  const java_discovery::JavaScanOptions cached{
      .probe_cache_file = home.root() / "cache" / java_discovery::scanner::kProbeCacheFileName};
  java_discovery::scan_java_installations(cached);  // fills the cache

  double best_scan = 1e9, best_ref = 1e9, best_cached = 1e9;
  for (int round = 0; round < 5; ++round) {
    auto start = Clock::now();
    auto found = java_discovery::scan_java_installations({});
    best_scan = std::min(best_scan, seconds_since(start));
    if (found.size() < kRuntimes) {
      std::fprintf(stderr, "the scan found %zu runtimes, expected %zu\n", found.size(), kRuntimes);
      return 1;
    }

    start = Clock::now();
    if (java_discovery::scan_java_installations(cached).size() != found.size()) return 1;
    best_cached = std::min(best_cached, seconds_since(start));

    start = Clock::now();
    if (std::system(reference.c_str()) != 0) return 1;
    best_ref = std::min(best_ref, seconds_since(start));
  }
  std::printf("java scan of %zu runtimes: scan %.3f s, xargs -P %.3f s, ratio %.2f\n", kRuntimes,
              best_scan, best_ref, best_scan / best_ref);
  std::printf("cached scan: %.2f ms, ratio to the uncached scan %.4f\n", best_cached * 1000,
              best_cached / best_scan);
  return 0;
}
