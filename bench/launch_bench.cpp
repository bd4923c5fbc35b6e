// The launch of an installed instance against starting the same Java command
// line directly; each runs the tiny game to its end. The launch is measured
// from the call of launch_game (in this process) and as a whole `pelmo-dev
// play --wait` run, with fresh completeness markers (the usual Play) and with
// stale ones (every asset, library and runtime file checked again). Prints the
// times and the ratios to the direct start; the warm Play (everything installed,
// fresh markers, Java's probes cached) aims at no more than 1.3 times it.
//
// Then the cold Play: `pelmo-dev play --wait` of a new instance whose game (with
// 2,000 more asset objects of 1-64 KiB) is not installed, each round from an
// empty game folder, against the physical reference: `curl --parallel` (8 at a
// time) of the very addresses that Play fetched, one `sync -f`, and the direct
// java start of its launch script. Interleaved rounds; prints the median ratio
// and the range (target: <= 1.2 in every round).

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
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

// The words the launch script hands to Java, as one shell command run in the
// instance's folder.
std::string direct_start(const std::string& harness, const std::string& instance,
                         const fs::path& instance_dir) {
  auto built = pelmo_testing::run_command(harness + " build-args " + instance + " 2>/dev/null");
  auto doc = nlohmann::json::parse(built.out);
  std::string direct = "cd " + shell_quoted(instance_dir.string()) + " && " +
                       shell_quoted(doc["java"].get<std::string>());
  for (const auto& argument : doc["arguments"]) {
    std::string word = argument.get<std::string>();
    if (word.size() >= 2 && word.front() == '"' && word.back() == '"') {
      word = word.substr(1, word.size() - 2);
    }
    if (!word.empty()) direct += " " + shell_quoted(word);
  }
  return direct + " > /dev/null 2>&1";
}

constexpr int kColdRounds = 7;
constexpr std::size_t kColdAssets = 2000;

// A first Play from nothing against curl, one sync and the direct start.
int cold_play(const fs::path& root, const fs::path& dev) {
  pelmo_testing::FakeGameServer server(kColdAssets);
  const fs::path data_home = root / "cold-data";
  const fs::path data = data_home / "pelmo";
  const fs::path endpoints = root / "cold-endpoints.toml";
  pelmo_testing::write_file(endpoints, server.endpoints_toml());
  pelmo_testing::write_file(data / "config.toml",
                            "[current_account]\ntype = \"Offline\"\n[current_account.data]\n"
                            "name = \"Steve\"\nuuid = \"0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0\"\n"
                            "[launch]\nauto_memory = false\nmax_memory = 256\n");
  const std::string harness = "XDG_DATA_HOME=" + shell_quoted(data_home.string()) + " " +
                              shell_quoted(dev.string()) + " --endpoints " +
                              shell_quoted(endpoints.string());
  const fs::path instance_dir = data / "instances" / "cold";
  const auto from_nothing = [&] {
    std::error_code ec;
    fs::remove_all(data / "minecraft", ec);
    for (const char* name :
         {".install.lock", ".pelmo-assets-ok", ".pelmo-libraries-ok", ".java-runtime-ok"}) {
      fs::remove(instance_dir / name, ec);
    }
  };
  auto created = pelmo_testing::run_command(harness + " create-instance cold " +
                                            pelmo_testing::FakeGameServer::kVersionId);
  const std::string play = harness + " play cold --wait > /dev/null 2>&1";
  const std::size_t before = server.request_count();
  if (created.status != 0 || std::system(play.c_str()) != 0) {
    std::fprintf(stderr, "could not install the cold instance\n");
    return 1;
  }
  // What that Play fetched, each address once, for curl to fetch the same.
  const auto requests = server.service().requests();
  std::set<std::string> paths;
  for (std::size_t i = before; i < requests.size(); ++i) {
    if (requests[i].method == "GET") paths.insert(requests[i].target);
  }
  const fs::path fetched = root / "curl-files";
  const fs::path list = root / "curl-list.txt";
  {
    std::ofstream out(list);
    std::size_t n = 0;
    for (const auto& path : paths) {
      out << "url = \"" << server.base_url() << path << "\"\noutput = \""
          << (fetched / std::to_string(n++)).string() << "\"\n";
    }
  }
  const std::string reference =
      "curl -sSf --no-progress-meter --parallel --parallel-max 8 --create-dirs -K " +
      shell_quoted(list.string()) + " && sync -f " + shell_quoted(fetched.string()) + " && " +
      direct_start(harness, "cold", instance_dir);
  const auto no_copies = [&] {
    std::error_code ec;
    fs::remove_all(fetched, ec);
  };

  std::vector<double> ratios;
  double ours_best = 1e9, reference_best = 1e9;
  for (int round = 0; round < kColdRounds; ++round) {
    Series ours{from_nothing, command(play)}, curl{no_copies, command(reference)};
    // The order swapped every round, so neither always finds the disk busy.
    if (round % 2 == 0) {
      measure({&ours, &curl}, 1);
    } else {
      measure({&curl, &ours}, 1);
    }
    ratios.push_back(ours.best / curl.best);
    ours_best = std::min(ours_best, ours.best);
    reference_best = std::min(reference_best, curl.best);
  }
  std::sort(ratios.begin(), ratios.end());
  std::printf(
      "cold Play (%zu files fetched): best %.3f s against curl + sync + direct start %.3f "
      "s; ratio median %.2f, range %.2f-%.2f over %d rounds (target <= 1.20 in each)\n",
      paths.size(), ours_best, reference_best, ratios[ratios.size() / 2], ratios.front(),
      ratios.back(), kColdRounds);
  return 0;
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
  const fs::path instance_dir = data / "instances" / "bench";
  // The reference: the same words that the launch script hands to Java.
  const std::string direct = direct_start(harness, "bench", instance_dir);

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
  return cold_play(home.root(), dev);
}
