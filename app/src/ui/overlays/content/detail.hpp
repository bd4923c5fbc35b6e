#pragma once
// The detail panel of one online project: opening it, the task that fetches
// the project from its platform, showing the outcome, and whether the project
// is installed in the instance.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "content/resolved_mod.hpp"
#include "ui/common/error_text.hpp"
#include "ui/overlays/content/entry.hpp"
#include "ui/overlays/content/services.hpp"

namespace ui::overlays::content::detail {

inline constexpr const char* kDetailTarget = "pelmo_launcher::ui::overlays::content::detail";

struct ProjectDetail {
  std::string title;
  std::string source_url;
  std::string source_label;
  std::string downloads;
  std::string followers;
  std::string summary;
  std::string body;
  std::vector<IconPixels> gallery;
  std::optional<IconPixels> icon;
  bool source_is_github = false;
  bool has_followers = false;
  bool body_is_html = false;
  // Where the pictures come from; read by the loader, not shown.
  std::optional<std::string> icon_url;
  std::vector<std::string> gallery_urls;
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

// The decimal form of an integer that fits 64 signed bits; "" for anything else.
std::string count_text(const nlohmann::json& value);
// "owner/repo" of a repository URL on `host`; nothing for any other URL.
std::optional<std::string> source_label(std::string_view url, std::string_view host);
// The host part of a base address ("https://github.com" gives "github.com").
std::string host_of(std::string_view address);
using usecases::content::curseforge_id;
// The description as shown: empty when it carries a script or style element.
std::string curseforge_body(std::string_view html);

// The replies turned into a detail (pictures not loaded yet).
ProjectDetail read_modrinth_project(const nlohmann::json& project, std::string_view host);
ProjectDetail read_curseforge_mod(const nlohmann::json& mod, const nlohmann::json& description,
                                  std::string_view host);

// Fetches and converts; blocks (runs on the blocking pool).
DetailOutcome fetch_project(const Services& services, const std::string& project_id,
                            std::uint8_t platform, std::uint64_t generation);

void open_project(std::uint8_t platform, const std::string& project_id);
void show_project(DetailOutcome outcome);
// Asks again for the shown project after its detail failed to load.
void retry_project();
// The shown project's failure in the current language.
void show_failure();
void check_installed();
void show_installed(InstalledState state);

}  // namespace ui::overlays::content::detail
