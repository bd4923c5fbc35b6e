// The download engine against reference tools, in the same run:
// - cold: 4,000 objects of 1-64 KiB and 20 files of 1-10 MiB from a fake file
//   host on loopback, against `curl --parallel --parallel-max 8` fetching the
//   same list; also counts the connections each opened (target: ratio <= 1.2,
//   connections <= 8);
// - warm: the same files already present and all verified, against `sha1sum`
//   over the same files (target: ratio >= cores / 2).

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

#include "download/download.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"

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

std::vector<download::DownloadItem> items_into(const std::vector<Source>& sources,
                                               const pelmo_testing::FakeService& fake,
                                               const fs::path& dir) {
  std::vector<download::DownloadItem> items;
  for (const auto& s : sources) {
    items.push_back({s.size, download::Checksum::sha1(s.sha1), fake.url(s.path), dir / s.relative});
  }
  return items;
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

  download::DownloadSettings settings;
  settings.endpoints.libraries = fake.base_url();
  settings.http = pelmo_testing::http();
  auto items = items_into(sources, fake, ours_dir);

  double best_curl = 1e9, best_ours = 1e9;
  std::size_t curl_connections = 0, ours_connections = 0;
  for (int round = 0; round < 3; ++round) {
    fs::remove_all(curl_dir);
    fs::remove_all(ours_dir);
    ::sync();  // neither side pays for the other's unwritten data
    std::size_t mark = fake.requests().size();
    auto start = Clock::now();
    if (std::system(curl_command.c_str()) != 0) {
      std::fprintf(stderr, "curl failed\n");
      return 1;
    }
    best_curl = std::min(best_curl, seconds_since(start));
    curl_connections = std::max(curl_connections, connections_since(fake, mark));

    ::sync();
    mark = fake.requests().size();
    start = Clock::now();
    auto result = download::download_all(items, settings, download::Progress{});
    best_ours = std::min(best_ours, seconds_since(start));
    if (!result) {
      std::fprintf(stderr, "download failed: %s\n", result.error().message().c_str());
      return 1;
    }
    ours_connections = std::max(ours_connections, connections_since(fake, mark));
  }
  std::printf(
      "cold download of %zu files (%.0f MiB): ours %.3f s, curl --parallel %.3f s, ratio %.2f "
      "(target <= 1.20); connections: ours %zu, curl %zu (limit 8)\n",
      sources.size(), total_bytes / 1048576.0, best_ours, best_curl, best_ours / best_curl,
      ours_connections, curl_connections);

  const fs::path file_list = home.root() / "files.txt";
  {
    std::ofstream list(file_list);
    for (const auto& item : items) list << item.path.string() << "\n";
  }
  const std::string sha1sum_command =
      "xargs -a '" + file_list.string() + "' -d '\\n' sha1sum > /dev/null";
  double best_warm = 1e9, best_sha1sum = 1e9;
  for (int round = 0; round < 3; ++round) {
    std::size_t mark = fake.requests().size();
    auto start = Clock::now();
    auto result = download::download_all(items, settings, download::Progress{});
    best_warm = std::min(best_warm, seconds_since(start));
    if (!result || fake.requests().size() != mark) {
      std::fprintf(stderr, "warm run fetched files again\n");
      return 1;
    }
    start = Clock::now();
    if (std::system(sha1sum_command.c_str()) != 0) return 1;
    best_sha1sum = std::min(best_sha1sum, seconds_since(start));
  }
  unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  std::printf(
      "warm check of %zu files: ours %.3f s, sha1sum %.3f s, ratio %.2f (target >= %.1f on %u "
      "cores)\n",
      items.size(), best_warm, best_sha1sum, best_sha1sum / best_warm, cores / 2.0, cores);
  return 0;
}
