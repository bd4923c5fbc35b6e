// The download engine against reference tools, each a whole process from its
// start to its exit (`pelmo-dev download`, which runs the engine as the
// launcher does), in the same run:
// - cold, at two sizes (2,000 and 20,000 objects of 1-64 KiB, each with 24
//   libraries of 64 KiB-1 MiB and 20 files of 1-10 MiB) from a fake file host
//   on loopback, against `curl --parallel --parallel-max 8` fetching the same
//   list followed by one `sync` of the file system, as ours ends (the same
//   work on both sides); also the CPU each side spent and the most connections
//   each had open at once (target at both sizes: ratio <= 1.15, CPU per file
//   <= 1.5x curl's, connections <= 8; and the larger size's ratio within 1.05
//   of the smaller one's: the cost per file does not grow with the number of
//   files); beside curl's CPU, curl's and that of the SHA-1 of every byte at
//   `openssl speed`'s rate, which is the same work as ours (every file's
//   digest is checked);
// - warm: the smaller size's files already present and all verified, against
//   `sha1sum` over the same files (target: ratio >= cores / 2, or what hashing
//   every file once allows when that is less: no check of ours ends before its
//   process has started and the largest file is hashed, nor before all of them
//   are spread over the cores).
// - limited: 320 of the objects (some 10 MiB) at 2 MiB/s with 100 connections
//   against the same files unlimited (target: CPU at most twice the unlimited
//   run's, time within 5 % of bytes/limit).
// - memory: each side's peak at both sizes, per file and for one more file
//   (a long list should cost little per item: curl's is the reference).
// Interleaved pairs, the order of the two swapped every pair, after one pair
// that is not counted (it warms the page cache and the fake host's threads for
// both sides alike); prints the median ratio and the pairs' range.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>

#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

#include "machine_load.hpp"
#include "pelmo_build_paths.h"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

double seconds_since(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string random_bytes(std::mt19937_64& rng, std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; i += 8) {
    std::uint64_t v = rng();
    std::memcpy(bytes.data() + i, &v, std::min<std::size_t>(8, size - i));
  }
  return bytes;
}

struct Source {
  std::string path;      // on the fake host
  std::string relative;  // below the target directory
  std::string sha1;
  std::uint64_t size;
};

// The items file `pelmo-dev download --items` reads.
void write_items(const fs::path& file, const std::vector<Source>& sources,
                 const pelmo_testing::FakeService& fake, const fs::path& dir) {
  std::ofstream out(file);
  out << "[";
  for (std::size_t i = 0; i < sources.size(); ++i) {
    const auto& s = sources[i];
    out << (i ? ",\n" : "\n") << R"({"url":")" << fake.url(s.path) << R"(","path":")"
        << (dir / s.relative).string() << R"(","sha1":")" << s.sha1 << R"(","size":)" << s.size
        << "}";
  }
  out << "\n]\n";
}

struct Timing {
  double wall = 0;  // seconds
  double cpu = 0;   // user + system seconds of the processes it waited for
};

double children_cpu() {
  rusage usage{};
  ::getrusage(RUSAGE_CHILDREN, &usage);
  auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// One whole process run through the shell (either side pays the same shell).
Timing timed(const std::string& command) {
  const double cpu_before = children_cpu();
  const auto start = Clock::now();
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "failed: %s\n", command.c_str());
    std::exit(1);
  }
  const double wall = seconds_since(start);
  return {wall, children_cpu() - cpu_before};
}

constexpr int kColdPairs = 7;
constexpr int kPairs = 7;

// What the digest of every byte costs on this machine, the work that curl
// leaves out and ours does: `openssl speed`'s SHA-1 rate, in bytes per second
// of one core (the same library's code as ours).
double sha1_bytes_per_second() {
  FILE* pipe = ::popen("openssl speed -evp sha1 -bytes 65536 -seconds 1 2>/dev/null", "r");
  double rate = 0;
  char line[256];
  while (pipe != nullptr && std::fgets(line, sizeof line, pipe) != nullptr) {
    double thousands = 0;
    if (std::sscanf(line, "sha1 %lfk", &thousands) == 1) rate = thousands * 1000;
  }
  if (pipe != nullptr) ::pclose(pipe);
  if (rate <= 0) {
    std::fprintf(stderr, "openssl speed gave no SHA-1 rate\n");
    std::exit(1);
  }
  return rate;
}

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

