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

#include "records/json_stream.hpp"

namespace version::java_runtime {

namespace json = records::json;

inline constexpr std::string_view kIndexPath =
    "/v1/products/java-runtime/2ec0cc96c44e5a76b9c8b7c39df7210883d12871/all.json";

struct Availability {
  std::uint64_t group = 0;
  std::uint64_t progress = 0;
  static constexpr std::string_view kRecordName = "Availability";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("group", self.group);
    visit("progress", self.progress);
  }
  bool operator==(const Availability&) const = default;
};

struct ManifestDownloadInfo {
  std::string sha1;
  std::uint64_t size = 0;
  std::string url;
  static constexpr std::string_view kRecordName = "ManifestDownloadInfo";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("sha1", self.sha1);
    visit("size", self.size);
    visit("url", self.url);
  }
  bool operator==(const ManifestDownloadInfo&) const = default;
};

// Called "version" inside the index; not a game version document.
struct JavaRuntimeVersion {
  std::string name;
  std::string released;
  static constexpr std::string_view kRecordName = "Version";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("name", self.name);
    visit("released", self.released);
  }
  bool operator==(const JavaRuntimeVersion&) const = default;
};

struct JavaRuntimeInfo {
  Availability availability;
  ManifestDownloadInfo manifest;
  JavaRuntimeVersion version;
  static constexpr std::string_view kRecordName = "JavaRuntimeInfo";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("availability", self.availability);
    visit("manifest", self.manifest);
    visit("version", self.version);
  }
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
  static constexpr std::string_view kRecordName = "MojangJavaVersionList";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("gamecore", self.gamecore);
    visit("linux", self.linux_);
    visit("linux-i386", self.linux_i386);
    visit("mac-os", self.mac_os);
    visit("mac-os-arm64", self.mac_os_arm64);
    visit("windows-arm64", self.windows_arm64);
    visit("windows-x64", self.windows_x64);
    visit("windows-x86", self.windows_x86);
  }
  bool operator==(const MojangJavaVersionList&) const = default;
};

struct JavaFileRaw {
  std::string sha1;
  std::uint64_t size = 0;
  std::string url;
  static constexpr std::string_view kRecordName = "JavaFileRaw";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("sha1", self.sha1);
    visit("size", self.size);
    visit("url", self.url);
  }
  bool operator==(const JavaFileRaw&) const = default;
};
using JavaFileLZMA = JavaFileRaw;

struct JavaFileDownloads {
  std::optional<JavaFileLZMA> lzma;  // read, never used
  JavaFileRaw raw;
  static constexpr std::string_view kRecordName = "JavaFileDownloads";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("lzma", self.lzma);
    visit("raw", self.raw);
  }
  bool operator==(const JavaFileDownloads&) const = default;
};

// The alternatives of a manifest entry.
struct JavaFile {
  JavaFileDownloads downloads;
  bool executable = false;
  static constexpr std::string_view kRecordName = "File";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("downloads", self.downloads);
    visit("executable", self.executable);
  }
  bool operator==(const JavaFile&) const = default;
};
struct JavaDirectory {
  static constexpr std::string_view kRecordName = "Directory";
  template <class Self, class Visit>
  static void fields(Self&, Visit&) {}
  bool operator==(const JavaDirectory&) const = default;
};
struct JavaLink {
  std::string target;
  static constexpr std::string_view kRecordName = "Link";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("target", self.target);
  }
  bool operator==(const JavaLink&) const = default;
};

// One manifest entry, told apart by its "type" key wherever it stands.
struct JavaFileInfo {
  using File = JavaFile;
  using Directory = JavaDirectory;
  using Link = JavaLink;

  std::variant<File, Directory, Link> entry;
  bool operator==(const JavaFileInfo&) const = default;

  // Its own JSON form: the "type" key may come after the members it governs.
  [[nodiscard]] static json::Result<void> read_json(json::Source& source, JavaFileInfo& out);
};

struct Manifest {
  std::map<std::string, JavaFileInfo> files;  // path under the runtime directory, "/"-separated
  static constexpr std::string_view kRecordName = "Manifest";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("files", self.files);
  }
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
