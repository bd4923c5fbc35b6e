#pragma once
// A version folded with its `inheritsFrom` ancestors into what a launch needs.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "version/document.hpp"
#include "version/error.hpp"
#include "version/libraries.hpp"

namespace version {

struct ResolvedVersion {
  std::string id;
  std::vector<std::string> game_arguments;
  std::vector<std::string> jvm_arguments;
  std::vector<ResolvedLibrary> libraries;
  JavaVersion java_version = default_java_version();
  std::vector<std::string> ancestors;                 // parent first
  std::vector<std::filesystem::path> ancestor_paths;  // same order as `ancestors`
  std::optional<std::string> main_class;
  std::optional<AssetIndex> asset_index;
  std::optional<std::string> assets;
  std::optional<std::string> time;  // the newest document's `time`, else its `releaseTime`
  std::optional<std::string> version_type;
  std::map<std::string, Download> downloads;
  std::map<std::string, Logging> logging;
  std::int32_t minimum_launcher_version = 0;
};

// The whole file as text; failures are the Io kind with the path.
[[nodiscard]] std::expected<std::string, Error> read_text_file(const std::filesystem::path& path);

// Reads and parses a version document file (Io or Json kind on failure).
[[nodiscard]] std::expected<Version, Error> read_version_file(const std::filesystem::path& path);

// Applies one document to the version under construction (root ancestor
// first, the requested version last). The document's libraries go before
// those merged so far, and of libraries with the same key only the first
// stays. Fails only when the document's libraries do not resolve.
[[nodiscard]] std::expected<void, Error> merge_document(ResolvedVersion& resolved, Version document,
                                                        const std::vector<std::string>& features,
                                                        const Context& context = {});

// Follows the `inheritsFrom` chain through `<versions_dir>/<id>/<id>.json`,
// merges it and checks that the result can be launched.
[[nodiscard]] std::expected<ResolvedVersion, Error> load_version(
    const Version& version, const std::filesystem::path& versions_dir,
    const std::vector<std::string>& features, const Context& context = {});

}  // namespace version
