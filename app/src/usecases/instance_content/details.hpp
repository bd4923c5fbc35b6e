#pragma once
// One online project's details as its platform describes it, and which of the
// instance's mod files belong to it.

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "content/mods/remote/project.hpp"
#include "content/remote/curseforge/records.hpp"
#include "content/remote/modrinth/records.hpp"
#include "content/resolved_mod.hpp"
#include "usecases/instance_content/content.hpp"

namespace usecases::instance_content {

// The details of one project; its pictures are addresses still to load.
struct ProjectDetails {
  std::string title;
  std::string source_url;
  std::string downloads;  // counts as decimal text, "" when the platform gives none
  std::string followers;
  std::string summary;
  std::string body;  // Markdown, or HTML when `body_is_html`
  bool has_followers = false;
  bool body_is_html = false;
  std::optional<std::string> icon_url;
  std::vector<std::string> gallery_urls;
};

// The description as shown: empty when it carries a script or style element.
std::string curseforge_body(std::string_view html);

ProjectDetails details_of(const content::remote::modrinth::Project& project);
ProjectDetails details_of(const content::remote::curseforge::Mod& mod,
                          const content::remote::curseforge::DescriptionReply& description);

// Asks the project's platform (for CurseForge the mod and its description).
// Blocks, at most the services' `times.project_whole` in all; `stop` ends it at once
// (the page left).
std::expected<ProjectDetails, Error> project_details(const Services& services, Platform platform,
                                                     const std::string& project_id,
                                                     std::stop_token stop = {});

// The instance's mods, identified on both platforms, each platform's look-up
// within the services' `identification` time and ending at `stop` (the page
// went). Blocks. `cached_icon`, when given, makes the icon text of a mod whose
// icon the cache holds, and `on_batch` takes the mods as their files are read
// (see `ListModsOptions`).
std::vector<content::ResolvedMod> list_mods(
    const Services& services, const std::string& instance_id, std::stop_token stop,
    std::function<std::string(const std::filesystem::path&)> cached_icon = {},
    std::function<void(std::vector<content::ResolvedMod>)> on_batch = {});
// The records of the instance's mod files that belong to the project, and
// whether one does; its look-up as `list_mods`'. Blocks.
content::mods::remote::ProjectMods installed_files(const Services& services,
                                                   const std::string& instance_id,
                                                   Platform platform, const std::string& project_id,
                                                   std::stop_token stop);

}  // namespace usecases::instance_content