std::string quoted(const fs::path& path) {
  return "'" + path.string() + "'";
}

// The same files for both sides: `sources` served by `fake`, fetched into
// their own folder below `root`.
struct Sides {
  fs::path curl_dir, ours_dir;
  std::string curl_synced, ours;
};

Sides commands_for(const std::vector<Source>& sources, const pelmo_testing::FakeService& fake,
                   const fs::path& root) {
  Sides sides{root / "curl", root / "ours", {}, {}};
  fs::create_directories(root);
  const fs::path curl_list = root / "curl.cfg";
  {
    std::ofstream cfg(curl_list);
    for (const auto& s : sources) {
      cfg << "url = \"" << fake.url(s.path) << "\"\noutput = \""
          << (sides.curl_dir / s.relative).string() << "\"\n";
    }
  }
  // The files' way to the disk is part of the work: curl's run is followed
  // by one sync of the file system, as our run ends with one.
  sides.curl_synced =
      "curl --parallel --parallel-max 8 --create-dirs --fail --silent --no-progress-meter "
      "--config " +
      quoted(curl_list) + " 2>/dev/null && sync -f " + quoted(root);
  const fs::path items_file = root / "items.json";
  write_items(items_file, sources, fake, sides.ours_dir);
  sides.ours = "'" PELMO_DEV_BINARY "' download --items " + quoted(items_file) + " >/dev/null 2>&1";
  return sides;
}

struct Spread {
  double median, min, max;
};

Spread spread(const std::vector<double>& values) {
  return {median(values), *std::ranges::min_element(values), *std::ranges::max_element(values)};
}

// The most memory `command` (and what it starts) held at once, in KiB: one
// more run, untimed.
long peak_kib(const std::string& command, const fs::path& dir) {
  const fs::path out = dir.parent_path() / "peak.txt";
  // The commands quote their paths: the shell reads them from a file.
  const fs::path script = dir.parent_path() / "peak.sh";
  std::ofstream(script) << command << "\n";
  const std::string line =
      "/usr/bin/time -f %M -o " + quoted(out) + " sh " + quoted(script) + " >/dev/null 2>&1";
  if (std::system(line.c_str()) != 0) return 0;
  std::ifstream in(out);
  long kib = 0;
  in >> kib;
  return kib;
}

// The peak memory of the last cold run of each side, in KiB, and the number of
// files it had: two sizes give the cost of one more file.
struct Peaks {
  long ours = 0, curl = 0;
  std::size_t files = 0;
};
Peaks last_peaks;

// Each side's peak memory from nothing, in KiB, the least of `runs` runs:
// what a run keeps shows in all of them, what the allocator happens to hold
// on to varies.
std::pair<long, long> peaks_of(const Sides& sides, int runs) {
  long ours = 0, curl = 0;
  for (int run = 0; run < runs; ++run) {
    for (const auto* side : {&sides.curl_synced, &sides.ours}) {
      fs::remove_all(sides.curl_dir);
      fs::remove_all(sides.ours_dir);
      long& peak = side == &sides.curl_synced ? curl : ours;
      const long kib = peak_kib(*side, sides.ours_dir);
      peak = run == 0 ? kib : std::min(peak, kib);
    }
  }
  fs::remove_all(sides.curl_dir);
  fs::remove_all(sides.ours_dir);
  return {ours, curl};
}

// The memory per file beside curl's, and that of one more file between the
// previous size and this one.
void print_peaks(std::size_t files, long ours_peak, long curl_peak) {
  std::printf("  peak memory: ours %.1f MiB, %.2f KiB per file; curl %.1f MiB, %.2f KiB per file\n",
              ours_peak / 1024.0, static_cast<double>(ours_peak) / files, curl_peak / 1024.0,
              static_cast<double>(curl_peak) / files);
  if (last_peaks.files != 0 && last_peaks.files != files) {
    const double more = static_cast<double>(files) - last_peaks.files;
    std::printf(
        "  memory of one more file (between %zu and %zu files): ours %.2f KiB, curl %.2f "
        "KiB\n",
        last_peaks.files, files, (ours_peak - last_peaks.ours) / more,
        (curl_peak - last_peaks.curl) / more);
  }
  last_peaks = {ours_peak, curl_peak, files};
  std::fflush(stdout);
}

