#pragma once
// The create-instance dialog's pure rules: release dates of the version list,
// the category filter, the record a creation writes, the form's enable and
// text rules, the loader badge's colour and the wiki link of a version.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "instance/config.hpp"
#include "version/manifest.hpp"

namespace ui::overlays::dialogs::create_instance {

struct ReleaseDate {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const ReleaseDate&) const = default;
};

// The calendar date of an RFC 3339 timestamp in its own offset
// ("2024-03-13T23:30:00-05:00" is the 13th); all 0 when it does not parse.
ReleaseDate read_release_date(std::string_view text);

// One entry of the version list.
struct VersionEntry {
  std::string id;
  std::string type;
  ReleaseDate date;
  bool operator==(const VersionEntry&) const = default;
};

std::vector<VersionEntry> version_entries(const version::VersionManifest& manifest);

// "releases" keeps "release", "snapshot" keeps "snapshot", "old" keeps every
// type containing "old"; any other category shows the releases.
bool in_category(std::string_view type, std::string_view category);
std::vector<VersionEntry> filter_category(const std::vector<VersionEntry>& all,
                                          std::string_view category);

// What the form hands to a creation.
struct CreateRequest {
  std::string name;  // the typed name, or the proposed one when that is empty
  std::string game_version;
  std::string loader;  // "None", "Fabric", "Quilt", "Forge", "Neoforge"
  std::string loader_version;
  std::string image_path;
  bool use_as_launcher_background = false;
};

instance::InstanceConfig instance_config(const CreateRequest& request);

// Create is possible once a version is chosen, with a loader version unless
// the loader is "None", and while no creation runs.
bool can_create(bool creating, std::string_view game_version, std::string_view loader,
                std::string_view loader_version);

// The loader-version row's description; `selected` is the translated
// "Selected %1" template.
std::string loader_row_text(std::string_view game_version, std::string_view loader,
                            std::string_view loader_version, std::string_view no_version,
                            std::string_view no_loader_version, std::string_view selected);

// The palette role that fills the loader badge, by the lower-cased loader.
std::string_view badge_role(std::string_view loader);

// The wiki page of a game version; the id is one path segment.
std::string wiki_url(std::string_view english_host, std::string_view chinese_host, bool chinese,
                     std::string_view version_id);

std::string percent_encode_segment(std::string_view text);

}  // namespace ui::overlays::dialogs::create_instance
