// Listing instances sorted by play time: 50 instances with 200 gzip logs of one
// megabyte of log text each, against `zcat | grep -c` over the same files run
// on as many cores as ours may use (`xargs -P`, one pipeline per batch of
// logs). Prints both times, the ratio (ours / reference) and the machine's
// load at the start and the end.
//
// Arguments (optional): INSTANCES LOGS_PER_INSTANCE LOG_BYTES.

#include <tbb/info.h>
#include <tbb/parallel_for.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "instance/instances.hpp"
#include "instance/play_time.hpp"
#include "machine_load.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string two(unsigned n) {
  return std::string(1, char('0' + n / 10)) + char('0' + n % 10);
}

// Game-like log text of about `bytes` bytes with stamps from 08:00:00 on; `span`
// is set to the seconds between its first and last stamp.
std::string log_text(std::size_t bytes, unsigned& span, unsigned seed) {
  static const char* kThreads[] = {"Render thread", "Server thread", "Worker-Main-3",
                                   "IO-Worker-1"};
  static const char* kLevels[] = {"INFO", "WARN", "INFO", "DEBUG"};
  std::string text;
  text.reserve(bytes + 256);
  unsigned t = 8 * 3600;
  for (std::size_t i = 0; text.size() < bytes; ++i) {
    if (i % 16 == 15) ++t;
    text += "[" + two(t / 3600) + ":" + two(t / 60 % 60) + ":" + two(t % 60) + "] [";
    text += kThreads[(i + seed) % 4];
    text += "/";
    text += kLevels[(i * 7 + seed) % 4];
    text += "]: Loaded chunk " + std::to_string(i * 2654435761u % 100000) + " for entity " +
            std::to_string((i + seed) * 40503u % 99991) + "\n";
    span = t - 8 * 3600;
    if (i % 50 == 0)
      text += "\tat net.minecraft.client.Main.run(Main.java:" + std::to_string(i % 400) + ")\n";
  }
  return text;
}

// Logs per pipeline of the reference: enough that starting one costs little
// beside its work, few enough that every core gets some.
constexpr int kBatch = 64;

// Every log's stamped lines counted by zcat | grep -c, `cores` pipelines at once.
std::string reference_command(const fs::path& root, int cores) {
  return "find '" + root.string() + "' -name '*.log.gz' -print0 | xargs -0 -P " +
         std::to_string(cores) + " -n " + std::to_string(kBatch) +
         " sh -c 'zcat \"$@\" | grep -c \"^\\[[0-2][0-9]:[0-5][0-9]:[0-5][0-9]\\]\"' sh "
         "> /dev/null";
}

}  // namespace

int main(int argc, char** argv) {
  const int instances = argc > 1 ? std::atoi(argv[1]) : 50;
  const int logs = argc > 2 ? std::atoi(argv[2]) : 200;
  const std::size_t bytes = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1'000'000;

  bench::print_machine_load("start");
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";

  // A few distinct logs, compressed once and written under every name.
  constexpr unsigned kTemplates = 16;
  std::vector<std::string> templates(kTemplates);
  std::vector<unsigned> spans(kTemplates);
  tbb::parallel_for(0u, kTemplates, [&](unsigned t) {
    templates[t] = pelmo_testing::gzip(log_text(bytes + 997 * t, spans[t], t));
  });
  std::uint64_t expected_total = 0;
  tbb::parallel_for(0, instances, [&](int i) {
    instance::InstanceConfig config;
    config.name = "Instance " + std::to_string(i);
    config.runtime.minecraft = "1.21";
    const fs::path dir = root / ("i" + std::to_string(i));
    pelmo_testing::write_file(dir / "instance.toml", *instance::format_config(config));
    for (int l = 0; l < logs; ++l) {
      pelmo_testing::write_file(dir / "logs" / ("2024-01-01-" + std::to_string(l) + ".log.gz"),
                                templates[(i + l) % kTemplates]);
    }
  });
  for (int i = 0; i < instances; ++i) {
    for (int l = 0; l < logs; ++l) expected_total += spans[(i + l) % kTemplates];
  }

  // The listing reads logs on every core the process-wide pool has; so may
  // the reference.
  const int cores = tbb::info::default_concurrency();
  double best_ours = 1e9, best_ref = 1e9;
  for (int round = 0; round < 2; ++round) {
    auto start = Clock::now();
    auto list = instance::list_instances(root, instance::InstanceSort::PlayTime);
    best_ours = std::min(best_ours, seconds_since(start));
    if (!list || static_cast<int>(list->size()) != instances) return 1;
    std::uint64_t total = 0;
    for (const auto& item : *list) total += *instance::play_time_from_logs(root, item.id);
    if (total != expected_total) {
      std::fprintf(stderr, "play time %llu, expected %llu\n",
                   static_cast<unsigned long long>(total),
                   static_cast<unsigned long long>(expected_total));
      return 1;
    }

    start = Clock::now();
    const std::string command = reference_command(root, cores);
    if (std::system(command.c_str()) != 0) return 1;
    best_ref = std::min(best_ref, seconds_since(start));
  }
  std::printf(
      "play-time listing of %d instances x %d logs (%zu bytes of text each): ours %.3f s, "
      "reference %.3f s, ratio %.2f (best of 2 rounds each)\n"
      "  reference: zcat | grep -c over the same files, %d pipelines at once (xargs -P %d, %d "
      "logs each)\n",
      instances, logs, bytes, best_ours, best_ref, best_ours / best_ref, cores, cores, kBatch);
  bench::print_machine_load("end");
  return 0;
}
