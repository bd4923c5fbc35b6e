// The platforms' JSON replies with and without compression, over a loopback
// server that paces its replies like a slow link (512 KiB a second) and
// compresses for a client that asks: a search page, a project page with a
// long description, and the identification of 200 mods (their versions,
// then their projects). "plain" reads the bytes as stored (what the client
// did before it asked for compression), "compressed" is `send`, which asks
// for it and decodes. Prints the bytes on the wire and the time of each, and
// the ratio (compressed / plain).

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "shared/http_client.hpp"
#include "testing/slow_service.hpp"

namespace {

using pelmo_testing::SlowService;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kLinkBytesPerSecond = 512 * 1024;

// Text of real words in a changing order, as descriptions are.
std::string prose(std::size_t size, unsigned seed) {
  static const char* const words[] = {
      "adds",        "blocks",      "the",        "world",  "with",    "new",
      "ores",        "and",         "machines",   "that",   "power",   "your",
      "base",        "configure",   "server",     "client", "recipes", "biome",
      "mobs",        "of",          "compatible", "loader", "fabric",  "forge",
      "version",     "update",      "fixes",      "crash",  "when",    "loading",
      "chunks",      "## Features", "- ",         "\n",     "[wiki]",  "(https://example.org/wiki)",
      "performance", "textures"};
  std::string text;
  unsigned state = seed * 2654435761u + 1;
  while (text.size() < size) {
    state = state * 1103515245u + 12345u;
    text += words[(state >> 16) % std::size(words)];
    text += ' ';
  }
  text.resize(size);
  return text;
}

std::string search_page() {
  nlohmann::json hits = nlohmann::json::array();
  for (unsigned i = 0; i < 20; ++i) {
    hits.push_back({{"project_id", "id" + std::to_string(i)},
                    {"title", "Mod " + std::to_string(i)},
                    {"description", prose(300, i)},
                    {"categories", {"technology", "utility"}},
                    {"downloads", 100000 + i},
                    {"icon_url", "https://cdn.example/" + std::to_string(i) + ".png"}});
  }
  return nlohmann::json{{"hits", hits}, {"total_hits", 20}}.dump();
}

std::string project_page() {
  return nlohmann::json{{"id", "big"}, {"title", "Big"}, {"body", prose(300 * 1024, 7)}}.dump();
}

std::string versions_of_mods(unsigned count) {
  nlohmann::json versions = nlohmann::json::object();
  for (unsigned i = 0; i < count; ++i) {
    versions[std::string(128, "0123456789abcdef"[i % 16]) + std::to_string(i)] = {
        {"id", "v" + std::to_string(i)},
        {"project_id", "p" + std::to_string(i)},
        {"version_number", "1." + std::to_string(i)},
        {"loaders", {"fabric"}},
        {"game_versions", {"1.20.1"}},
        {"files", {{{"url", "https://cdn.example/" + std::to_string(i) + ".jar"}}}}};
  }
  return versions.dump();
}

std::string projects_of_mods(unsigned count) {
  nlohmann::json projects = nlohmann::json::array();
  for (unsigned i = 0; i < count; ++i) {
    projects.push_back({{"id", "p" + std::to_string(i)},
                        {"title", "Mod " + std::to_string(i)},
                        {"team", "t" + std::to_string(i)},
                        {"body", prose(8 * 1024, 100 + i)}});
  }
  return projects.dump();
}

struct Measured {
  std::size_t wire_bytes = 0;
  double seconds = 0;
};

// The paths asked one after the other, as the flow asks them.
Measured fetch(shared::HttpClient& http, SlowService& slow, const std::vector<std::string>& paths,
               bool compressed) {
  std::size_t before = 0;
  for (const auto& path : paths) before += slow.bytes_sent(path);
  const auto started = Clock::now();
  for (const auto& path : paths) {
    const auto request = shared::HttpRequest::get(slow.url(path));
    if (compressed) {
      auto reply = http.send(request);
      if (!reply || reply->body.empty()) std::abort();
    } else {
      std::size_t got = 0;
      auto head = http.stream(request, {nullptr, [&](std::string_view piece) {
                                          got += piece.size();
                                          return true;
                                        }});
      if (!head || got == 0) std::abort();
    }
  }
  Measured measured;
  measured.seconds = std::chrono::duration<double>(Clock::now() - started).count();
  for (const auto& path : paths) measured.wire_bytes += slow.bytes_sent(path);
  measured.wire_bytes -= before;
  return measured;
}

}  // namespace

int main() {
  SlowService slow;
  auto paced = [](std::string body) {
    return SlowService::Reply{.manner = SlowService::Manner::Trickle,
                              .body = std::move(body),
                              .bytes_per_second = kLinkBytesPerSecond,
                              .gzip = true};
  };
  slow.answer("/v2/search", paced(search_page()));
  slow.answer("/v2/project/big", paced(project_page()));
  slow.answer("/v2/version_files", paced(versions_of_mods(200)));
  slow.answer("/v2/projects", paced(projects_of_mods(200)));
  shared::HttpClient http(shared::HttpClient::Options{false, "bench"});

  const struct {
    const char* name;
    std::vector<std::string> paths;
  } flows[] = {
      {"search page", {"/v2/search"}},
      {"project page", {"/v2/project/big"}},
      {"identification of 200 mods", {"/v2/version_files", "/v2/projects"}},
  };
  for (const auto& flow : flows) {
    const auto plain = fetch(http, slow, flow.paths, false);
    const auto compressed = fetch(http, slow, flow.paths, true);
    std::printf(
        "%s: plain %zu bytes in %.2f s, compressed %zu bytes in %.2f s, ratio %.2f bytes, %.2f "
        "time\n",
        flow.name, plain.wire_bytes, plain.seconds, compressed.wire_bytes, compressed.seconds,
        static_cast<double>(compressed.wire_bytes) / static_cast<double>(plain.wire_bytes),
        compressed.seconds / plain.seconds);
  }
  return 0;
}
