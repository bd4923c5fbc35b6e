/*
 * Turns one typed question into the request its platform understands, sends it, and reads the
 * reply into a page of projects that looks the same for both platforms. The reply travels as a
 * variant, and the alternative it holds decides how it is read later. An unreadable body becomes
 * an empty reply on the way, and the missing result list is what then turns it into an error.
 * Translated summaries and the release list for the version filter are separate requests, each
 * split into a part that fetches and a part that only converts data. No state is shared between
 * calls.
 */
#include "usecases/instance_content/search.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "content/remote/translation.hpp"
#include "curseforge/client.hpp"
#include "install/metadata.hpp"
#include "shared/url.hpp"
#include "shared/utf8.hpp"

namespace usecases::instance_content {

namespace {

using nlohmann::json;
namespace mr = content::remote::modrinth;
namespace cf = content::remote::curseforge;

// Pages count from 1, and page 0 is treated as page 1 so that the unsigned subtraction cannot
// wrap. With 20 to a page, page 3 starts at offset 40.
std::uint64_t offset_of(std::uint64_t page) {
  return (std::max<std::uint64_t>(page, 1) - 1) * kPageSize;
}

// A reply that holds no result list: the service's own error object, or
// something else that is not a search reply.
template <class Reply>
std::optional<Problem> unreadable(const Reply& reply, bool listed, std::string_view list) {
  // A list that is present but empty is a good reply: a search that found nothing is no error.
  if (listed) return std::nullopt;
  // The first text given wins, in this order, so a reply with both a description and an error
  // reports the description.
  for (const auto* said : {&reply.description, &reply.error, &reply.message}) {
    if (*said) return Problem{Problem::Reason::ServiceError, **said};
  }
  return Problem{Problem::Reason::BadReply, "The reply has no \"" + std::string(list) + "\" list"};
}

}  // namespace

std::string_view modrinth_project_type(Kind kind) {
  switch (kind) {
    case Kind::ResourcePacks:
      return "resourcepack";
    case Kind::Modpacks:
      return "modpack";
    // Mods leaves the switch for the return below it, which also gives a value outside the enum a
    // defined result. The switch has no default, so compilers can warn when a new kind is not
    // handled.
    case Kind::Mods:
      break;
  }
  return "mod";
}

std::uint32_t curseforge_class_id(Kind kind) {
  switch (kind) {
    case Kind::ResourcePacks:
      return 12;
    case Kind::Modpacks:
      return 4471;
    case Kind::Mods:
      break;
  }
  return 6;
}

// Names must match exactly, in lower case; an unknown one gives nullopt, so the caller can leave
// it out instead of sending a wrong number.
std::optional<int> curseforge_loader_type(std::string_view loader) {
  if (loader == "forge") return 1;
  if (loader == "fabric") return 4;
  if (loader == "quilt") return 5;
  if (loader == "neoforge") return 6;
  return std::nullopt;
}

std::vector<int> curseforge_loader_types(const std::vector<std::string>& loaders) {
  std::vector<int> out;
  for (const auto& loader : loaders) {
    // The cap counts numbers found, not names read, so an unknown name uses up no place. Repeated
    // names are kept. curseforge_query differs: it looks at the first five names only.
    if (out.size() == 5) break;
    if (auto number = curseforge_loader_type(loader)) out.push_back(*number);
  }
  return out;
}

modrinth::SearchParams modrinth_params(const SearchInput& input) {
  modrinth::SearchParams params;
  const auto query = shared::utf8::trim(input.query);
  if (!query.empty()) params.query = std::string(query);
  // Modrinth joins the inner lists with "and" and the entries within one list with "or". Kind
  // mods, loaders fabric and quilt and version 1.20.1 give
  // [["project_type:mod"],["categories:fabric","categories:quilt"],["versions:1.20.1"]].
  json facets = json::array();
  if (!input.every_kind) {
    facets.push_back({"project_type:" + std::string(modrinth_project_type(input.kind))});
  }
  auto group = [&](const std::vector<std::string>& values, std::string_view prefix) {
    json list = json::array();
    for (const auto& value : values) list.push_back(std::string(prefix) + value);
    facets.push_back(std::move(list));
  };
  // Modrinth files loaders under categories, hence the shared prefix. They stay a group of their
  // own, so a project must match a loader and a category, not just one of the two. Resource packs
  // have no loader, and filtering by one would hide them.
  if (input.kind != Kind::ResourcePacks && !input.loaders.empty()) {
    group(input.loaders, "categories:");
  }
  if (!input.versions.empty()) group(input.versions, "versions:");
  if (!input.categories.empty()) group(input.categories, "categories:");
  // The replace handler matters because dump throws on invalid UTF-8 by default, and the filter
  // values are arbitrary text.
  if (!facets.empty()) params.facets = facets.dump(-1, ' ', false, json::error_handler_t::replace);
  params.offset = offset_of(input.page);
  params.limit = kPageSize;
  return params;
}

// The list filters are sent as JSON text inside a string, not as nested arrays: versions 1.20 and
// 1.21 become the string ["1.20","1.21"].
json curseforge_query(const SearchInput& input) {
  json query = json::object();
  query["gameId"] = curseforge::kMinecraftGameId;
  if (!input.every_kind) query["classId"] = curseforge_class_id(input.kind);
  query["index"] = offset_of(input.page);
  query["pageSize"] = kPageSize;
  const auto text = shared::utf8::trim(input.query);
  if (!text.empty()) query["searchFilter"] = std::string(text);
  if (!input.versions.empty()) {
    json versions = json::array();
    // Only the first four versions are sent; later ones are dropped without an error.
    for (std::size_t i = 0; i < input.versions.size() && i < 4; ++i) {
      versions.push_back(input.versions[i]);
    }
    query["gameVersions"] = versions.dump(-1, ' ', false, json::error_handler_t::replace);
  }
  if (input.kind != Kind::ResourcePacks && !input.loaders.empty()) {
    // The first five selected loaders, each mapped; unknown ids drop out.
    json numbers = json::array();
    for (std::size_t i = 0; i < input.loaders.size() && i < 5; ++i) {
      if (auto number = curseforge_loader_type(input.loaders[i])) numbers.push_back(*number);
    }
    // Only numbers are in the list, so this dump needs no handler for invalid UTF-8.
    query["modLoaderTypes"] = numbers.dump();
  }
  if (!input.categories.empty()) {
    json ids = json::array();
    for (const auto& category : input.categories) {
      std::uint64_t id = 0;
      const auto* end = category.data() + category.size();
      auto [ptr, ec] = std::from_chars(category.data(), end, id);
      // The whole text must be one unsigned number: "12a" stops before the end, "-5" does not
      // parse, and both are left out.
      if (!category.empty() && ec == std::errc() && ptr == end) ids.push_back(id);
    }
    query["categoryIds"] = ids.dump();
  }
  return query;
}

std::optional<FoundProject> found_project(const mr::SearchHit& hit, Kind kind,
                                          std::string_view website) {
  // Without an id the project could not be opened or installed later, so the hit is dropped
  // instead of shown.
  if (!hit.project_id || hit.project_id->empty()) return std::nullopt;
  FoundProject found;
  found.id = *hit.project_id;
  // The hit's own type comes first, because a search over every kind mixes types and `kind` would
  // then give a wrong link.
  const std::string project_type =
      hit.project_type.value_or(std::string(modrinth_project_type(kind)));
  std::string base(website);
  while (!base.empty() && base.back() == '/') base.pop_back();
  // Trailing slashes were removed from the site above, so the path has single slashes. Type and
  // slug are encoded since they come from the reply.
  found.link = base + "/" + shared::encode_segment(project_type) + "/" +
               shared::encode_segment(hit.slug.value_or(""));
  found.title = hit.title.value_or("");
  found.authors = {hit.author.value_or("")};
  found.summary = hit.description.value_or("");
  if (kind != Kind::ResourcePacks) {
    // Looping over the fixed names, not the hit's categories, gives the same order for every
    // project and skips categories that are no loader.
    for (std::string_view loader : {"fabric", "forge", "quilt", "neoforge"}) {
      if (std::ranges::find(hit.categories, loader) != hit.categories.end()) {
        found.loaders.emplace_back(loader);
      }
    }
  }
  found.icon_url = hit.icon_url;
  return found;
}

std::optional<FoundProject> found_project(const cf::Mod& mod) {
  // The id is signed in the reply, so a negative one is refused here before it becomes text.
  if (!mod.id || *mod.id < 0) return std::nullopt;
  FoundProject found;
  found.id = std::to_string(*mod.id);
  if (mod.links && mod.links->website_url) found.link = *mod.links->website_url;
  found.title = mod.name.value_or("");
  for (const auto& author : mod.authors) {
    if (author && author->name) found.authors.push_back(*author->name);
  }
  found.summary = mod.summary.value_or("");
  // Only the front entry is read, and it may itself be null, so both checks are needed before the
  // access.
  if (!mod.latest_files_indexes.empty() && mod.latest_files_indexes.front()) {
    found.game_version = mod.latest_files_indexes.front()->game_version;
  }
  if (mod.logo) found.icon_url = mod.logo->url;
  return found;
}

SearchPage search_page(const mr::SearchReply& reply, Kind kind, std::string_view website) {
  SearchPage out;
  // The service's total is kept as it is, even when hits are passed over below, so a page can hold
  // fewer projects than the total suggests.
  out.total = reply.total_hits.value_or(0);
  if (!reply.hits) return out;
  for (const auto& hit : *reply.hits) {
    if (!hit) continue;
    if (auto found = found_project(*hit, kind, website)) out.projects.push_back(std::move(*found));
  }
  return out;
}

SearchPage search_page(const cf::SearchReply& reply) {
  SearchPage out;
  if (reply.pagination) out.total = reply.pagination->total_count.value_or(0);
  if (!reply.data) return out;
  for (const auto& mod : *reply.data) {
    if (!mod) continue;
    if (auto found = found_project(*mod)) out.projects.push_back(std::move(*found));
  }
  return out;
}

std::expected<SearchReply, Error> search_reply(const Services& services, const SearchInput& input,
                                               std::stop_token stop) {
  const auto wait = shared::Wait::within(services.times.search_whole, std::move(stop));
  if (input.platform == Platform::CurseForge) {
    auto body = curseforge::get_v1(services.curseforge(), curseforge_query(input), wait);
    if (!body) return std::unexpected(Error{body.error()});
    // An unreadable body is not an error yet: the empty reply has no list, and search reports that
    // as a BadReply.
    return content::remote::read_reply<cf::SearchReply>(*body).value_or(cf::SearchReply{});
  }
  auto body = modrinth::search(services.modrinth(), modrinth_params(input), wait);
  if (!body) return std::unexpected(Error{body.error()});
  return content::remote::read_reply<mr::SearchReply>(*body).value_or(mr::SearchReply{});
}

std::expected<SearchPage, Error> search(const Services& services, const SearchInput& input,
                                        std::stop_token stop) {
  auto reply = search_reply(services, input, std::move(stop));
  if (!reply) return std::unexpected(reply.error());
  if (const auto* found = std::get_if<cf::SearchReply>(&*reply)) {
    // Must run before search_page, which would turn a missing list into an empty page and hide the
    // service's error.
    if (auto failed = unreadable(*found, found->data.has_value(), "data")) {
      return std::unexpected(Error{std::move(*failed)});
    }
    return search_page(*found);
  }
  const auto& found = std::get<mr::SearchReply>(*reply);
  if (auto failed = unreadable(found, found.hits.has_value(), "hits")) {
    return std::unexpected(Error{std::move(*failed)});
  }
  return search_page(found, input.kind, services.endpoints.modrinth_web);
}

std::expected<std::vector<std::pair<std::string, std::string>>, Error> translations(
    const Services& services, Platform platform, const std::vector<std::string>& ids) {
  // Starts as a null JSON value; each branch either assigns the reply or returns, so it holds a
  // value when read at the end.
  std::expected<json, Error> reply;
  if (platform == Platform::CurseForge) {
    json numbers = json::array();
    for (const auto& id : ids) {
      std::uint64_t number = 0;
      const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
      if (ec == std::errc() && end == id.data() + id.size()) numbers.push_back(number);
    }
    // Addressed to the mirror directly instead of through services.curseforge(), whose settings
    // are made with the API key meant for the official API only.
    auto sent =
        curseforge::send_json(*services.http, services.endpoints.mcim_mirror, "POST",
                              {"translate", "curseforge"}, json{{"modids", numbers}}, std::nullopt,
                              shared::Wait::within(services.times.lookup_request));
    if (!sent) return std::unexpected(Error{sent.error()});
    reply = std::move(*sent);
  } else {
    auto sent = modrinth::translations(services.modrinth(), services.endpoints.mcim_mirror, ids);
    if (!sent) return std::unexpected(Error{sent.error()});
    reply = std::move(*sent);
  }
  return read_translations(*reply);
}

std::vector<std::pair<std::string, std::string>> read_translations(const json& reply) {
  std::vector<std::pair<std::string, std::string>> pairs;
  for (auto& entry : content::remote::read_list<content::remote::Translation>(reply)) {
    // The Modrinth style id is preferred and the numeric one becomes text, so one reader serves
    // both platforms. An entry with neither gets an empty id and is skipped below.
    std::string id = entry.project_id ? std::move(*entry.project_id)
                     : entry.modid    ? std::to_string(*entry.modid)
                                      : std::string();
    if (id.empty() || !entry.translated || entry.translated->empty()) continue;
    pairs.emplace_back(std::move(id), std::move(*entry.translated));
  }
  return pairs;
}

// Gives at least one part, since even an empty text is read once. "1.20.1" gives 1, 20, 1; "1."
// gives 1, 0; "1.x.3" gives 1, 0, 3.
std::vector<std::uint32_t> version_parts(std::string_view version) {
  std::vector<std::uint32_t> parts;
  std::size_t start = 0;
  while (true) {
    const auto dot = version.find('.', start);
    auto part =
        version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // from_chars accepts no plus sign, so one is removed first: "+5" reads as 5.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    std::uint32_t number = 0;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), number);
    // The reset is needed because from_chars keeps the digits it did read: "14w" would otherwise
    // count as 14. Overflow also ends as 0.
    if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) number = 0;
    parts.push_back(number);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}

std::vector<std::string> release_versions(
    const std::vector<std::pair<std::string, std::string>>& entries) {
  struct Entry {
    std::string id;
    std::array<std::uint32_t, 3> key{};
  };
  std::vector<Entry> releases;
  for (const auto& [id, type] : entries) {
    if (type != "release") continue;
    Entry entry{id, {}};
    const auto parts = version_parts(id);
    // Missing parts stay 0 and parts after the third are ignored, so "1.20" has the key 1, 20, 0
    // and sorts below "1.20.1".
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) entry.key[i] = parts[i];
    releases.push_back(std::move(entry));
  }
  // Keys compare as numbers, which puts 1.10 before 1.9, as text order would not. The stable sort
  // keeps the given order for equal keys.
  std::stable_sort(releases.begin(), releases.end(),
                   [](const Entry& a, const Entry& b) { return a.key > b.key; });
  std::vector<std::string> out;
  for (auto& entry : releases) {
    // Compares the id, not the key, so "1.20" and "1.20.0" would both stay although their keys are
    // equal.
    if (!out.empty() && out.back() == entry.id) continue;
    out.push_back(std::move(entry.id));
  }
  return out;
}

std::expected<std::vector<std::string>, install::Error> release_versions(const Services& services,
                                                                         std::stop_token stop) {
  auto manifest = install::version_manifest(*services.http, services.endpoints,
                                            {std::move(stop), services.times});
  if (!manifest) return std::unexpected(manifest.error());
  std::vector<std::pair<std::string, std::string>> entries;
  // Every type is passed on, since the overload above does the filtering and sorting.
  for (const auto& info : manifest->versions) entries.emplace_back(info.id, info.type);
  return release_versions(entries);
}

}  // namespace usecases::instance_content
