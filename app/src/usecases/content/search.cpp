/*
 * Turns one search input into a Modrinth or CurseForge request and either reply into the same
 * SearchPage. search picks the platform, builds the parameters, rejects a reply without a result
 * list and then lets the reader for that platform convert it record by record. The builders and
 * readers work on plain values without network access, so they can be used apart from search. The
 * same split holds for translated summaries and for the list of release versions, each with a
 * fetching function and a pure one.
 */
#include "usecases/content/search.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include "curseforge/client.hpp"
#include "install/metadata.hpp"
#include "shared/url.hpp"
#include "shared/utf8.hpp"

namespace usecases::content {

namespace {

using nlohmann::json;

std::string text_of(const json& object, std::string_view key) {
  if (!object.is_object()) return {};
  auto found = object.find(key);
  if (found == object.end() || !found->is_string()) return {};
  return found->get<std::string>();
}

// Returns a pointer into `value`, valid only while that lives and is unchanged. Null means the
// place is missing; a found element can have any type, JSON null included, so callers check the
// type too.
const json* at_pointer(const json& value, const char* pointer) {
  const json::json_pointer ptr(pointer);
  if (!value.contains(ptr)) return nullptr;
  return &value.at(ptr);
}

// Pages count from 1, so page 3 starts at 2 * kPageSize. Page 0 is treated as page 1; without the
// max, 0 - 1 would wrap to a huge unsigned number.
std::uint64_t offset_of(std::uint64_t page) {
  return (std::max<std::uint64_t>(page, 1) - 1) * kPageSize;
}

// A reply that parsed but holds no result list: the service's own error
// object, or something else that is not a search reply.
std::optional<Problem> unreadable(const json& body, const char* list) {
  // An empty list is a valid reply with no hits. Otherwise the first string among the three
  // members becomes the message, so a reply with both "error" and "description" shows the
  // description.
  if (body.is_object()) {
    if (auto found = body.find(list); found != body.end() && found->is_array()) return std::nullopt;
    for (const char* member : {"description", "error", "message"}) {
      if (auto found = body.find(member); found != body.end() && found->is_string()) {
        return Problem{Problem::Reason::ServiceError, found->get<std::string>()};
      }
    }
  }
  return Problem{Problem::Reason::BadReply, std::string("The reply has no \"") + list + "\" list"};
}

}  // namespace

// Mods leaves the switch by break, so the return at the end serves it and also any value outside
// the enum.
std::string_view modrinth_project_type(Kind kind) {
  switch (kind) {
    case Kind::ResourcePacks:
      return "resourcepack";
    case Kind::Modpacks:
      return "modpack";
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

// Matches the exact lower-case id, so "Forge" gives none, just like a loader CurseForge has no
// number for here.
std::optional<int> curseforge_loader_type(std::string_view loader) {
  if (loader == "forge") return 1;
  if (loader == "fabric") return 4;
  if (loader == "quilt") return 5;
  if (loader == "neoforge") return 6;
  return std::nullopt;
}

// The limit of five counts mapped loaders, whereas curseforge_query takes the first five selected
// and then maps them. For x, forge, fabric, quilt, neoforge, forge, with x unknown, this gives 1,
// 4, 5, 6, 1 and the query gives 1, 4, 5, 6.
std::vector<int> curseforge_loader_types(const std::vector<std::string>& loaders) {
  std::vector<int> out;
  for (const auto& loader : loaders) {
    if (out.size() == 5) break;
    if (auto number = curseforge_loader_type(loader)) out.push_back(*number);
  }
  return out;
}

// Modrinth joins the values inside one facet group by "or" and the groups by "and". Mods with the
// loaders fabric and quilt and the version 1.20.1 give
// [["project_type:mod"],["categories:fabric","categories:quilt"],["versions:1.20.1"]]. An empty
// selection adds no group at all, since it should not narrow the search.
modrinth::SearchParams modrinth_params(const SearchInput& input) {
  modrinth::SearchParams params;
  const auto query = shared::utf8::trim(input.query);
  if (!query.empty()) params.query = std::string(query);
  json facets = json::array();
  facets.push_back({"project_type:" + std::string(modrinth_project_type(input.kind))});
  auto group = [&](const std::vector<std::string>& values, std::string_view prefix) {
    json list = json::array();
    for (const auto& value : values) list.push_back(std::string(prefix) + value);
    facets.push_back(std::move(list));
  };
  // Resource packs do not depend on a loader, so a loader selection left in the input is ignored
  // for them.
  if (input.kind != Kind::ResourcePacks && !input.loaders.empty()) {
    group(input.loaders, "categories:");
  }
  if (!input.versions.empty()) group(input.versions, "versions:");
  if (!input.categories.empty()) group(input.categories, "categories:");
  // The replace handler swaps invalid UTF-8 for the replacement character; the default handler
  // would throw on it.
  params.facets = facets.dump(-1, ' ', false, json::error_handler_t::replace);
  params.offset = offset_of(input.page);
  params.limit = kPageSize;
  return params;
}

json curseforge_query(const SearchInput& input) {
  json query = json::object();
  query["gameId"] = curseforge::kMinecraftGameId;
  query["classId"] = curseforge_class_id(input.kind);
  // An offset in results, not a page number.
  query["index"] = offset_of(input.page);
  query["pageSize"] = kPageSize;
  const auto text = shared::utf8::trim(input.query);
  if (!text.empty()) query["searchFilter"] = std::string(text);
  if (!input.versions.empty()) {
    json versions = json::array();
    // Only the first four selected versions are sent; later ones are dropped without notice.
    for (std::size_t i = 0; i < input.versions.size() && i < 4; ++i) {
      versions.push_back(input.versions[i]);
    }
    // The list goes out as one query value holding JSON text, such as ["1.20.1","1.19.2"], not as
    // a nested array. The loader types and category ids below do the same.
    query["gameVersions"] = versions.dump(-1, ' ', false, json::error_handler_t::replace);
  }
  if (input.kind != Kind::ResourcePacks && !input.loaders.empty()) {
    // The first five selected loaders, each mapped; unknown ids drop out.
    json numbers = json::array();
    for (std::size_t i = 0; i < input.loaders.size() && i < 5; ++i) {
      if (auto number = curseforge_loader_type(input.loaders[i])) numbers.push_back(*number);
    }
    query["modLoaderTypes"] = numbers.dump();
  }
  if (!input.categories.empty()) {
    json ids = json::array();
    for (const auto& category : input.categories) {
      std::uint64_t id = 0;
      const auto* end = category.data() + category.size();
      auto [ptr, ec] = std::from_chars(category.data(), end, id);
      // Keeps only ids that are a decimal number from end to end: "420" passes, while "12a", an
      // empty string and a number too large for 64 bits are dropped. If none passes, the key is
      // still sent, with "[]".
      if (!category.empty() && ec == std::errc() && ptr == end) ids.push_back(id);
    }
    query["categoryIds"] = ids.dump();
  }
  return query;
}

// A hit without a project id is skipped, as nothing could be opened from it; any other missing
// text is left empty.
std::optional<FoundProject> read_modrinth_hit(const json& hit, Kind kind,
                                              std::string_view website) {
  if (!hit.is_object()) return std::nullopt;
  FoundProject found;
  found.id = text_of(hit, "project_id");
  if (found.id.empty()) return std::nullopt;
  // The type in the hit takes precedence over the searched kind, so the link follows what the
  // service says the project is.
  auto type = hit.find("project_type");
  const std::string project_type = type != hit.end() && type->is_string()
                                       ? type->get<std::string>()
                                       : std::string(modrinth_project_type(kind));
  std::string base(website);
  while (!base.empty() && base.back() == '/') base.pop_back();
  found.link = base + "/" + shared::encode_segment(project_type) + "/" +
               shared::encode_segment(text_of(hit, "slug"));
  found.title = text_of(hit, "title");
  found.authors = {text_of(hit, "author")};
  found.summary = text_of(hit, "description");
  auto categories = hit.find("categories");
  if (kind != Kind::ResourcePacks && categories != hit.end() && categories->is_array()) {
    // Modrinth lists loaders among the categories, so they are picked out by name. The result
    // follows the order of this list, not of the reply: ["neoforge","magic","fabric"] gives
    // fabric, neoforge. Whole strings are compared, so "neoforge" does not count as "forge".
    for (std::string_view loader : {"fabric", "forge", "quilt", "neoforge"}) {
      bool present = std::ranges::any_of(*categories, [&](const json& c) {
        return c.is_string() && c.get_ref<const std::string&>() == loader;
      });
      if (present) found.loaders.emplace_back(loader);
    }
  }
  auto icon = hit.find("icon_url");
  if (icon != hit.end() && icon->is_string()) found.icon_url = icon->get<std::string>();
  return found;
}

std::optional<FoundProject> read_curseforge_mod(const json& record) {
  if (!record.is_object()) return std::nullopt;
  auto id_member = record.find("id");
  if (id_member == record.end() || !id_member->is_number_integer()) return std::nullopt;
  // The id must be a non-negative integer. A negative one is rejected here because reading it as
  // unsigned below would turn it into a different, huge id.
  if (!id_member->is_number_unsigned() && id_member->get<std::int64_t>() < 0) return std::nullopt;
  FoundProject found;
  found.id = std::to_string(id_member->get<std::uint64_t>());
  if (const auto* site = at_pointer(record, "/links/websiteUrl"); site && site->is_string()) {
    found.link = site->get<std::string>();
  }
  found.title = text_of(record, "name");
  if (auto authors = record.find("authors"); authors != record.end() && authors->is_array()) {
    for (const auto& author : *authors) {
      // The contains check is required: on a const object, operator[] with a missing key is
      // undefined behaviour.
      if (author.is_object() && author.contains("name") && author["name"].is_string()) {
        found.authors.push_back(author["name"].get<std::string>());
      }
    }
  }
  found.summary = text_of(record, "summary");
  // Takes the game version of the first index entry only; with an empty or missing list the field
  // stays as constructed.
  if (const auto* version = at_pointer(record, "/latestFilesIndexes/0/gameVersion");
      version && version->is_string()) {
    found.game_version = version->get<std::string>();
  }
  if (const auto* logo = at_pointer(record, "/logo/url"); logo && logo->is_string()) {
    found.icon_url = logo->get<std::string>();
  }
  return found;
}

// The total is the service's count over all pages, so it does not shrink when unreadable hits are
// skipped and can exceed the projects returned.
SearchPage read_modrinth_reply(const json& reply, Kind kind, std::string_view website) {
  SearchPage out;
  if (!reply.is_object()) return out;
  if (auto total = reply.find("total_hits"); total != reply.end() && total->is_number_unsigned()) {
    out.total = total->get<std::uint64_t>();
  }
  if (auto hits = reply.find("hits"); hits != reply.end() && hits->is_array()) {
    for (const auto& hit : *hits) {
      if (auto found = read_modrinth_hit(hit, kind, website)) out.projects.push_back(*found);
    }
  }
  return out;
}

SearchPage read_curseforge_reply(const json& reply) {
  SearchPage out;
  if (!reply.is_object()) return out;
  if (const auto* total = at_pointer(reply, "/pagination/totalCount");
      total && total->is_number_integer()) {
    // A negative total is ignored, since the unsigned read would wrap it. Values not stored as
    // unsigned are accepted when positive.
    if (total->is_number_unsigned() || total->get<std::int64_t>() > 0) {
      out.total = total->get<std::uint64_t>();
    }
  }
  if (auto data = reply.find("data"); data != reply.end() && data->is_array()) {
    for (const auto& record : *data) {
      if (auto found = read_curseforge_mod(record)) out.projects.push_back(*found);
    }
  }
  return out;
}

std::expected<SearchPage, Error> search(const Services& services, const SearchInput& input) {
  if (input.platform == Platform::CurseForge) {
    auto body = curseforge::get_v1(services.curseforge(), curseforge_query(input));
    if (!body) return std::unexpected(Error{body.error()});
    // Must come before the reader, which turns a reply without the list into an empty page: a
    // service error would then look like a search with no results.
    if (auto failed = unreadable(*body, "data")) return std::unexpected(Error{std::move(*failed)});
    return read_curseforge_reply(*body);
  }
  auto body = modrinth::search(services.modrinth(), modrinth_params(input));
  if (!body) return std::unexpected(Error{body.error()});
  if (auto failed = unreadable(*body, "hits")) return std::unexpected(Error{std::move(*failed)});
  return read_modrinth_reply(*body, input.kind, services.endpoints.modrinth_web);
}

std::expected<std::vector<std::pair<std::string, std::string>>, Error> translations(
    const Services& services, Platform platform, const std::vector<std::string>& ids) {
  // Starts out holding a null JSON value; both branches below either replace it or return, so
  // reading it at the end is valid.
  std::expected<json, Error> reply;
  if (platform == Platform::CurseForge) {
    json numbers = json::array();
    for (const auto& id : ids) {
      std::uint64_t number = 0;
      const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
      // The mirror is sent CurseForge ids as numbers, so an id that is not wholly a number is left
      // out and simply gets no translation. The request goes out even if none remain.
      if (ec == std::errc() && end == id.data() + id.size()) numbers.push_back(number);
    }
    auto sent =
        curseforge::send_json(*services.http, services.endpoints.mcim_mirror, "POST",
                              {"translate", "curseforge"}, json{{"modids", numbers}}, std::nullopt);
    if (!sent) return std::unexpected(Error{sent.error()});
    reply = std::move(*sent);
  } else {
    auto sent = modrinth::translations(services.modrinth(), services.endpoints.mcim_mirror, ids);
    if (!sent) return std::unexpected(Error{sent.error()});
    reply = std::move(*sent);
  }
  return read_translations(*reply);
}

// Reads both platforms' entries, a string "project_id" or a numeric "modid". The number is turned
// back into text, so {"modid": 123, "translated": "x"} gives the pair "123", "x" and can be
// matched with the ids asked for. Entries without an id or with an empty translation are left out,
// so the result may be shorter than the request.
std::vector<std::pair<std::string, std::string>> read_translations(const json& reply) {
  std::vector<std::pair<std::string, std::string>> pairs;
  if (!reply.is_array()) return pairs;
  for (const auto& entry : reply) {
    if (!entry.is_object()) continue;
    std::string id;
    if (auto p = entry.find("project_id"); p != entry.end() && p->is_string()) {
      id = p->get<std::string>();
    } else if (auto m = entry.find("modid"); m != entry.end() && m->is_number_unsigned()) {
      id = std::to_string(m->get<std::uint64_t>());
    }
    auto t = entry.find("translated");
    if (id.empty() || t == entry.end() || !t->is_string() || t->get<std::string>().empty())
      continue;
    pairs.emplace_back(std::move(id), t->get<std::string>());
  }
  return pairs;
}

// Every piece between dots gives exactly one number, with 0 for what is not wholly numeric:
// "1.20.1" gives 1, 20, 1, "1.20-pre1" gives 1, 0, and an empty string gives a single 0.
std::vector<std::uint32_t> version_parts(std::string_view version) {
  std::vector<std::uint32_t> parts;
  std::size_t start = 0;
  while (true) {
    const auto dot = version.find('.', start);
    auto part =
        version.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // from_chars does not accept a leading plus sign, so one is removed first.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    std::uint32_t number = 0;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), number);
    // from_chars stops at the first non-digit and keeps what it has read, so "20w" would leave 20;
    // the end check resets it to 0.
    if (part.empty() || ec != std::errc() || ptr != part.data() + part.size()) number = 0;
    parts.push_back(number);
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}

// Sorts by number, newest first, which text order would get wrong: 1.9, 1.20.1 and 1.20 come out
// as 1.20.1, 1.20, 1.9. Only the first three parts count and missing ones are 0, so "1.20" and
// "1.20.0" tie; the stable sort then keeps their incoming order.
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
    for (std::size_t i = 0; i < 3 && i < parts.size(); ++i) entry.key[i] = parts[i];
    releases.push_back(std::move(entry));
  }
  std::stable_sort(releases.begin(), releases.end(),
                   [](const Entry& a, const Entry& b) { return a.key > b.key; });
  std::vector<std::string> out;
  for (auto& entry : releases) {
    // Equal ids have equal keys, so sorting brings repeats together and comparing with the last
    // one kept is enough to drop neighbours.
    if (!out.empty() && out.back() == entry.id) continue;
    out.push_back(std::move(entry.id));
  }
  return out;
}

// Fetches the version manifest and passes its id and type pairs to the overload above; the only
// error is a failed fetch, and a manifest without releases gives an empty list.
std::expected<std::vector<std::string>, install::Error> release_versions(const Services& services) {
  auto manifest = install::version_manifest(*services.http, services.endpoints);
  if (!manifest) return std::unexpected(manifest.error());
  std::vector<std::pair<std::string, std::string>> entries;
  for (const auto& info : manifest->versions) entries.emplace_back(info.id, info.type);
  return release_versions(entries);
}

}  // namespace usecases::content
