#pragma once
// What the content overlay's lists are made of: one entry per world, mod,
// resource pack or online project, its detail chips, and what an entry stands
// for when the user acts on it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "ui/common/error_text.hpp"
#include "ui/rows/chip_kind.hpp"

namespace usecases::instance_content {
// Whether the text starts with "http://" or "https://" (letter case ignored).
bool is_web_address(std::string_view text);
}  // namespace usecases::instance_content

namespace ui::overlays::content {

// Decoded RGBA pixels: the only form in which images cross threads.
struct IconPixels {
  std::string key;  // the reference they were loaded from; the cache key
  std::vector<std::uint8_t> rgba;
  std::uint32_t width = 0;
  std::uint32_t height = 0;
};

struct RelativeDate {
  std::string kind;  // "never", "just-now", "hours-ago", "yesterday", "month-day", "year-month-day"
  int count = 0;
  int month = 0;
  int day = 0;
  int year = 0;
  bool operator==(const RelativeDate&) const = default;

  static constexpr std::string_view kRecordName = "RelativeDate";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("kind", self.kind);
    visit("count", self.count);
    visit("month", self.month);
    visit("day", self.day);
    visit("year", self.year);
  }
};

using rows::ChipKind;
using rows::loader_chip;

struct DetailChip {
  std::string text;
  std::string hint;
  ChipKind kind = ChipKind::Plain;
  std::optional<RelativeDate> date;
  bool operator==(const DetailChip&) const = default;

  static constexpr std::string_view kRecordName = "DetailChip";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("text", self.text);
    visit("hint", self.hint);
    visit("kind", self.kind);
    visit("date", self.date);
  }
};

// A tile of a content grid as the lists make it; the grid shows it member by
// member (tile_mirror.cpp names those that are not shown as they stand).
struct ContentEntry {
  std::string key;  // file path, world folder name or project id
  std::string link;
  std::string title;
  std::string subtitle;
  std::string description;
  std::vector<DetailChip> chips;
  std::optional<IconPixels> icon;       // already decoded (worlds, packs)
  std::optional<std::string> icon_url;  // still to load (mods, online results)
  std::string actions;                  // "file" or "favorite"
  std::optional<std::pair<std::int32_t, std::int32_t>> spawn;  // x, z
  bool show_subtitle = true;
  bool is_world = false;
  bool disabled = false;
  // A file of the list that cannot be read: its reason replaces the description.
  std::optional<common::Failure> problem;

  static constexpr std::string_view kRecordName = "ContentEntry";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("key", self.key);
    visit("link", self.link);
    visit("title", self.title);
    visit("subtitle", self.subtitle);
    visit("description", self.description);
    visit("chips", self.chips);
    visit("icon", self.icon);
    visit("icon_url", self.icon_url);
    visit("actions", self.actions);
    visit("spawn", self.spawn);
    visit("show_subtitle", self.show_subtitle);
    visit("is_world", self.is_world);
    visit("disabled", self.disabled);
    visit("problem", self.problem);
  }
};

inline constexpr std::uint8_t kModrinth = 0;
inline constexpr std::uint8_t kCurseForge = 1;

struct ProjectTarget {
  std::string id;
  std::uint8_t platform = kModrinth;
  bool operator==(const ProjectTarget&) const = default;
};
// A listed file and a world are named by their key in the targets alone (the
// file's path, the world's folder name): a list of thousands keeps it once.
struct FileTarget {
  bool operator==(const FileTarget&) const = default;
};
struct WorldTarget {
  bool operator==(const WorldTarget&) const = default;
};
using EntryTarget = std::variant<ProjectTarget, FileTarget, WorldTarget>;

using usecases::instance_content::is_web_address;

// The first character upper-cased (full Unicode mapping), the rest unchanged.
std::string capitalize_first(std::string_view text);

}  // namespace ui::overlays::content
