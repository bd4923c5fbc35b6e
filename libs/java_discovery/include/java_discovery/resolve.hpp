#pragma once
// Picks the Java executable of a launch: the instance's own Java, else the game
// vendor's runtime installed by the launcher (when preferred), else the newest
// fitting runtime installed on the machine.

#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "java_discovery/error.hpp"
#include "java_discovery/parser.hpp"
#include "java_discovery/scanner.hpp"

namespace java_discovery {

struct JavaRequest {
  std::vector<std::filesystem::path> disabled_runtimes;  // settings: disabled_java_runtime
  std::string component = "jre-legacy";                  // the version's Java component
  std::optional<std::string> java_path;                  // the instance's java_path
  std::int32_t major_version = 8;                        // the version's Java major version
  bool prefer_mojang_java = false;                       // settings: prefer_mojang_java
};

struct ResolvedJava {
  std::filesystem::path path;
  JavaArch arch = JavaArch::Unknown;

  bool operator==(const ResolvedJava&) const = default;
};

namespace resolve {

// The platform information of this machine: the OS family ("windows", "linux",
// "osx") and the architecture name ("x64", "x86", "aarch64", "arm", ...).
struct Platform {
  std::string os_family;
  std::string arch;
};

struct ResolveContext {
  std::filesystem::path runtime_dir;  // the path layout's runtime directory
  Platform platform;
  // The machine's runtimes; the real scan (no extra homes, no roots) when empty.
  std::function<std::vector<JavaInstallation>()> scan;
  std::filesystem::path probe_cache_file;  // for the real scan; see JavaScanOptions
};

// Whether a runtime component name (from a downloaded document) is one plain
// path component: not empty, not "." or "..", no "/" and no NUL byte.
bool is_runtime_component(std::string_view component);

// <runtime dir>/<platform name>/<component>, e.g. .../linux_amd64/java-runtime-gamma.
// Refuses a component that is not one plain path component.
[[nodiscard]] std::expected<std::filesystem::path, Error> mojang_runtime_directory(
    const std::filesystem::path& runtime_dir, const Platform& platform, std::string_view component);

// The java executable inside a vendor runtime directory.
std::filesystem::path mojang_java_executable(const std::filesystem::path& directory,
                                             const Platform& platform, std::string_view component);

JavaArch machine_arch(const Platform& platform);

// Blocking: may scan the machine (seconds); run it off the UI thread.
[[nodiscard]] std::expected<ResolvedJava, Error> resolve_java(const JavaRequest& request,
                                                              const ResolveContext& context);

// The first installation in scan order that fits the request, if any.
std::optional<ResolvedJava> pick_installation(const std::vector<JavaInstallation>& installations,
                                              const JavaRequest& request);

// The last unfiltered scan, reused for 30 seconds so a view can ask again cheaply.
class ProbeCache {
 public:
  using Scan = std::function<std::vector<JavaInstallation>(const JavaScanOptions&)>;
  using Now = std::function<std::chrono::steady_clock::time_point()>;

  explicit ProbeCache(Scan scan = scan_java_installations,
                      Now now = &std::chrono::steady_clock::now);

  // The installed runtimes without those under `runtime_dir` (the launcher's own).
  std::vector<JavaInstallation> probe(const std::filesystem::path& runtime_dir);

 private:
  struct Entry {
    std::chrono::steady_clock::time_point taken;
    std::vector<JavaInstallation> installations;
  };

  Scan scan_;
  Now now_;
  std::mutex mutex_;  // held only to read or replace the entry, never during a scan
  std::optional<Entry> entry_;
};

}  // namespace resolve

using resolve::resolve_java;

}  // namespace java_discovery
