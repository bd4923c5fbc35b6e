// The download engine against reference tools, each a whole process from its
// start to its exit (`pelmo-dev download`, which runs the engine as the
// launcher does), in the same run:
// - cold: 4,000 objects of 1-64 KiB and 20 files of 1-10 MiB from a fake file
//   host on loopback, against `curl --parallel --parallel-max 8` fetching the
//   same list; also counts the connections each opened (target: ratio <= 1.15,
//   connections <= 8);
// - warm: the same files already present and all verified, against `sha1sum`
//   over the same files (target: ratio >= cores / 2).
// Interleaved pairs, the order of the two swapped every pair: fifteen cold
// ones after one that is not counted (it warms the page cache and the fake
// host's threads for both sides alike), seven warm ones; prints the median
// ratio and the pairs' range.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <string>
#include <thread>

#include <unistd.h>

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

// Wall seconds of one whole process run through the shell (either side pays the same shell).
double timed(const std::string& command) {
  const auto start = Clock::now();
  if (std::system(command.c_str()) != 0) {
    std::fprintf(stderr, "failed: %s\n", command.c_str());
    std::exit(1);
  }
  return seconds_since(start);
}

constexpr int kColdPairs = 15;
constexpr int kPairs = 7;

double median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

// Connections that sent the requests recorded from `from` on.
std::size_t connections_since(const pelmo_testing::FakeService& fake, std::size_t from) {
  auto requests = fake.requests();
  std::set<int> ports;
  for (std::size_t i = from; i < requests.size(); ++i) ports.insert(requests[i].remote_port);
  return ports.size();
}

}  // namespace

int main() {
  pelmo_testing::TempHome home;
  pelmo_testing::FakeService fake;
  std::mt19937_64 rng(11);
  std::vector<Source> sources;
  std::uint64_t total_bytes = 0;
  auto add = [&](std::string path, std::size_t size) {
    std::string body = random_bytes(rng, size);
    std::string sha1 = pelmo_testing::sha1_hex(body);
    fake.serve(path, body);
    sources.push_back({path, "objects/" + sha1.substr(0, 2) + "/" + sha1, sha1, size});
    total_bytes += size;
  };
  for (int i = 0; i < 4000; ++i)
    add("/objects/" + std::to_string(i), 1024 + rng() % (63 * 1024 + 1));
  for (int i = 0; i < 20; ++i)
    add("/big/" + std::to_string(i), (1 + rng() % 10) * 1024 * 1024 - rng() % 4096);

  const fs::path curl_dir = home.root() / "curl";
  const fs::path ours_dir = home.root() / "ours";
  const fs::path curl_list = home.root() / "curl.cfg";
  {
    std::ofstream cfg(curl_list);
    for (const auto& s : sources) {
      cfg << "url = \"" << fake.url(s.path) << "\"\noutput = \"" << (curl_dir / s.relative).string()
          << "\"\n";
    }
  }
  const std::string curl_command =
      "curl --parallel --parallel-max 8 --create-dirs --fail --silent --no-progress-meter --config "
      "'" +
      curl_list.string() + "' 2>/dev/null";

  const fs::path items_file = home.root() / "items.json";
  write_items(items_file, sources, fake, ours_dir);
  const std::string ours_command =
      "'" PELMO_DEV_BINARY "' download --items '" + items_file.string() + "' >/dev/null 2>&1";

  // What the files' way to the disk costs: the same curl run followed by one
  // sync of the file system, as our run ends (shown beside the figure, not the
  // reference of its target).
  const std::string curl_synced_command =
      curl_command + " && sync -f '" + home.root().string() + "'";

  std::vector<double> curl_s, ours_s, cold_ratios, synced_ratios;
  std::size_t curl_connections = 0, ours_connections = 0;
  for (int pair = -1; pair < kColdPairs; ++pair) {  // -1: the warm-up
    double curl = 0, ours = 0;
    for (int side = 0; side < 2; ++side) {
      const bool curl_side = (side == 0) == (pair % 2 == 0);
      fs::remove_all(curl_dir);
      fs::remove_all(ours_dir);
      ::sync();  // neither side pays for the other's unwritten data
      const std::size_t mark = fake.requests().size();
      if (curl_side) {
        curl = timed(curl_command);
        curl_connections = std::max(curl_connections, connections_since(fake, mark));
      } else {
        ours = timed(ours_command);
        ours_connections = std::max(ours_connections, connections_since(fake, mark));
      }
    }
    if (pair < 0) continue;
    curl_s.push_back(curl);
    ours_s.push_back(ours);
    cold_ratios.push_back(ours / curl);
    fs::remove_all(curl_dir);
    ::sync();
    synced_ratios.push_back(ours / timed(curl_synced_command));
  }
  std::printf(
      "cold download of %zu files (%.0f MiB), whole processes: ours %.3f s, curl --parallel "
      "%.3f s, ratio %.3f (target <= 1.15; pairs %.3f to %.3f); against curl and one sync of the "
      "file system, as ours ends, ratio %.3f; connections: ours %zu, curl %zu (limit 8); median "
      "of %d pairs\n",
      sources.size(), total_bytes / 1048576.0, median(ours_s), median(curl_s), median(cold_ratios),
      *std::ranges::min_element(cold_ratios), *std::ranges::max_element(cold_ratios),
      median(synced_ratios), ours_connections, curl_connections, kColdPairs);

  // The warm check runs over our last cold run's files.
  fs::remove_all(ours_dir);
  timed(ours_command);
  const fs::path file_list = home.root() / "files.txt";
  {
    std::ofstream list(file_list);
    for (const auto& s : sources) list << (ours_dir / s.relative).string() << "\n";
  }
  const std::string sha1sum_command =
      "xargs -a '" + file_list.string() + "' -d '\\n' sha1sum > /dev/null";
  std::vector<double> warm_s, sha1sum_s, warm_ratios;
  for (int pair = 0; pair < kPairs; ++pair) {
    const std::size_t mark = fake.requests().size();
    double warm = 0, sha1sum = 0;
    if (pair % 2 == 0) sha1sum = timed(sha1sum_command);
    warm = timed(ours_command);
    if (pair % 2 == 1) sha1sum = timed(sha1sum_command);
    if (fake.requests().size() != mark) {
      std::fprintf(stderr, "warm run fetched files again\n");
      return 1;
    }
    warm_s.push_back(warm);
    sha1sum_s.push_back(sha1sum);
    warm_ratios.push_back(sha1sum / warm);
  }
  unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::printf(
      "warm check of %zu files, whole processes: ours %.3f s, sha1sum %.3f s, ratio %.3f (target "
      ">= %.1f on %u cores; pairs %.3f to %.3f); median of %d pairs\n",
      sources.size(), median(warm_s), median(sha1sum_s), median(warm_ratios), cores / 2.0, cores,
      *std::ranges::min_element(warm_ratios), *std::ranges::max_element(warm_ratios), kPairs);
  return 0;
}
