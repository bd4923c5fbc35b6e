#pragma once
// The game vendor's version document and its parts, with the strict reader and
// the fixed-order pretty writer. Library entries and argument entries stay
// untyped JSON; the rules and the library resolution interpret them.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "records/json_stream.hpp"

namespace version {

namespace json = records::json;
using json::Value;

struct Arguments {
  std::optional<std::vector<Value>> game;
  std::optional<std::vector<Value>> jvm;
  static constexpr std::string_view kRecordName = "Arguments";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("game", self.game);
    visit("jvm", self.jvm);
  }
  bool operator==(const Arguments&) const = default;
};

struct AssetIndex {
  std::uint64_t size = 0;
  std::string url;
  std::string id;
  std::uint64_t total_size = 0;
  // The index's SHA-1 when the object form names one. It proves the index
  // before its objects are trusted; the array form and the writer keep the
  // four members above.
  std::optional<std::string> sha1;
  static constexpr std::string_view kRecordName = "AssetIndex";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("size", self.size);
    visit("url", self.url);
    visit("id", self.id);
    visit("totalSize", self.total_size);
  }
  bool operator==(const AssetIndex&) const = default;

  [[nodiscard]] static json::Result<void> read_json(json::Source& source, AssetIndex& out);
};

struct Download {
  std::string sha1;
  std::uint64_t size = 0;
  std::string url;
  static constexpr std::string_view kRecordName = "Download";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("sha1", self.sha1);
    visit("size", self.size);
    visit("url", self.url);
  }
  bool operator==(const Download&) const = default;
};

struct LoggingFileDownload {
  std::string id;
  std::string sha1;
  std::uint64_t size = 0;
  std::string url;
  static constexpr std::string_view kRecordName = "LoggingFileDownload";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("id", self.id);
    visit("sha1", self.sha1);
    visit("size", self.size);
    visit("url", self.url);
  }
  bool operator==(const LoggingFileDownload&) const = default;
};

struct Logging {
  LoggingFileDownload file;
  std::string argument;
  std::string type;
  static constexpr std::string_view kRecordName = "Logging";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("file", self.file);
    visit("argument", self.argument);
    visit("type", self.type);
  }
  bool operator==(const Logging&) const = default;
};

struct JavaVersion {
  std::string component;
  std::int32_t major_version = 0;
  static constexpr std::string_view kRecordName = "JavaVersion";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("component", self.component);
    visit("majorVersion", self.major_version);
  }
  bool operator==(const JavaVersion&) const = default;
};

// The Java runtime a document without `javaVersion` stands for.
JavaVersion default_java_version();

// One library download: its place in the maven layout and where to fetch it.
struct LibraryDownloadInfo {
  std::optional<std::string> sha1;
  std::optional<std::uint64_t> size;
  std::string url;
  std::string path;
  static constexpr std::string_view kRecordName = "LibraryDownloadInfo";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("sha1", self.sha1);
    visit("size", self.size);
    visit("url", self.url);
    visit("path", self.path);
  }
  bool operator==(const LibraryDownloadInfo&) const = default;

  [[nodiscard]] static json::Result<LibraryDownloadInfo> deserialize(const Value& value);
};

struct Version {
  std::string id;
  std::optional<std::string> time;
  std::optional<std::string> type;
  std::optional<std::string> release_time;
  std::optional<std::string> inherits_from;
  std::optional<std::int32_t> minimum_launcher_version;
  std::optional<std::string> minecraft_arguments;
  std::optional<Arguments> arguments;
  std::optional<std::string> main_class;
  std::optional<std::vector<Value>> libraries;
  std::optional<std::string> jar;
  std::optional<AssetIndex> asset_index;
  std::optional<std::string> assets;
  std::optional<std::map<std::string, Download>> downloads;
  std::optional<std::string> client;
  std::optional<std::string> server;
  std::optional<std::map<std::string, Logging>> logging;
  std::optional<JavaVersion> java_version;
  std::optional<std::string> client_version;
  static constexpr std::string_view kRecordName = "Version";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("id", self.id);
    visit("time", self.time);
    visit("type", self.type);
    visit("releaseTime", self.release_time);
    visit("inheritsFrom", self.inherits_from);
    visit("minimumLauncherVersion", self.minimum_launcher_version);
    visit("minecraftArguments", self.minecraft_arguments);
    visit("arguments", self.arguments);
    visit("mainClass", self.main_class);
    visit("libraries", self.libraries);
    visit("jar", self.jar);
    visit("assetIndex", self.asset_index);
    visit("assets", self.assets);
    visit("downloads", self.downloads);
    visit("client", self.client);
    visit("server", self.server);
    visit("logging", self.logging);
    visit("javaVersion", self.java_version);
    visit("clientVersion", self.client_version);
  }
  bool operator==(const Version&) const = default;

  // One complete JSON text; only white space may follow the document.
  [[nodiscard]] static json::Result<Version> deserialize(std::string_view text);
  // All 19 keys in their fixed order, absent ones as null, two-space indent.
  std::string to_pretty_json() const;
};

// A version id names exactly one directory level: not empty, not "." or "..",
// no path separator (nor a NUL byte).
bool is_valid_version_id(std::string_view id);

// `<versions_dir>/<id>/<id>.json`; composes only.
std::filesystem::path version_json_path(const std::filesystem::path& versions_dir,
                                        std::string_view id);

}  // namespace version
