#pragma once
// The Fabric and Quilt metadata services' lists of loader versions for one
// game version.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "version/json_reader.hpp"

namespace version {

inline constexpr std::string_view kFabricLoaderPath = "/v2/versions/loader/";
inline constexpr std::string_view kQuiltLoaderPath = "/v3/versions/loader/";

struct FabricArtifactVersion {
  std::optional<std::string> game_version;
  std::optional<std::string> separator;
  std::optional<std::uint64_t> build;
  std::string maven;
  std::string version;
  bool stable = false;
  bool operator==(const FabricArtifactVersion&) const = default;
};

struct LauncherMetaLibrariesItems {
  std::optional<std::string> name;
  std::optional<std::string> url;
  bool operator==(const LauncherMetaLibrariesItems&) const = default;
};

struct LauncherMetaLibraries {
  std::vector<LauncherMetaLibrariesItems> client;
  std::vector<LauncherMetaLibrariesItems> common;
  std::vector<LauncherMetaLibrariesItems> server;
  bool operator==(const LauncherMetaLibraries&) const = default;
};

struct LauncherMeta {
  std::uint64_t version = 0;
  LauncherMetaLibraries libraries;
  json::Value main_class;  // a text or an object, as the service writes it
  bool operator==(const LauncherMeta&) const = default;
};

struct FabricLoaderArtifact {
  FabricArtifactVersion loader;
  FabricArtifactVersion intermediary;
  LauncherMeta launcher_meta;
  bool operator==(const FabricLoaderArtifact&) const = default;
};

struct QuiltArtifactVersion {
  std::string separator;
  std::uint32_t build = 0;
  std::string maven;
  std::string version;
  bool operator==(const QuiltArtifactVersion&) const = default;
};

// The hashed and the intermediary mappings carry the same two fields.
struct QuiltVersionHashed {
  std::string maven;
  std::string version;
  bool operator==(const QuiltVersionHashed&) const = default;
};
using QuiltVersionIntermediary = QuiltVersionHashed;

struct QuiltLibrary {
  std::string name;
  std::string url;
  bool operator==(const QuiltLibrary&) const = default;
};

struct QuiltLibraries {
  std::vector<QuiltLibrary> client;
  std::vector<QuiltLibrary> common;
  std::vector<QuiltLibrary> server;
  bool operator==(const QuiltLibraries&) const = default;
};

struct QuiltMainClass {
  std::optional<std::string> client;
  std::optional<std::string> server;
  std::optional<std::string> server_launcher;
  bool operator==(const QuiltMainClass&) const = default;
};

struct QuiltLauncherMeta {
  std::uint32_t version = 0;
  QuiltLibraries libraries;
  QuiltMainClass main_class;
  bool operator==(const QuiltLauncherMeta&) const = default;
};

struct QuiltVersion {
  QuiltArtifactVersion loader;
  std::optional<QuiltVersionHashed> hashed;
  std::optional<QuiltVersionIntermediary> intermediary;
  QuiltLauncherMeta launcher_meta;
  bool operator==(const QuiltVersion&) const = default;
};

// One unreadable entry makes the whole list unreadable.
[[nodiscard]] json::Result<std::vector<FabricLoaderArtifact>> parse_fabric_loader_list(
    std::string_view text);
json::Result<std::vector<QuiltVersion>> parse_quilt_loader_list(std::string_view text);

}  // namespace version
