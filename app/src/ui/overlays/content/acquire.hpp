#pragma once
// Installing an online project into the selected instance: choosing the one
// file that suits the instance, downloading it with its digest checked into
// the right directory, and reporting progress and the outcome to the UI.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "download/item.hpp"
#include "download/progress.hpp"
#include "instance/config.hpp"
#include "ui/overlays/content/services.hpp"
#include "ui/overlays/content/state.hpp"

namespace ui::overlays::content::acquire {

struct InstanceFilters {
  std::optional<std::string> game_version;
  std::optional<std::string> loader_id;  // "fabric", "quilt", "forge", "neoforge"
};
InstanceFilters filters_of(const std::optional<instance::InstanceRuntime>& runtime);

std::filesystem::path target_dir(const Services& services, const std::string& instance_id,
                                 std::uint8_t content_kind);

// A name from a platform is written only when it is one plain path component.
bool is_plain_file_name(std::string_view name);

// The download item of the project's file that suits the filters; blocks.
std::expected<download::DownloadItem, common::Failure> choose_file(
    const Services& services, const DetailTarget& detail, const InstanceFilters& filters,
    const std::filesystem::path& dir);

using ProgressReport = std::function<void(const download::ProgressSnapshot&)>;
// The whole task after the instance is known: choose, create the directory,
// download with a report every 100 ms when the numbers changed. Gives the
// path of the file it wrote.
std::expected<std::filesystem::path, common::Failure> install_content(
    const Services& services, const DetailTarget& detail, const std::string& instance_id,
    const ProgressReport& report);

// ContentOverlayBridge.install_project.
void install_project();
// The last install's failure in the current language; none once another starts.
void show_install_failure();
// Shows the detail panel's failed Remove, or that there is none.
void show_remove_failure();

}  // namespace ui::overlays::content::acquire
