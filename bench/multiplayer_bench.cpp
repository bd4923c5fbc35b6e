// The room plug-in against reference tools, in the same run, on the stand-in
// grown to the real plug-in's declared size (12,006,064 bytes):
// - start: `start_session` up to a created and configured handle (hash,
//   load, create, configure) against `sha256sum` of the same file (target:
//   ratio <= 1.5);
// - download: `library::download` of the file from a fake host on loopback
//   against `curl` of the same address (target: ratio <= 1.2).

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "multiplayer/download.hpp"
#include "multiplayer/ravlet.hpp"
#include "pelmo_build_paths.h"
#include "shared/digest.hpp"
#include "shared/fd.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

constexpr int kRounds = 5;

}  // namespace

int main() {
  pelmo_testing::TempHome home;
  const fs::path padded = fs::path(RAVLET_STUB_DIR) / "libravlet_stub_padded.so";
  const fs::path native = home.root() / "native";
  const fs::path file = multiplayer::library::library_file(native);
  fs::create_directories(file.parent_path());
  fs::copy_file(padded, file);
  const auto digest = shared::digest::file_hex(shared::digest::Algorithm::Sha256, file);
  if (!digest) return 1;

  const std::string sha256sum = "sha256sum '" + file.string() + "' > /dev/null";
  double best_start = 1e9, best_sha256sum = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    auto start = Clock::now();
    if (std::system(sha256sum.c_str()) != 0) return 1;
    best_sha256sum = std::min(best_sha256sum, seconds_since(start));

    multiplayer::PluginSession session({file, multiplayer::library::plugin_dir(native), *digest},
                                       [](const multiplayer::PluginEvent&) {});
    start = Clock::now();
    auto loaded = multiplayer::start_session(session);
    best_start = std::min(best_start, seconds_since(start));
    if (!loaded) {
      std::fprintf(stderr, "start failed: %s\n", loaded.error().message().c_str());
      return 1;
    }
    loaded->reset();
    multiplayer::shutdown_plugin(session);
  }
  std::printf(
      "start_session on a %ju-byte plug-in: ours %.4f s, sha256sum %.4f s, ratio %.2f (target "
      "<= 1.50)\n",
      static_cast<std::uintmax_t>(fs::file_size(file)), best_start, best_sha256sum,
      best_start / best_sha256sum);

  pelmo_testing::FakeService maker;
  pelmo_testing::FakeService releases;
  const auto urls = multiplayer::library::download_urls(maker.base_url(), releases.base_url(), "o");
  maker.serve(urls[0].substr(maker.base_url().size()), *shared::read_whole_file(padded));
  const fs::path ours = home.root() / "ours" / "plugin.so";
  const fs::path theirs = home.root() / "curl.so";
  const std::string curl = "curl --fail --silent --no-progress-meter -o '" + theirs.string() +
                           "' '" + urls[0] + "' 2>/dev/null";
  auto http = pelmo_testing::http();
  double best_ours = 1e9, best_curl = 1e9;
  for (int round = 0; round < kRounds; ++round) {
    fs::remove(theirs);
    fs::remove(ours);
    ::sync();
    auto start = Clock::now();
    if (std::system(curl.c_str()) != 0) {
      std::fprintf(stderr, "curl failed\n");
      return 1;
    }
    best_curl = std::min(best_curl, seconds_since(start));
    ::sync();
    start = Clock::now();
    auto result = multiplayer::library::download(*http, {urls[0]}, ours, *digest, {});
    best_ours = std::min(best_ours, seconds_since(start));
    if (!result) {
      std::fprintf(stderr, "download failed: %s\n", result.error().message().c_str());
      return 1;
    }
  }
  std::printf(
      "download of the plug-in from loopback: ours %.4f s, curl %.4f s, ratio %.2f (target <= "
      "1.20)\n",
      best_ours, best_curl, best_ours / best_curl);
  return 0;
}
