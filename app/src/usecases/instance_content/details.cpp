/*
 * Fetches one project's details from its platform and flattens the Modrinth or CurseForge reply
 * into the same record, so the caller need not care which service answered. A request that fails
 * becomes a typed error, while a reply that cannot be read becomes a record with blank fields. The
 * two listing functions resolve the instance's directory first, then run the shared mod look-ups
 * with settings for both platforms and the caller's stop token. Nothing is kept between calls.
 */
#include "usecases/instance_content/details.hpp"

#include <nlohmann/json.hpp>

#include "content/mods/remote/list.hpp"
#include "content/mods/remote/lookup.hpp"

namespace usecases::instance_content {

namespace {

using json = nlohmann::json;
namespace mr = content::remote::modrinth;
namespace cf = content::remote::curseforge;
using content::remote::count_text;
using content::remote::read_reply;

// Takes both platforms' settings at once, since a mod file may belong to either; the time limit
// and the stop token travel with them.
content::mods::remote::ListModsOptions lookups(const Services& services, std::stop_token stop) {
  return content::mods::remote::online_lookups(
      services.modrinth(), services.curseforge(),
      {std::move(stop), services.times.identification_whole});
}

}  // namespace

// The tag openings are searched without a closing bracket, so a tag with attributes matches too.
// One match drops the whole text, not just the element.
std::string curseforge_body(std::string_view html) {
  // Descriptions that carry scripts or styles are not shown at all.
  if (html.find("<script") != std::string_view::npos ||
      html.find("<style") != std::string_view::npos) {
    return {};
  }
  const auto first = html.find_first_not_of(" \t\n\r\f\v");
  // Blank text has to leave here, because substr would throw with npos as its start. Both ends are
  // inclusive, hence the + 1 below: two spaces, "abc" and a newline give first 2, last 4 and a
  // length of 3.
  if (first == std::string_view::npos) return {};
  const auto last = html.find_last_not_of(" \t\n\r\f\v");
  return std::string(html.substr(first, last - first + 1));
}

ProjectDetails details_of(const mr::Project& project) {
  ProjectDetails details;
  details.title = project.title.value_or("");
  details.icon_url = project.icon_url;
  details.source_url = project.source_url.value_or("");
  for (const auto& item : project.gallery) {
    if (item.url) details.gallery_urls.push_back(*item.url);
  }
  details.downloads = count_text(project.downloads);
  details.followers = count_text(project.followers);
  // True even for a given count of zero, whereas the CurseForge overload wants more than zero.
  details.has_followers = project.followers.given;
  details.summary = project.description.value_or("");
  details.body = project.body.value_or("");
  return details;
}

ProjectDetails details_of(const cf::Mod& mod, const cf::DescriptionReply& description) {
  ProjectDetails details;
  if (mod.links) details.source_url = mod.links->source_url.value_or("");
  details.body = curseforge_body(description.data.value_or(""));
  details.title = mod.name.value_or("");
  if (mod.logo) details.icon_url = mod.logo->url;
  details.downloads = count_text(mod.download_count);
  details.followers = count_text(mod.thumbs_up_count);
  details.has_followers = mod.thumbs_up_count.value.value_or(0) > 0;
  details.summary = mod.summary.value_or("");
  details.body_is_html = true;
  return details;
}

std::expected<ProjectDetails, Error> project_details(const Services& services, Platform platform,
                                                     const std::string& project_id,
                                                     std::stop_token stop) {
  // One limit shared by both CurseForge requests, so together they stay within project_whole
  // instead of getting it twice.
  const auto wait = shared::Wait::within(services.times.project_whole, std::move(stop));
  if (platform == Platform::Modrinth) {
    auto project = modrinth::project(services.modrinth(), project_id, wait);
    if (!project) return std::unexpected(Error{project.error()});
    return details_of(read_reply<mr::Project>(*project).value_or(mr::Project{}));
  }
  const auto id = curseforge_id(project_id);
  // Checked before any request, so text such as "12a" never reaches the network.
  if (!id) {
    return std::unexpected(
        Error{Problem{Problem::Reason::NotAProjectId, "not a CurseForge mod id"}});
  }
  const auto settings = services.curseforge();
  auto mod = curseforge::get_mod(settings, *id, wait);
  if (!mod) return std::unexpected(Error{mod.error()});
  auto description =
      curseforge::request(settings, "GET", {"v1", "mods", std::to_string(*id), "description"},
                          json{{"markup", true}}, wait);
  // The mod fetched above is given up when its description fails: the caller gets both or an
  // error.
  if (!description) return std::unexpected(Error{description.error()});
  const auto reply = read_reply<cf::ModReply>(*mod);
  // An unreadable mod or description is replaced by an empty record, which leaves its fields blank
  // but keeps what the other reply gave.
  return details_of(
      reply && reply->data ? *reply->data : cf::Mod{},
      read_reply<cf::DescriptionReply>(*description).value_or(cf::DescriptionReply{}));
}

std::vector<content::ResolvedMod> list_mods(
    const Services& services, const std::string& instance_id, std::stop_token stop,
    std::function<std::string(const std::filesystem::path&)> cached_icon,
    std::function<void(std::vector<content::ResolvedMod>)> on_batch) {
  const auto dir = services.instance_dir(instance_id);
  // A bad instance id looks to the caller like an instance without mods, and on_batch is not
  // called.
  if (!dir) return {};
  auto options = lookups(services, std::move(stop));
  options.cached_icon = std::move(cached_icon);
  options.on_batch = std::move(on_batch);
  return content::mods::remote::list_mods(*dir, services.cache_dir, options);
}

content::mods::remote::ProjectMods installed_files(const Services& services,
                                                   const std::string& instance_id,
                                                   Platform platform, const std::string& project_id,
                                                   std::stop_token stop) {
  const auto dir = services.instance_dir(instance_id);
  if (!dir) return {};
  const auto mod_platform = platform == Platform::CurseForge ? content::ModPlatform::CurseForge
                                                             : content::ModPlatform::Modrinth;
  // Uses the same look-ups as list_mods, but without the icon and batch callbacks.
  return content::mods::remote::project_mods(*dir, services.cache_dir, mod_platform, project_id,
                                             lookups(services, std::move(stop)));
}

}  // namespace usecases::instance_content
