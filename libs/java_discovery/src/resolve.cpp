/*
 * Decides which Java executable starts an instance, trying the sources in a fixed order.
 * resolve_java takes a path set on the request first, then a runtime already unpacked under the
 * runtime directory, and last an installation found by scanning the system. A missing vendor
 * runtime is not an error, it only moves the search on, while a failed scan and a scan without a
 * match end in different errors. ProbeCache stands beside this path: it keeps one scan result for
 * a short time, guarded by a mutex, and hands out copies without the managed runtimes.
 */
#include "java_discovery/resolve.hpp"

#include <algorithm>
#include <exception>

#include "logging/log.hpp"
#include "shared/path_segment.hpp"

namespace fs = std::filesystem;

namespace java_discovery::resolve {
namespace {

constexpr std::string_view kTarget = "java_discovery::resolve";
constexpr std::chrono::seconds kProbeCacheFor{30};

// Matches family and architecture as a pair, so a known family is not enough: linux with x64 gives
// linux_amd64, while linux with aarch64 has no row and gives nullopt, which
// mojang_runtime_directory turns into an unsupported platform error.
std::optional<std::string_view> platform_directory_name(const Platform& platform) {
  struct Row {
    std::string_view family, arch, name;
  };
  static constexpr Row kRows[] = {
      {"windows", "x64", "windows_x64"},       {"windows", "x86", "windows_x86"},
      {"windows", "aarch64", "windows_arm64"}, {"linux", "x64", "linux_amd64"},
      {"linux", "x86", "linux_i386"},          {"osx", "x64", "macos_x64"},
      {"osx", "aarch64", "macos_arm64"},
  };
  for (const auto& row : kRows) {
    if (row.family == platform.os_family && row.arch == platform.arch) return row.name;
  }
  return std::nullopt;
}

bool is_file(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

std::optional<ResolvedJava> vendor_runtime(const JavaRequest& request,
                                           const ResolveContext& context) {
  auto directory =
      mojang_runtime_directory(context.runtime_dir, context.platform, request.component);
  if (!directory) {
    // Only a bad component name is worth a warning. An unsupported platform falls through to the
    // system scan without a message.
    if (directory.error().kind() == Error::Kind::InvalidComponent) {
      logging::warn(kTarget, "{}", directory.error().message());
    }
    return std::nullopt;
  }
  auto java = mojang_java_executable(*directory, context.platform, request.component);
  if (is_file(java)) {
    logging::info(kTarget, "Using Mojang-provided Java: {}", java.string());
    // The runtime is not run here. Its architecture is taken from the platform, since the
    // directory was chosen by that same platform.
    return ResolvedJava{java, machine_arch(context.platform)};
  }
  logging::info(kTarget, "Mojang-provided Java not found at {}, falling back to system Java",
                java.string());
  return std::nullopt;
}

}  // namespace

bool is_runtime_component(std::string_view component) {
  return shared::is_path_segment(component);
}

std::expected<fs::path, Error> mojang_runtime_directory(const fs::path& runtime_dir,
                                                        const Platform& platform,
                                                        std::string_view component) {
  // Checked before the component is joined to the path, because an absolute right-hand operand of
  // / would replace runtime_dir altogether.
  if (!is_runtime_component(component)) {
    return std::unexpected(Error::invalid_component(std::string(component)));
  }
  auto name = platform_directory_name(platform);
  if (!name) return std::unexpected(Error::unsupported_platform());
  return runtime_dir / *name / component;
}

fs::path mojang_java_executable(const fs::path& directory, const Platform& platform,
                                std::string_view component) {
  if (platform.os_family == "windows") {
    // The special executable name applies on Windows only; on the other systems this component
    // gets the same layout as the rest.
    return component == "minecraft-java-exe" ? directory / "MinecraftJava.exe"
                                             : directory / "bin" / "javaw.exe";
  }
  if (platform.os_family == "osx") {
    return directory / "jre.bundle" / "Contents" / "Home" / "bin" / "java";
  }
  return directory / "bin" / "java";
}

JavaArch machine_arch(const Platform& platform) {
  if (platform.arch == "x64") return JavaArch::X64;
  if (platform.arch == "x86") return JavaArch::X86;
  if (platform.arch == "aarch64") return JavaArch::Arm64;
  if (platform.arch == "arm") return JavaArch::Arm;
  return JavaArch::Unknown;
}

std::optional<ResolvedJava> pick_installation(const std::vector<JavaInstallation>& installations,
                                              const JavaRequest& request) {
  // The first fit wins, so the order of the list decides. The scanner sorts newest first, which
  // makes 17.0.9 win over 17.0.2 when both are allowed. An entry known only from its release file
  // has probed unset and is passed over.
  for (const auto& installation : installations) {
    const bool fits = static_cast<std::int64_t>(installation.major_version) ==
                          static_cast<std::int64_t>(request.major_version) &&
                      installation.probed && !installation.is_managed &&
                      std::ranges::none_of(request.disabled_runtimes, [&](const fs::path& off) {
                        // Compares path text without touching the disk. The scanner reports
                        // canonical paths, so a disabled entry has to be in that form to match.
                        return off == installation.path;
                      });
    if (fits) return ResolvedJava{installation.path, installation.arch};
  }
  return std::nullopt;
}

std::expected<ResolvedJava, Error> resolve_java(const JavaRequest& request,
                                                const ResolveContext& context) {
  // An explicit path is returned without looking at the disk or running it, hence the unknown
  // architecture.
  if (request.java_path) {
    logging::info(kTarget, "Using instance-specific Java: {}", *request.java_path);
    return ResolvedJava{fs::path(*request.java_path), JavaArch::Unknown};
  }
  if (request.prefer_mojang_java) {
    if (auto vendor = vendor_runtime(request, context)) return *vendor;
  }
  std::vector<JavaInstallation> installations;
  try {
    // A scan function in the context replaces the real scanner. Whatever either one throws becomes
    // a task_failed error, so no exception from the scan leaves this function.
    installations = context.scan
                        ? context.scan()
                        : scan_java_installations({.probe_cache_file = context.probe_cache_file});
  } catch (const std::exception& e) {
    return std::unexpected(Error::task_failed(e.what()));
  } catch (...) {
    return std::unexpected(Error::task_failed("the scan ended abnormally"));
  }
  auto picked = pick_installation(installations, request);
  if (!picked) return std::unexpected(Error::not_found());
  logging::info(kTarget, "Using system Java: {}", picked->path.string());
  return *picked;
}

ProbeCache::ProbeCache(Scan scan, Now now) : scan_(std::move(scan)), now_(std::move(now)) {}

std::vector<JavaInstallation> ProbeCache::probe(const fs::path& runtime_dir) {
  std::vector<JavaInstallation> installations;
  bool cached = false;
  {
    // The lock covers the lookup and the store but not the scan between them, so a slow scan does
    // not block other callers. Two misses at once each scan, and the later store stays.
    std::lock_guard lock(mutex_);
    if (entry_ &&
        std::chrono::duration_cast<std::chrono::seconds>(now_() - entry_->taken) < kProbeCacheFor) {
      installations = entry_->installations;
      cached = true;
    }
  }
  if (!cached) {
    installations = scan_(JavaScanOptions{{}, {runtime_dir}});
    std::lock_guard lock(mutex_);
    // The age counts from the end of the scan: a call 29 seconds later is answered from the entry,
    // one at 30 seconds scans again. If the scan throws, the old entry is left as it was.
    entry_ = Entry{now_(), installations};
  }
  std::erase_if(installations, [](const JavaInstallation& i) { return i.is_managed; });
  return installations;
}

}  // namespace java_discovery::resolve
