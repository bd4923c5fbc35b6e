// Reading and ordering the Forge version map (every game version's list
// sorted by version key, newest first) against parsing the same text into a
// plain JSON tree and sorting each list as plain text. Prints both times and
// the ratio (ours / plain).

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "best_of.hpp"
#include "install/loader_versions.hpp"
#include "records/json_stream.hpp"

namespace {

// About the size of the real metadata: 90 game versions, 15,000 entries.
std::string metadata(int games, int builds) {
  std::string text = "{";
  for (int g = 0; g < games; ++g) {
    const std::string game = "1." + std::to_string(g / 10 + 5) + "." + std::to_string(g % 10);
    if (g) text += ",";
    text += "\"" + game + "\": [";
    for (int b = 0; b < builds; ++b) {
      if (b) text += ",";
      // Builds in scrambled order, some with a trailing game version as old ones have.
      int n = (b * 7919) % builds;
      text += "\"" + game + "-" + std::to_string(g + 10) + "." + std::to_string(n / 100) + "." +
              std::to_string(n % 100) + (n % 5 == 0 ? "-" + game : "") + "\"";
    }
    text += "]";
  }
  return text + "}";
}

}  // namespace

int main() {
  const std::string text = metadata(90, 170);
  constexpr int kRepeats = 10;
  std::size_t sink = 0;
  double ours = best_of(3, kRepeats, [&] {
    auto map = records::json::parse_text<install::ForgeVersionMap>(text);
    if (!map) std::abort();
    for (auto& [game, versions] : *map) install::sort_forge_versions(versions);
    sink += map->begin()->second.front().size();
  });
  double plain = best_of(3, kRepeats, [&] {
    auto tree = nlohmann::json::parse(text);
    for (auto& [game, list] : tree.items()) {
      auto versions = list.get<std::vector<std::string>>();
      std::sort(versions.begin(), versions.end(), std::greater<>());
      sink += versions.front().size();
    }
  });
  std::printf(
      "forge version map of %zu KiB x %d: ours %.3f s, plain parse and sort %.3f s, ratio %.2f "
      "(%zu)\n",
      text.size() / 1024, kRepeats, ours, plain, ours / plain, sink % 7);
  return 0;
}
