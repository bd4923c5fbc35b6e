#pragma once
// Completeness checks before a launch: every asset object and library the
// version needs is present and intact, and the vendor Java runtime is
// installed when preferred. A step that succeeded leaves a marker file in the
// instance directory and is skipped while the marker is younger than ten days.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <optional>
#include <stop_token>
#include <string_view>

#include "download/progress.hpp"
#include "download/settings.hpp"
#include "instance/instances.hpp"
#include "launch/error.hpp"
#include "shared/service_times.hpp"
#include "storage/paths.hpp"
#include "version/resolved.hpp"

namespace launch::complete {

inline constexpr std::string_view kAssetsMarker = ".pelmo-assets-ok";
inline constexpr std::string_view kLibrariesMarker = ".pelmo-libraries-ok";
inline constexpr std::string_view kJavaMarker = ".java-runtime-ok";

// A marker counts this many seconds after it was written, and no longer.
inline constexpr std::uint64_t kMarkerLifetime = 864000;

// The marker holds a time stamp (decimal digits, an optional leading "+",
// nothing else) at most kMarkerLifetime seconds old and not in the future.
// Anything else is not fresh; it is never an error.
bool marker_is_fresh(const std::filesystem::path& path);
bool marker_is_fresh(const std::filesystem::path& path, std::uint64_t now);

// Writes the current time; a failed write is ignored (the next launch checks again).
void write_marker(const std::filesystem::path& path);

// The version the instance launches under, read and folded with its ancestors.
[[nodiscard]] std::expected<version::ResolvedVersion, Error> load_launch_version(
    const instance::Instance& instance, const storage::GameDirs& dirs,
    const shared::Endpoints& endpoints);

// What the checks read and where they fetch from.
struct CompleteInputs {
  storage::GameDirs dirs;
  std::filesystem::path instance_dir;   // where the markers lie
  download::DownloadSettings download;  // each download run gets a copy
  bool prefer_mojang_java = false;
  std::filesystem::path temp_dir;  // for the Java runtime installer
  std::stop_token stop;
  shared::ServiceTimes times = shared::kServiceTimes;  // of the asset index's request
};

// Assets, then libraries, then (when preferred and the instance names no Java
// of its own) the vendor Java runtime, whose failure is only logged. Every
// download reports into `progress`. `version` is the instance's launch version
// as load_launch_version gave it.
[[nodiscard]] std::expected<void, Error> complete_game_files(
    const download::Progress& progress, const instance::Instance& instance,
    const version::ResolvedVersion& version, const CompleteInputs& inputs);

[[nodiscard]] std::expected<void, Error> complete_assets(const download::Progress& progress,
                                                         const version::ResolvedVersion& version,
                                                         const CompleteInputs& inputs);
[[nodiscard]] std::expected<void, Error> complete_libraries(const download::Progress& progress,
                                                            const version::ResolvedVersion& version,
                                                            const CompleteInputs& inputs);
[[nodiscard]] std::expected<void, Error> ensure_mojang_java(const download::Progress& progress,
                                                            const instance::Instance& instance,
                                                            const version::ResolvedVersion& version,
                                                            const CompleteInputs& inputs);

}  // namespace launch::complete
