/*
 * Settles what a launch needs to know before the command line is built: the merged options, the
 * heap size, and the flags for the chosen garbage collector. The heap formula works only on the
 * facts passed in, while the probes further down read the machine: /proc for memory and cores, a
 * directory for the mod count. A probe that can't read its source returns a fallback figure and no
 * error.
 */
#include "launch/options.hpp"

#include <sched.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <utility>

#include "logging/log.hpp"
#include "records/record.hpp"

namespace fs = std::filesystem;

namespace launch {
namespace {

constexpr std::string_view kTarget = "launch::options";

bool is_32_bit(java_discovery::JavaArch arch) {
  return arch == java_discovery::JavaArch::X86 || arch == java_discovery::JavaArch::Arm;
}

// Nearest tenth, halves away from zero.
double round_tenth(double value) {
  return std::round(value * 10.0) / 10.0;
}

// Converting a negative double to an unsigned integer is undefined, so zero and below are caught
// first; a fraction is cut off.
std::uint64_t to_mib(double value) {
  return value <= 0 ? 0 : static_cast<std::uint64_t>(value);
}

}  // namespace

// Takes the account by value and moves it in. Only the account and the merged launch settings are
// filled here; the other fields of the result keep their defaults.
LaunchOptions effective_options(const instance::InstanceLaunchConfig& instance,
                                const config::LaunchConfig& settings, account::Account account) {
  LaunchOptions options;
  options.account = std::move(account);
  options.launch = records::merge_given(settings, instance);
  return options;
}

namespace options {

// Shares out the free memory in tiers, each giving a smaller part of what remains. With 8.0 GiB
// free and no mod loader the tiers give 1.5, 1.0, 1.5 and about 0.2, so 4.2 GiB: a heap of 4300
// MiB and a second figure of 645, which is 15 percent of it.
Heap memory_allocation(const LaunchOptions& options, const MachineFacts& facts) {
  if (!options.launch.auto_memory) {
    logging::info(kTarget, "Manual memory allocation: -Xmx{}M", options.launch.max_memory);
    return {options.launch.max_memory, 0};
  }
  const double gib = static_cast<double>(1ULL << 30);
  const double avail = round_tenth(static_cast<double>(facts.available_bytes) / gib);
  const double n = static_cast<double>(facts.mod_files);
  // Tier limits in GiB. With a mod loader they grow with the number of mod files: 150 mods raise
  // the floor from 0.5 to 1.5.
  double floor = 0.5, t1 = 1.5, t2 = 2.5, t3 = 4.0;
  if (facts.has_mod_loader) {
    floor = n / 150 + 0.5;
    t1 = n / 90 + 1.5;
    t2 = n / 50 + 2.7;
    t3 = n / 25 + 4.5;
  }
  // The last tier's amount is t3 itself: a large machine keeps giving a little.
  const std::pair<double, double> tiers[] = {{t1, 1.0}, {t2 - t1, 0.7}, {t3 - t2, 0.4}, {t3, 0.15}};
  double game = 0, rest = avail;
  for (const auto& [amount, ratio] : tiers) {
    game += std::min(rest * ratio, amount);
    // Charges what the full tier costs at its ratio: 1.0 GiB at 0.7 uses up about 1.43. If the
    // tier was not filled, the rest drops to zero or below and the loop ends, so no later tier
    // sees a negative rest.
    rest -= amount / ratio;
    if (rest < 0.1) break;
  }
  // The floor holds even when the available figure is 0, which then gives 512 MiB.
  game = round_tenth(std::max(game, floor));
  // Applied after the floor, so the 1 GiB limit of a 32-bit Java wins over a floor raised by many
  // mods.
  if (is_32_bit(facts.arch)) game = std::min(game, 1.0);
  Heap heap{to_mib(std::floor(game * 1024)), to_mib(std::floor(game * 1024 * 0.15))};
  logging::info(kTarget,
                "Auto memory allocation: -Xmx{}M -Xmn{}M (available {} MiB, mod count {}, {} Java)",
                heap.max_memory, heap.min_memory, facts.available_bytes >> 20, facts.mod_files,
                is_32_bit(facts.arch) ? "32-bit" : "64-bit");
  return heap;
}

std::uint64_t available_memory_bytes() {
  std::ifstream meminfo("/proc/meminfo");
  std::string key;
  std::uint64_t value = 0;
  std::string unit;
  while (meminfo >> key >> value) {
    // Eats the rest of the line, since some lines carry a unit and others end after the number.
    std::getline(meminfo, unit);
    if (key == "MemAvailable:") return value * 1024;  // the figure is in KiB
  }
  return 0;
}

// Looks at the directory itself, not its subfolders. One that can't be opened counts as 0, and an
// error part way keeps the count so far.
std::uint64_t count_regular_files(const fs::path& dir) {
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return 0;
  std::uint64_t count = 0;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code type_ec;
    // The entry's own type: a link to a file is not a mod file here.
    if (it->symlink_status(type_ec).type() == fs::file_type::regular && !type_ec) ++count;
  }
  return count;
}

// Counts distinct pairs of socket and core id, so two hardware threads of one core count once: 8
// processors sharing cores in twos give 4. Where cpuinfo lists no core ids, the processors this
// process may run on are counted instead.
unsigned physical_cores() {
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::set<std::pair<std::string, std::string>> cores;
  std::string line, physical_id, core_id;
  const auto value = [](const std::string& text) {
    auto colon = text.find(':');
    return colon == std::string::npos ? std::string() : text.substr(colon + 1);
  };
  while (std::getline(cpuinfo, line)) {
    if (line.starts_with("physical id")) physical_id = value(line);
    if (line.starts_with("core id")) core_id = value(line);
    if (line.empty() && !core_id.empty()) {
      cores.emplace(physical_id, core_id);
      // Cleared so that the next processor block can't inherit ids it doesn't state.
      physical_id.clear();
      core_id.clear();
    }
  }
  // The last block may end without a blank line after it.
  if (!core_id.empty()) cores.emplace(physical_id, core_id);
  if (!cores.empty()) return static_cast<unsigned>(cores.size());
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof(set), &set) == 0) {
    return static_cast<unsigned>(std::max(1, CPU_COUNT(&set)));
  }
  // hardware_concurrency may return 0 when it can't tell; callers get at least 1.
  return std::max(1u, std::thread::hardware_concurrency());
}

// Only the parallel collector uses `cores`. For G1 the unlock flag has to stand before the
// experimental options it enables, or the JVM refuses to start.
std::vector<std::string> gc_options(config::GcType gc, unsigned cores) {
  switch (gc) {
    case config::GcType::Serial:
      return {"-XX:+UseSerialGC"};
    case config::GcType::Parallel:
      return {"-XX:+UseParallelGC", "-XX:ParallelGCThreads=" + std::to_string(cores)};
    case config::GcType::G1:
      return {"-XX:+UseG1GC",
              "-XX:+UnlockExperimentalVMOptions",
              "-XX:G1NewSizePercent=20",
              "-XX:G1ReservePercent=20",
              "-XX:MaxGCPauseMillis=50",
              "-XX:G1HeapRegionSize=16M"};
    case config::GcType::Z:
      return {"-XX:+UseZGC"};
  }
  return {};
}

}  // namespace options
}  // namespace launch
