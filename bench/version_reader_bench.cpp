// Reading a large version document straight into the records, against
// parsing the same text into a plain JSON tree with nlohmann-json. Prints both
// times and the ratio (ours / tree parse).

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <string>

#include "best_of.hpp"
#include "version/document.hpp"

namespace {

// Builds the document by appending entry i to a fixed head, with i worked into its name, path and
// size. For i = 2 the name is "org.example.group2:artifact:1.2" and the size is 2. The comma goes
// before each entry but the first, so zero libraries still give valid JSON.
std::string large_document(int libraries) {
  std::string text = R"({"id": "bench", "type": "release", "minimumLauncherVersion": 21,
    "mainClass": "net.game.Main", "arguments": {"game": ["--username", "${auth_player_name}",
    {"rules": [{"action": "allow", "features": {"is_demo_user": true}}], "value": "--demo"}],
    "jvm": ["-cp", "${classpath}"]},
    "assetIndex": {"id": "5", "sha1": "ab", "size": 1, "totalSize": 2, "url": "https://x/5.json"},
    "downloads": {"client": {"sha1": "c", "size": 1, "url": "https://x/c.jar"}},
    "libraries": [)";
  for (int i = 0; i < libraries; ++i) {
    std::string n = std::to_string(i);
    if (i) text += ",";
    text += R"({"name": "org.example.group)" + n + R"(:artifact:1.)" + n + R"(",
      "downloads": {"artifact": {"path": "org/example/group)" +
            n + R"(/artifact/1.)" + n + R"(/artifact-1.)" + n +
            R"(.jar", "sha1": "0123456789abcdef0123456789abcdef01234567",
      "size": )" +
            n + R"(, "url": "https://libraries.example/org/example/artifact.jar"}},
      "rules": [{"action": "allow", "os": {"name": "linux"}}]})";
  }
  // Closes the libraries array and the root object, both left open by the head.
  return text + "]}";
}

}  // namespace

int main() {
  const std::string text = large_document(5000);
  constexpr int kRepeats = 20;
  // Collects a size from each parse and is printed at the end, so the compiler cannot drop the
  // parsing as unused work.
  std::size_t sink = 0;
  double ours = best_of(3, kRepeats, [&] {
    auto v = version::Version::deserialize(text);
    // A failed read must stop the run, or the ratio would compare an early error return with a
    // full parse.
    if (!v) std::abort();
    sink += v->libraries->size();
  });
  double tree = best_of(3, kRepeats, [&] {
    auto j = nlohmann::json::parse(text);
    sink += j["libraries"].size();
  });
  std::printf(
      "version document of %zu KiB x %d: ours %.3f s, nlohmann tree %.3f s, ratio %.2f (%zu)\n",
      text.size() / 1024, kRepeats, ours, tree, ours / tree, sink % 7);
  return 0;
}
