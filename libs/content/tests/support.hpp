#pragma once
// Helpers of the content tests: jars in memory, and a capture of log lines.

#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>

#include <memory>
#include <sstream>
#include <string>

#include "content/mods/archive.hpp"
#include "content/mods/inspect.hpp"
#include "logging/setup.hpp"
#include "testing/fixtures.hpp"

namespace content_test {

inline content::mods::ModArchive open_jar(const pelmo_testing::JarWriter& jar) {
  auto archive = content::mods::ModArchive::open_bytes(jar.bytes());
  if (!archive) throw std::runtime_error("the test jar does not open");
  return std::move(*archive);
}

inline content::mods::InspectResult inspect(const pelmo_testing::JarWriter& jar) {
  return content::mods::inspect_archive(open_jar(jar));
}

// A jar with one metadata file (and optional further entries).
inline pelmo_testing::JarWriter jar_with(const std::string& name, const std::string& text) {
  pelmo_testing::JarWriter jar;
  jar.add(name, text);
  return jar;
}

inline std::string fabric_json(const std::string& id, const std::string& more = "") {
  return R"({"schemaVersion":1,"id":")" + id + R"(","version":"1.0")" + more + "}";
}

// Every record logged from its creation on (each test runs in its own process, and
// the logger is installed once per process).
class LogCapture {
 public:
  LogCapture() {
    logging::install(std::make_shared<spdlog::sinks::ostream_sink_mt>(stream()),
                     logging::Filter::parse("info"));
    clear();
  }
  std::string text() const { return stream().str(); }
  int count(const std::string& needle) const {
    const std::string all = text();
    int n = 0;
    for (auto at = all.find(needle); at != std::string::npos; at = all.find(needle, at + 1)) ++n;
    return n;
  }
  void clear() { stream().str(""); }

 private:
  static std::ostringstream& stream() {
    static auto* out = new std::ostringstream;  // outlives the logger
    return *out;
  }
};

}  // namespace content_test