// Cold pairs of ours against curl with one sync; returns the median ratio.
double cold(const std::vector<Source>& sources, std::uint64_t total_bytes,
            pelmo_testing::FakeService& fake, const Sides& sides) {
  const double sha1_rate = sha1_bytes_per_second();
  std::vector<double> ours_s, curl_s, ratios, cpu_ratios, ours_cpu, curl_cpu, hashed_cpu_ratios;
  std::size_t curl_connections = 0, ours_connections = 0;
  long curl_peak = 0, ours_peak = 0;
  for (int pair = -1; pair < kColdPairs; ++pair) {  // -1: the warm-up
    Timing curl, ours;
    for (int side = 0; side < 2; ++side) {
      const bool curl_side = (side == 0) == (pair % 2 == 0);
      fs::remove_all(sides.curl_dir);
      fs::remove_all(sides.ours_dir);
      ::sync();  // neither side pays for the other's unwritten data
      fake.forget_connections();
      if (curl_side) {
        curl = timed(sides.curl_synced);
        curl_connections = std::max(curl_connections, fake.connections_at_once());
      } else {
        ours = timed(sides.ours);
        ours_connections = std::max(ours_connections, fake.connections_at_once());
      }
    }
    if (pair < 0) {
      std::tie(ours_peak, curl_peak) = peaks_of(sides, 1);
      continue;
    }
    ours_s.push_back(ours.wall);
    curl_s.push_back(curl.wall);
    ratios.push_back(ours.wall / curl.wall);
    ours_cpu.push_back(ours.cpu);
    curl_cpu.push_back(curl.cpu);
    cpu_ratios.push_back(ours.cpu / curl.cpu);
    hashed_cpu_ratios.push_back(ours.cpu / (curl.cpu + total_bytes / sha1_rate));
  }
  const auto wall = spread(ratios);
  const auto hashed = spread(hashed_cpu_ratios);
  std::printf(
      "cold download of %zu files (%.0f MiB), whole processes: ours %.3f s, curl --parallel and "
      "one sync of the file system, as ours ends, %.3f s, ratio %.3f (pairs %.3f to %.3f); CPU "
      "ours %.1f us per file, curl and sync %.1f, ratio %.3f; CPU ours against curl's and the "
      "SHA-1 of every byte at %.0f MB/s (the same work) ratio %.3f (pairs %.3f to %.3f); "
      "connections open at once at most: ours %zu, curl %zu (limit 8); median of %d pairs\n"
      "  reference: curl --parallel --parallel-max 8 over the same list followed by sync -f of "
      "the file system, and openssl speed -evp sha1 for the digest's rate\n",
      sources.size(), total_bytes / 1048576.0, median(ours_s), median(curl_s), wall.median,
      wall.min, wall.max, median(ours_cpu) / sources.size() * 1e6,
      median(curl_cpu) / sources.size() * 1e6, median(cpu_ratios), sha1_rate / 1e6, hashed.median,
      hashed.min, hashed.max, ours_connections, curl_connections, kColdPairs);
  print_peaks(sources.size(), ours_peak, curl_peak);
  fs::remove_all(sides.curl_dir);
  fs::remove_all(sides.ours_dir);
  return wall.median;
}

