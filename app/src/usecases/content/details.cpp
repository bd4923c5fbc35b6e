/*
 * Fetches one project's page from Modrinth or CurseForge and reduces either reply to the same
 * ProjectDetails, and lists an instance's mods with online lookups. project_details picks the
 * platform, makes the requests and hands the JSON to one of the two readers. The readers do no
 * network work and tolerate missing or mistyped members, which come out as empty text; only a
 * failed request or a bad id is an error.
 */
#include "usecases/content/details.hpp"

#include <limits>

#include "content/mods/remote/list.hpp"
#include "content/mods/remote/lookup.hpp"

namespace usecases::content {

namespace {

using json = nlohmann::json;

// The contains check must come first, because at() throws on a pointer that leads nowhere. A
// number or null at the place gives empty text as well.
std::string text_at(const json& object, const json::json_pointer& pointer) {
  if (!object.is_object() || !object.contains(pointer)) return {};
  const auto& value = object.at(pointer);
  return value.is_string() ? value.get<std::string>() : std::string();
}

// The key becomes part of a JSON pointer, so a key holding "/" or "~" would be read as pointer
// syntax; use plain names.
std::string text_of(const json& object, const char* key) {
  return text_at(object, json::json_pointer(std::string("/") + key));
}

// Returns a reference so that callers can test the type without checking presence: a missing
// member reads as the shared static null. The reference points into `object`, so do not pass a
// temporary and keep the result.
const json& member(const json& object, const char* key) {
  static const json null;
  if (!object.is_object()) return null;
  auto found = object.find(key);
  return found == object.end() ? null : *found;
}

::content::mods::remote::ListModsOptions lookups(const Services& services) {
  return ::content::mods::remote::online_lookups(services.modrinth(), services.curseforge());
}

}  // namespace

// The unsigned test comes first because is_number_integer is true for unsigned values too, and
// reading a large one as int64 would turn it negative. 9223372036854775807 is still shown, one
// more gives empty text. Fractions, strings and null also give empty text.
std::string count_text(const json& value) {
  if (value.is_number_unsigned()) {
    const auto n = value.get<std::uint64_t>();
    if (n > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return {};
    return std::to_string(n);
  }
  if (value.is_number_integer()) return std::to_string(value.get<std::int64_t>());
  return {};
}

std::string curseforge_body(std::string_view html) {
  // Descriptions that carry scripts or styles are not shown at all.
  if (html.find("<script") != std::string_view::npos ||
      html.find("<style") != std::string_view::npos) {
    return {};
  }
  // Trims whitespace at both ends; text of whitespace alone gives an empty body. For "
  // <p>Hi</p>\n" first is 2 and last is 10, so 9 characters are kept.
  const auto first = html.find_first_not_of(" \t\n\r\f\v");
  if (first == std::string_view::npos) return {};
  const auto last = html.find_last_not_of(" \t\n\r\f\v");
  return std::string(html.substr(first, last - first + 1));
}

ProjectDetails read_modrinth_project(const json& project) {
  ProjectDetails details;
  details.title = text_of(project, "title");
  if (member(project, "icon_url").is_string()) details.icon_url = text_of(project, "icon_url");
  details.source_url = text_of(project, "source_url");
  if (const auto& gallery = member(project, "gallery"); gallery.is_array()) {
    for (const auto& entry : gallery) {
      if (member(entry, "url").is_string()) details.gallery_urls.push_back(text_of(entry, "url"));
    }
  }
  details.downloads = count_text(member(project, "downloads"));
  details.followers = count_text(member(project, "followers"));
  // A count of 0 still counts as having followers here; only a missing or null member does not.
  // The object test guards the calls after it, as at() throws on other types.
  details.has_followers =
      project.is_object() && project.contains("followers") && !project.at("followers").is_null();
  details.summary = text_of(project, "description");
  details.body = text_of(project, "body");
  return details;
}

// The arguments are wrapped differently: `mod` is the record itself, already taken out of its
// reply, while `description` is the whole reply with the HTML under "data".
ProjectDetails read_curseforge_mod(const json& mod, const json& description) {
  ProjectDetails details;
  details.source_url = text_at(mod, json::json_pointer("/links/sourceUrl"));
  details.body = curseforge_body(text_of(description, "data"));
  details.title = text_of(mod, "name");
  if (mod.is_object() && mod.contains(json::json_pointer("/logo/url")) &&
      mod.at(json::json_pointer("/logo/url")).is_string()) {
    details.icon_url = text_at(mod, json::json_pointer("/logo/url"));
  }
  details.downloads = count_text(member(mod, "downloadCount"));
  const auto& thumbs = member(mod, "thumbsUpCount");
  details.followers = count_text(thumbs);
  // Thumbs-up stand in for followers, and unlike on Modrinth a count of 0 is treated as none: 0
  // gives the text "0" with has_followers false, 12 gives "12" with true. The unsigned test covers
  // values too large for int64.
  details.has_followers = (thumbs.is_number_unsigned() && thumbs.get<std::uint64_t>() > 0) ||
                          (thumbs.is_number_integer() && thumbs.get<std::int64_t>() > 0);
  details.summary = text_of(mod, "summary");
  details.body_is_html = true;
  return details;
}

std::expected<ProjectDetails, Error> project_details(const Services& services, Platform platform,
                                                     const std::string& project_id) {
  if (platform == Platform::Modrinth) {
    auto project = modrinth::project(services.modrinth(), project_id);
    if (!project) return std::unexpected(Error{project.error()});
    return read_modrinth_project(*project);
  }
  // CurseForge ids are numbers, so text that is not one is turned away before any request is made.
  const auto id = curseforge_id(project_id);
  if (!id) {
    return std::unexpected(
        Error{Problem{Problem::Reason::NotAProjectId, "not a CurseForge mod id"}});
  }
  const auto settings = services.curseforge();
  auto mod = curseforge::get_mod(settings, *id);
  if (!mod) return std::unexpected(Error{mod.error()});
  // The body comes from a second request, and if that fails the whole call fails, even though the
  // mod itself was read.
  auto description = curseforge::request(
      settings, "GET", {"v1", "mods", std::to_string(*id), "description"}, json{{"markup", true}});
  if (!description) return std::unexpected(Error{description.error()});
  return read_curseforge_mod(member(*mod, "data"), *description);
}

std::vector<::content::ResolvedMod> list_mods(const Services& services,
                                              const std::string& instance_id) {
  return ::content::mods::remote::list_mods(services.instance_dir(instance_id), services.cache_dir,
                                            lookups(services));
}

::content::mods::remote::ProjectMods installed_files(const Services& services,
                                                     const std::string& instance_id,
                                                     Platform platform,
                                                     const std::string& project_id) {
  // Maps between two separate enums; every platform other than CurseForge becomes Modrinth, so a
  // third one would need its own case.
  const auto mod_platform = platform == Platform::CurseForge ? ::content::ModPlatform::CurseForge
                                                             : ::content::ModPlatform::Modrinth;
  return ::content::mods::remote::project_mods(services.instance_dir(instance_id),
                                               services.cache_dir, mod_platform, project_id,
                                               lookups(services));
}

}  // namespace usecases::content
