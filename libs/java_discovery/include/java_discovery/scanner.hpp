#pragma once
// Finds the Java runtimes installed on this machine: candidates from JAVA_HOME,
// PATH, the distributions' and version managers' folders, the game's own runtime
// folder and the caller's folders; each distinct runtime is probed once.

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "java_discovery/parser.hpp"

namespace java_discovery {

struct JavaScanOptions {
  std::vector<std::filesystem::path> extra_java_homes;  // bin/java inside each
  std::vector<std::filesystem::path> runtime_roots;     // searched; runtimes inside are managed
  // A JSON file keeping each probe's answer by executable path, size and
  // modification time; a runtime is probed again only when one of them changed.
  // Empty: every runtime is probed.
  std::filesystem::path probe_cache_file;
};

struct JavaInstallation {
  std::filesystem::path path;  // canonical path of the java executable
  std::string version;
  std::optional<std::filesystem::path> java_home;
  std::uint32_t major_version = 0;
  bool is_jdk = false;
  bool is_managed = false;  // its home lies inside one of the runtime roots
  bool probed = false;      // running it reported at least one property
  JavaArch arch = JavaArch::Unknown;
  JavaVendor vendor = JavaVendor::Unknown;

  bool operator==(const JavaInstallation&) const = default;
};

nlohmann::json to_json(const JavaInstallation& installation);

namespace scanner {

inline constexpr std::chrono::seconds kProbeTimeLimit{10};
inline constexpr int kRuntimeTreeDepth = 4;
// The probe cache's file name inside the launcher's cache directory.
inline constexpr std::string_view kProbeCacheFileName = "java_probes.json";

// Blocks for as long as the probes run (at most about the time limit). Never fails;
// a probe cache that cannot be read is ignored and rewritten.
std::vector<JavaInstallation> scan_java_installations(const JavaScanOptions& options);

// Runs `java -XshowSettings:properties -version` and returns its standard output,
// a line feed and its standard error; nothing when it cannot start, cannot be
// waited on or runs longer than `limit` (then it is killed).
std::optional<std::string> run_probe(const std::filesystem::path& java,
                                     std::chrono::milliseconds limit = kProbeTimeLimit);

}  // namespace scanner

using scanner::scan_java_installations;

}  // namespace java_discovery