// The cores this process may run on (fewer than the machine's under taskset
// or a container's limit).
unsigned usable_cores() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (::sched_getaffinity(0, sizeof(set), &set) == 0) {
    return std::max(1, CPU_COUNT(&set));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

// The same files with and without a speed limit, 100 connections at once:
// the limit must cost little CPU for the wait (target: at most twice the
// unlimited run's CPU for the same bytes) and hold the run to bytes/limit
// (target: within 5 %).
void limited(const std::vector<Source>& sources, const pelmo_testing::FakeService& fake,
             const fs::path& root) {
  constexpr std::uint64_t kLimit = 2 * 1024 * 1024;
  const Sides sides = commands_for(sources, fake, root);
  std::uint64_t total_bytes = 0;
  for (const auto& s : sources) total_bytes += s.size;
  const std::string wide = sides.ours;
  const std::string connections = " --max-connections 100";
  const auto at = wide.find(" >/dev/null");
  const std::string unlimited = wide.substr(0, at) + connections + wide.substr(at);
  const std::string limit = wide.substr(0, at) + connections + " --max-download-speed " +
                            std::to_string(kLimit) + wide.substr(at);
  std::vector<double> cpu_ratios, time_ratios, limited_cpu, unlimited_cpu;
  for (int pair = 0; pair < 3; ++pair) {
    fs::remove_all(sides.ours_dir);
    ::sync();
    const Timing free = timed(unlimited);
    fs::remove_all(sides.ours_dir);
    ::sync();
    const Timing held = timed(limit);
    limited_cpu.push_back(held.cpu);
    unlimited_cpu.push_back(free.cpu);
    cpu_ratios.push_back(held.cpu / free.cpu);
    time_ratios.push_back(held.wall / (static_cast<double>(total_bytes) / kLimit));
  }
  const auto cpu = spread(cpu_ratios);
  const auto time = spread(time_ratios);
  std::printf(
      "speed limit of %.0f MiB/s over %zu files (%.1f MiB), 100 connections: CPU limited %.3f s, "
      "unlimited %.3f s, ratio %.2f (pairs %.2f to %.2f; target <= 2); time against bytes/limit "
      "%.3f (pairs %.3f to %.3f; target 0.95 to 1.05); median of 3 pairs\n",
      kLimit / 1048576.0, sources.size(), total_bytes / 1048576.0, median(limited_cpu),
      median(unlimited_cpu), cpu.median, cpu.min, cpu.max, time.median, time.min, time.max);
  std::fflush(stdout);
  fs::remove_all(root);
}

void warm(const std::vector<Source>& sources, const pelmo_testing::FakeService& fake,
          const Sides& sides, const fs::path& root) {
  timed(sides.ours);
  const fs::path file_list = root / "files.txt";
  {
    std::ofstream list(file_list);
    for (const auto& s : sources) list << (sides.ours_dir / s.relative).string() << "\n";
  }
  const std::string sha1sum_command =
      "xargs -a " + quoted(file_list) + " -d '\\n' sha1sum > /dev/null";
  std::vector<double> warm_s, sha1sum_s, warm_ratios;
  for (int pair = 0; pair < kPairs; ++pair) {
    const std::size_t mark = fake.requests().size();
    double warm = 0, sha1sum = 0;
    if (pair % 2 == 0) sha1sum = timed(sha1sum_command).wall;
    warm = timed(sides.ours).wall;
    if (pair % 2 == 1) sha1sum = timed(sha1sum_command).wall;
    if (fake.requests().size() != mark) {
      std::fprintf(stderr, "warm run fetched files again\n");
      std::exit(1);
    }
    warm_s.push_back(warm);
    sha1sum_s.push_back(sha1sum);
    warm_ratios.push_back(sha1sum / warm);
  }
  const unsigned cores = usable_cores();
  const auto ratio = spread(warm_ratios);
  // Hashing every file once bounds the check from below: by the largest
  // file, which one core hashes alone, and by all of them over the cores.
  const auto largest = std::ranges::max_element(sources, {}, &Source::size);
  std::vector<double> largest_s;
  for (int i = 0; i < kPairs; ++i) {
    largest_s.push_back(
        timed("sha1sum " + quoted(sides.ours_dir / largest->relative) + " > /dev/null").wall);
  }
  // What ours pays besides the check: the process with an empty list.
  const fs::path empty_list = root / "empty.json";
  std::ofstream(empty_list) << "[]\n";
  std::vector<double> empty_s;
  for (int i = 0; i < kPairs; ++i) {
    empty_s.push_back(
        timed("'" PELMO_DEV_BINARY "' download --items " + quoted(empty_list) + " >/dev/null 2>&1")
            .wall);
  }
  // Ours is a whole process as sha1sum is: its start is part of what is timed.
  const double floor_s = median(empty_s) + std::max(median(sha1sum_s) / cores, median(largest_s));
  const double allowed = median(sha1sum_s) / floor_s;
  const double target = std::min(cores / 2.0, allowed);
  std::printf(
      "warm check of %zu files, whole processes: ours %.3f s, reference sha1sum over the same "
      "files %.3f s, ratio %.3f (pairs %.3f to %.3f); target >= %.1f: half of %u cores is %.1f, "
      "and starting and hashing every file once allows at most %.1f (sha1sum of the largest "
      "file, %.1f MiB, %.3f s; all files over %u cores %.3f s; ours with an empty list of files "
      "%.3f s); median of %d pairs\n",
      sources.size(), median(warm_s), median(sha1sum_s), ratio.median, ratio.min, ratio.max, target,
      cores, cores / 2.0, allowed, largest->size / 1048576.0, median(largest_s), cores,
      median(sha1sum_s) / cores, median(empty_s), kPairs);
  fs::remove_all(sides.ours_dir);
}

}  // namespace

