#pragma once
// Searching the platforms for projects: the request each platform gets from
// one typed question, the readers of their replies, the translated summaries
// of the mirror and the release list of the version filter.

#include <nlohmann/json.hpp>

#include <cstdint>
#include <expected>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "content/remote/curseforge/records.hpp"
#include "content/remote/modrinth/records.hpp"
#include "install/error.hpp"
#include "modrinth/client.hpp"
#include "usecases/instance_content/content.hpp"

namespace usecases::instance_content {

inline constexpr std::uint64_t kPageSize = 20;

// One question: the text and the chosen filters of one list and page.
struct SearchInput {
  std::string query;  // sent trimmed; blank sends none
  std::vector<std::string> loaders;
  std::vector<std::string> versions;
  // Modrinth category names, or CurseForge category numbers as text.
  std::vector<std::string> categories;
  std::uint64_t page = 1;
  Platform platform = Platform::Modrinth;
  Kind kind = Kind::Mods;
  // Every kind of project: no type or class filter (the quick search).
  bool every_kind = false;
};

// One project of a result page.
struct FoundProject {
  std::string id;
  std::string link;  // its page on the platform's site
  std::string title;
  std::vector<std::string> authors;
  std::string summary;
  // Modrinth: the loaders among its categories (fabric, forge, quilt,
  // neoforge, in that order); none for resource packs.
  std::vector<std::string> loaders;
  // CurseForge: the game version of its latest file.
  std::optional<std::string> game_version;
  std::optional<std::string> icon_url;
};

struct SearchPage {
  std::vector<FoundProject> projects;
  std::uint64_t total = 0;  // of the whole search, every page
};

std::string_view modrinth_project_type(Kind kind);  // "mod", "resourcepack", "modpack"
std::uint32_t curseforge_class_id(Kind kind);

std::optional<int> curseforge_loader_type(std::string_view loader);
// At most five numbers; names without one are passed over.
std::vector<int> curseforge_loader_types(const std::vector<std::string>& loaders);

modrinth::SearchParams modrinth_params(const SearchInput& input);
nlohmann::json curseforge_query(const SearchInput& input);

// One search's reply as its platform gave it; a body that is no object reads
// as a reply without a list.
using SearchReply =
    std::variant<content::remote::modrinth::SearchReply, content::remote::curseforge::SearchReply>;

// The projects of a reply: a hit without a project id, or a mod without a
// whole non-negative id, is passed over. `website` is the Modrinth site the
// links point to.
std::optional<FoundProject> found_project(const content::remote::modrinth::SearchHit& hit,
                                          Kind kind, std::string_view website);
std::optional<FoundProject> found_project(const content::remote::curseforge::Mod& mod);
SearchPage search_page(const content::remote::modrinth::SearchReply& reply, Kind kind,
                       std::string_view website);
SearchPage search_page(const content::remote::curseforge::SearchReply& reply);

// Asks the platform the question. Blocks, at most the services' `times.search_whole`
// in all; `stop` ends it at once (a newer search, a page left).
std::expected<SearchReply, Error> search_reply(const Services& services, const SearchInput& input,
                                               std::stop_token stop = {});
// One page of results; a reply without a result list is the service's own
// error or a bad reply. Blocks, as search_reply.
std::expected<SearchPage, Error> search(const Services& services, const SearchInput& input,
                                        std::stop_token stop = {});

// Translated summaries from the mirror for the projects `ids` of `platform`:
// (project id, text) pairs in the reply's order. CurseForge is asked with the
// numeric ids only. Blocks.
std::expected<std::vector<std::pair<std::string, std::string>>, Error> translations(
    const Services& services, Platform platform, const std::vector<std::string>& ids);
std::vector<std::pair<std::string, std::string>> read_translations(const nlohmann::json& reply);

// The parts of a version text split at ".", each as an unsigned 32-bit number
// (0 when a part does not read as one).
std::vector<std::uint32_t> version_parts(std::string_view version);
// Release ids of a manifest's (id, type) entries, newest first by number, each once.
std::vector<std::string> release_versions(
    const std::vector<std::pair<std::string, std::string>>& entries);
// The game's releases from the version manifest, as above. Blocks.
std::expected<std::vector<std::string>, install::Error> release_versions(const Services& services,
                                                                         std::stop_token stop);

}  // namespace usecases::instance_content
