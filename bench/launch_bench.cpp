// The launch of an installed instance against starting the same Java command
// line directly; each runs the tiny game to its end. The launch is measured
// from the call of launch_game (in this process) and as a whole `pelmo-dev
// play --wait` run, with fresh completeness markers (the usual Play) and with
// stale ones (every asset, library and runtime file checked again). Prints the
// times and the ratios to the direct start; the warm Play (everything installed,
// fresh markers, Java's probes cached) aims at no more than 1.3 times it.

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "instance/instances.hpp"
#include "launch/game.hpp"
#include "pelmo_build_paths.h"
#include "shared/http_client.hpp"
#include "storage/paths.hpp"
#include "testing/fake_game_server.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 15;

std::string shell_quoted(const std::string& text) {
  std::string out = "'";
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

struct Series {
  std::function<void()> before;  // not timed
  std::function<void()> run;
  double best = 1e9;
};

// Runs the series in turn, round after round, so a busy machine slows them
// alike; keeps the best time of each.
void measure(std::vector<Series*> series, int rounds) {
  for (int i = 0; i < rounds; ++i) {
    for (Series* one : series) {
      if (one->before) one->before();
      const auto start = Clock::now();
      one->run();
      one->best = std::min(one->best, std::chrono::duration<double>(Clock::now() - start).count());
    }
  }
}

std::function<void()> command(const std::string& line) {
  return [line] {
    if (std::system(line.c_str()) != 0) {
      std::fprintf(stderr, "failed: %s\n", line.c_str());
      std::exit(1);
    }
  };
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

  // The same launch in this process, from the call of launch_game to the game's end.
  auto context = launch::LaunchContext::at(storage::launcher::build_paths_or_exit(),
                                           *shared::load_endpoints(endpoints), "bench",
                                           shared::make_http_client("bench", true));
  auto instance = instance::load_instance(context.paths.instances_dir, "bench");
  config::Config settings;
  settings.current_account = account::OfflineAccount{"Steve", uuid::Uuid::random_v4(), {}};
  settings.launch.auto_memory = false;
  settings.launch.max_memory = 256;
  const auto launch_once = [&] {
    context.start = std::make_shared<launch::GameStart>();
    auto pid = launch::launch_game(
        *instance, settings, [](launch::LaunchStep) {}, context);
    if (!pid) {
      std::fprintf(stderr, "launch failed: %s\n", pid.error().message().c_str());
      std::exit(1);
    }
    context.start->wait_for_exit();
  };
  const auto stale_markers = [&] {
    for (const char* marker : {".pelmo-assets-ok", ".pelmo-libraries-ok", ".java-runtime-ok"}) {
      pelmo_testing::write_file(instance_dir / marker, "0");
    }
  };

  Series reference{{}, command(direct)}, fresh{{}, launch_once}, stale{stale_markers, launch_once},
      fresh_dev{{}, command(play)}, stale_dev{stale_markers, command(play)};
  measure({&reference, &fresh, &stale, &fresh_dev, &stale_dev}, kRounds);
  const double base = reference.best;
  std::printf("direct java start to game end: %.3f s\n", base);
  std::printf("warm Play (launch_game, fresh markers): %.3f s, ratio %.2f (target <= 1.30)\n",
              fresh.best, fresh.best / base);
  std::printf("launch_game, stale markers: %.3f s, ratio %.2f\n", stale.best, stale.best / base);
  std::printf("pelmo-dev play, fresh markers: %.3f s, ratio %.2f\n", fresh_dev.best,
              fresh_dev.best / base);
  std::printf("pelmo-dev play, stale markers: %.3f s, ratio %.2f\n", stale_dev.best,
              stale_dev.best / base);
  return 0;
}
