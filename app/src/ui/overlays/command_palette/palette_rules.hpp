#pragma once
// The command palette's rules without the UI: its commands, the entries of each
// page for a typed query, their layout in the list, the highlight's wrap, and
// the quick online search's question and the entries of its reply.

#include <cstddef>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "instance/instances.hpp"
#include "ui/overlays/content/entry.hpp"
#include "usecases/instance_content/search.hpp"

namespace ui::overlays::command_palette {

inline constexpr std::string_view kRoot = "root";
inline constexpr std::string_view kLaunchInstance = "launch-instance";
inline constexpr std::string_view kSearchOnline = "search-online";
inline constexpr std::string_view kModrinth = "modrinth";
inline constexpr std::string_view kCurseForge = "curseforge";

inline constexpr double kHeaderHeight = 23;
inline constexpr double kRowHeight = 40;
inline constexpr double kTaggedRowHeight = 46;

struct OpenPage {
  std::string page;
  std::string platform;
  bool operator==(const OpenPage&) const = default;
};
struct CreateInstance {
  bool operator==(const CreateInstance&) const = default;
};
struct AddAccount {
  bool operator==(const AddAccount&) const = default;
};
struct OpenInstance {
  std::string instance_id;
  bool launch = false;
  bool operator==(const OpenInstance&) const = default;
};
struct OpenProject {
  std::string project_id;
  std::string platform;
  std::string kind;  // "mod", "modpack", "resourcepack", "shader" or ""
  bool operator==(const OpenProject&) const = default;
};
using PaletteAction =
    std::variant<std::monostate, OpenPage, CreateInstance, AddAccount, OpenInstance, OpenProject>;

struct PaletteCommand {
  std::string_view id;
  std::string_view title;  // the English title; the query is matched against it
  std::string_view icon;
  PaletteAction action;
  bool opens_page = false;
};

// The five commands, in the order the root page lists them.
const std::vector<PaletteCommand>& commands();

struct PaletteEntry {
  std::string id;
  std::string title;
  std::string command;
  std::string author;
  std::vector<std::string> loaders;
  std::string subtitle;
  std::string kind;
  std::string icon;
  std::string icon_url;
  std::optional<content::IconPixels> image;
  PaletteAction action;
  std::string action_label;  // "open", "launch", "select"
  std::string section;       // "commands", "instances", "results" on a group's first entry
  float y = 0;
  bool brand_icon = false;
  bool opens_page = false;

  double header_height() const { return section.empty() ? 0 : kHeaderHeight; }
  double row_height() const { return loaders.empty() ? kRowHeight : kTaggedRowHeight; }
};

// "launch-instance" and "search-online" stay, anything else is the root page;
// "curseforge" stays, anything else is Modrinth.
std::string_view page_of(std::string_view page);
std::string_view platform_of(std::string_view platform);

// An instance's name, game version and loader label ("vanilla" without one),
// lower-cased once per opening rather than once per typed character.
struct InstanceKey {
  std::string name;
  std::string version;
  std::string loader;
};
std::vector<InstanceKey> search_keys(std::span<const instance::Instance> instances);

// The instances that match the prepared query (all for an empty one): those
// launched first, most recent first, then the others in list order. `keys`,
// when given, are the instances' search keys in the same order.
std::vector<const instance::Instance*> matching_instances(
    std::span<const instance::Instance> instances, std::string_view query,
    std::span<const InstanceKey> keys = {});

PaletteEntry instance_entry(const instance::Instance& item, bool launch);

// The entries of a page for the prepared query (trimmed, lower-cased), laid
// out; `results` are the online results of the search page.
std::vector<PaletteEntry> build_entries(std::string_view page, std::string_view query,
                                        std::span<const instance::Instance> instances,
                                        const std::vector<PaletteEntry>& results,
                                        std::span<const InstanceKey> keys = {});

// Whether two lists would show the same rows (a fetched icon counts).
bool same_rows(const std::vector<PaletteEntry>& a, const std::vector<PaletteEntry>& b);

// Sets each entry's y from the ones above it; returns the list's height.
double lay_out(std::vector<PaletteEntry>& entries);

// (current + delta) modulo count, never negative; 0 for an empty list.
std::size_t wrap(std::size_t current, long long delta, std::size_t count);

// --- Online search -------------------------------------------------------------

struct SearchHit {
  std::string id;  // "modrinth-" or "curseforge-" and the project id
  std::string title;
  std::string author;
  std::string icon_url;
  std::vector<std::string> loaders;
  std::string project_id;
  std::string kind;
  std::string platform;
  bool operator==(const SearchHit&) const = default;
};

// The question of the quick search on `platform` (kModrinth, kCurseForge): the
// words as typed, every kind of project, the first page.
usecases::instance_content::SearchInput search_input(std::string_view platform,
                                                     std::string_view query);
SearchHit modrinth_hit(const ::content::remote::modrinth::SearchHit& hit);
SearchHit curseforge_hit(const ::content::remote::curseforge::Mod& mod);
// Every entry of the reply's list, or why it has none; an entry that is not a
// record is shown as an empty one.
std::expected<std::vector<SearchHit>, std::string> hits_of(
    const usecases::instance_content::SearchReply& reply);

PaletteEntry result_entry(const SearchHit& hit);

// The content overlay's page for a result's kind: modpacks and resource packs
// have their own, everything else opens among the mods.
std::string_view overlay_kind(std::string_view kind);

}  // namespace ui::overlays::command_palette