// Arguments (optional): "limited" runs that row alone; "memory" runs only the
// peak memory rows of both sizes (the least of three runs of each side).
int main(int argc, char** argv) {
  const bool limited_only = argc > 1 && std::string_view(argv[1]) == "limited";
  const bool memory_only = argc > 1 && std::string_view(argv[1]) == "memory";
  bench::print_machine_load("start");
  pelmo_testing::TempHome home;
  pelmo_testing::FakeService fake;
  std::mt19937_64 rng(11);
  // The larger set's objects, then the files both sets share.
  constexpr std::size_t kSmaller = 2000, kLarger = 20000;
  std::vector<Source> objects, shared_files;
  std::uint64_t object_bytes = 0, shared_bytes = 0;
  auto add = [&](std::vector<Source>& into, std::uint64_t& bytes, std::string path,
                 std::size_t size) {
    std::string body = random_bytes(rng, size);
    std::string sha1 = pelmo_testing::sha1_hex(body);
    fake.serve(path, body);
    into.push_back({path, "objects/" + sha1.substr(0, 2) + "/" + sha1, sha1, size});
    bytes += size;
  };
  for (std::size_t i = 0; i < kLarger; ++i)
    add(objects, object_bytes, "/objects/" + std::to_string(i), 1024 + rng() % (63 * 1024 + 1));
  for (int i = 0; i < 24; ++i)
    add(shared_files, shared_bytes, "/libraries/" + std::to_string(i),
        64 * 1024 + rng() % (960 * 1024));
  for (int i = 0; i < 20; ++i)
    add(shared_files, shared_bytes, "/big/" + std::to_string(i),
        (1 + rng() % 10) * 1024 * 1024 - rng() % 4096);

  if (limited_only) {
    limited(std::vector<Source>(objects.begin(), objects.begin() + 320), fake,
            home.root() / "limited");
    return 0;
  }
  double smaller_ratio = 0;
  for (std::size_t count : {kSmaller, kLarger}) {
    std::vector<Source> sources(objects.begin(), objects.begin() + count);
    std::uint64_t bytes = shared_bytes;
    for (const auto& s : sources) bytes += s.size;
    sources.insert(sources.end(), shared_files.begin(), shared_files.end());
    const fs::path root = home.root() / std::to_string(count);
    const Sides sides = commands_for(sources, fake, root);
    if (memory_only) {
      std::printf("memory of a cold download of %zu files (%.0f MiB), whole processes\n",
                  sources.size(), bytes / 1048576.0);
      const auto [ours_peak, curl_peak] = peaks_of(sides, 3);
      print_peaks(sources.size(), ours_peak, curl_peak);
      fs::remove_all(root);
      continue;
    }
    const double ratio = cold(sources, bytes, fake, sides);
    // Ours ends with a sync of the file system, so the same work is curl
    // and one sync.
    std::printf(
        "  target at %zu files: ratio against curl and one sync <= 1.15, CPU per file <= 1.5x "
        "curl's, connections open at once <= 8\n",
        sources.size());
    if (count == kSmaller) {
      smaller_ratio = ratio;
      warm(sources, fake, sides, root);
      limited(std::vector<Source>(objects.begin(), objects.begin() + 320), fake,
              home.root() / "limited");
    } else {
      std::printf(
          "  cost per file as the number of files grows: ratio at %zu files / ratio at %zu "
          "files %.3f (target <= 1.05)\n",
          sources.size(), kSmaller + shared_files.size(), ratio / smaller_ratio);
    }
    fs::remove_all(root);
  }
  bench::print_machine_load("end");
  return 0;
}
