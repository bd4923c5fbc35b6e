// The launch of an installed instance through `pelmo-dev play --wait` against
// starting the same Java command line directly; both run the tiny game to its
// end. Measured with fresh completeness markers (the usual Play) and with stale
// ones (every asset and library checked again). Prints the times and ratios.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "testing/fake_game_server.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 7;

std::string shell_quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

double best_of(const std::string& command, int rounds, const std::function<void()>& before = {}) {
  double best = 1e9;
  for (int i = 0; i < rounds; ++i) {
    if (before) before();
    const auto start = Clock::now();
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "failed: %s\n", command.c_str());
      std::exit(1);
    }
    best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
  }
  return best;
}

}  // namespace

int main() {
  pelmo_testing::TempHome home;
  pelmo_testing::FakeGameServer server;
  const fs::path dev = fs::path(PELMO_BINARY_DIR) / "tools" / "pelmo-dev" / "pelmo-dev";
  const fs::path endpoints = home.root() / "endpoints.toml";
  const fs::path data = home.data_home() / "pelmo";
  pelmo_testing::write_file(endpoints, server.endpoints_toml());
  pelmo_testing::write_file(data / "config.toml",
                            "[current_account]\ntype = \"Offline\"\n[current_account.data]\n"
                            "name = \"Steve\"\nuuid = \"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\"\n"
                            "[launch]\nauto_memory = false\nmax_memory = 256\n");
  const std::string harness =
      shell_quoted(dev.string()) + " --endpoints " + shell_quoted(endpoints.string());
  auto created = pelmo_testing::run_command(harness + " create-instance bench " +
                                            pelmo_testing::FakeGameServer::kVersionId);
  const std::string play = harness + " play bench --wait > /dev/null 2>&1";
  if (created.status != 0 || std::system(play.c_str()) != 0) {  // installs it
    std::fprintf(stderr, "could not install the benchmark instance\n");
    return 1;
  }
  auto built = pelmo_testing::run_command(harness + " build-args bench 2>/dev/null");
  auto doc = nlohmann::json::parse(built.out);
  const fs::path instance_dir = data / "instances" / "bench";
  // The reference: the same words that the launch script hands to Java.
  std::string direct = "cd " + shell_quoted(instance_dir.string()) + " && " +
                       shell_quoted(doc["java"].get<std::string>());
  for (const auto& argument : doc["arguments"]) {
    std::string word = argument.get<std::string>();
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') {
      word = word.substr(1, word.size() - 2);
    }
    if (!word.empty()) direct += " " + shell_quoted(word);
  }
  direct += " > /dev/null 2>&1";

  const double reference = best_of(direct, kRounds);
  const double fresh = best_of(play, kRounds);
  const auto stale_markers = [&] {
    for (const char* marker : {".pelmo-assets-ok", ".pelmo-libraries-ok", ".java-runtime-ok"}) {
      pelmo_testing::write_file(instance_dir / marker, "0");
    }
  };
  const double stale = best_of(play, kRounds, stale_markers);
  std::printf("launch to game end, fresh markers: play %.3f s, direct java %.3f s, ratio %.2f\n",
              fresh, reference, fresh / reference);
  std::printf("launch to game end, stale markers: play %.3f s, direct java %.3f s, ratio %.2f\n",
              stale, reference, stale / reference);
  return 0;
}
