#pragma once
// The detail panel of one online project: opening it, the task that fetches
// the project from its platform, showing the outcome, and whether the project
// is installed in the instance.

#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "content/resolved_mod.hpp"
#include "ui/common/error_text.hpp"
#include "ui/overlays/content/entry.hpp"
#include "ui/overlays/content/state.hpp"
#include "usecases/instance_content/details.hpp"

namespace ui::overlays::content::detail {

inline constexpr const char* kDetailTarget = "pelmo_launcher::ui::overlays::content::detail";

// The platform's details with their pictures loaded and the source link labelled.
struct ProjectDetail : usecases::instance_content::ProjectDetails {
  std::string source_label;
  std::vector<IconPixels> gallery;
  std::optional<IconPixels> icon;
  bool source_is_github = false;
};

struct DetailOutcome {
  std::string project_id;
  std::variant<ProjectDetail, common::Failure> outcome;
  std::uint64_t generation = 0;
  std::uint8_t platform = kModrinth;
};

struct InstalledState {
  std::string project_id;
  std::vector<::content::ResolvedMod> files;
  bool installed = false;
};

// "owner/repo" of a repository URL on `host`; nothing for any other URL.
std::optional<std::string> source_label(std::string_view url, std::string_view host);
// The host part of a base address ("https://github.com" gives "github.com").
std::string host_of(std::string_view address);
// Marks a source on `host` and labels it: Modrinth's as "owner/repo", the
// others with their address.
void label_source(ProjectDetail& detail, std::string_view host, std::uint8_t platform);

// Fetches and converts; blocks (runs on the blocking pool), the details at
// most the services' `times.project_whole` and the pictures then `times.pictures_whole`;
// `stop` ends it at once.
DetailOutcome fetch_project(const Services& services, const std::string& project_id,
                            std::uint8_t platform, std::uint64_t generation,
                            std::stop_token stop = {});

// Opens the panel on the project; the fetch of the one shown before ends.
void open_project(Overlay& o, std::uint8_t platform, const std::string& project_id);
// The panel is left: its fetch ends.
void leave_project(Overlay& o);
void show_project(Overlay& o, DetailOutcome outcome);
// Asks again for the shown project after its detail failed to load.
void retry_project(Overlay& o);
// The shown project's failure in the current language.
void show_failure(Overlay& o);
void check_installed(Overlay& o);
void show_installed(Overlay& o, InstalledState state);

}  // namespace ui::overlays::content::detail
