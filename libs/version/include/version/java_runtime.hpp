#pragma once
// The game vendor's Java runtime index (`all.json`) and the file manifest of
// one runtime build.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "version/json_reader.hpp"

namespace version::java_runtime {

inline constexpr std::string_view kIndexPath =
    "/v1/products/java-runtime/2ec0cc96c44e5a76b9c8b7c39df7210883d12871/all.json";

struct Availability {
  std::uint64_t group = 0;
  std::uint64_t progress = 0;
  bool operator==(const Availability&) const = default;
};

struct ManifestDownloadInfo {
  std::string sha1;
  std::uint64_t size = 0;
  std::string url;
  bool operator==(const ManifestDownloadInfo&) const = default;
};

// Called "version" inside the index; not a game version document.
struct JavaRuntimeVersion {
  std::string name;
  std::string released;
  bool operator==(const JavaRuntimeVersion&) const = default;
};

struct JavaRuntimeInfo {
  Availability availability;
  ManifestDownloadInfo manifest;
  JavaRuntimeVersion version;
  bool operator==(const JavaRuntimeInfo&) const = default;
};

// Component name ("jre-legacy", ...) to the builds on offer.
using ComponentMap = std::map<std::string, std::vector<JavaRuntimeInfo>>;

// All eight platforms are required, though only this system's is used.
struct MojangJavaVersionList {
  ComponentMap gamecore;
  ComponentMap linux_;  // "linux" (the plain name is a predefined macro)
  ComponentMap linux_i386;
  ComponentMap mac_os;
  ComponentMap mac_os_arm64;
  ComponentMap windows_arm64;
  ComponentMap windows_x64;
  ComponentMap windows_x86;
  bool operator==(const MojangJavaVersionList&) const = default;
};

struct JavaFileRaw {
  std::string sha1;
  std::uint64_t size = 0;
  std::string url;
  bool operator==(const JavaFileRaw&) const = default;
};
using JavaFileLZMA = JavaFileRaw;

struct JavaFileDownloads {
  std::optional<JavaFileLZMA> lzma;  // read, never used
  JavaFileRaw raw;
  bool operator==(const JavaFileDownloads&) const = default;
};

// The alternatives of a manifest entry.
struct JavaFile {
  JavaFileDownloads downloads;
  bool executable = false;
  bool operator==(const JavaFile&) const = default;
};
struct JavaDirectory {
  bool operator==(const JavaDirectory&) const = default;
};
struct JavaLink {
  std::string target;
  bool operator==(const JavaLink&) const = default;
};

// One manifest entry, told apart by its "type" key wherever it stands.
struct JavaFileInfo {
  using File = JavaFile;
  using Directory = JavaDirectory;
  using Link = JavaLink;

  std::variant<File, Directory, Link> entry;
  bool operator==(const JavaFileInfo&) const = default;

  [[nodiscard]] static json::Result<JavaFileInfo> read(json::Source& source);
};

struct Manifest {
  std::map<std::string, JavaFileInfo> files;  // path under the runtime directory, "/"-separated
  bool operator==(const Manifest&) const = default;
};

[[nodiscard]] json::Result<MojangJavaVersionList> parse_runtime_index(std::string_view text);
json::Result<Manifest> parse_runtime_manifest(std::string_view text);

// One file of a runtime to download; the installer checks it by its SHA-1.
struct RuntimeFileDownload {
  std::string url;
  std::filesystem::path target;
  std::string sha1;
  std::uint64_t size = 0;
  bool operator==(const RuntimeFileDownload&) const = default;
};

// The files of a manifest under `base`; directories, links and entries whose
// path would leave `base` give nothing.
std::vector<RuntimeFileDownload> manifest_download_items(
    const std::filesystem::path& base, const std::map<std::string, JavaFileInfo>& files);

}  // namespace version::java_runtime
