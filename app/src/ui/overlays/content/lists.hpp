#pragma once
// The local lists of the content overlay (worlds, mods, resource packs), the
// screenshot view and the instance page's preview strips: loaded off the UI
// thread, delivered as entries to the grids.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/given_copy.hpp"
#include "content/resolved_mod.hpp"
#include "nlohmann/json.hpp"
#include "ui/models/records.hpp"
#include "ui/overlays/content/entry.hpp"
#include "ui/overlays/content/state.hpp"

namespace ui::overlays::content::lists {

DetailChip kind_chip(ChipKind kind);
DetailChip text_chip(std::string text, ChipKind kind);
// A mod's tile: the members of the same key by the plan, the rest by hand.
inline constexpr ::content::copy::Rename kModRenames[] = {{"name", "title"}, {"icon", "icon_url"}};
inline constexpr std::string_view kModLeft[] = {"path",      "version",   "depends",  "authors",
                                                "license",   "loader",    "embedded", "source",
                                                "source_id", "version_id"};
inline constexpr ::content::copy::Plan kModPlan{.renames = kModRenames, .left = kModLeft};
std::optional<ContentEntry> mod_entry(const ::content::ResolvedMod& mod);
// "34-46", "46", "46+" from `pack.mcmeta`; none without a minimum format.
std::optional<std::string> pack_format_text(const nlohmann::json& metadata);

void open_saves(Overlay& o);
// The overlay changed the files of `instance_id` (a file removed, a world
// deleted, a project installed): whoever counts them counts them again.
void content_changed(Overlay& o, const std::string& instance_id);
void open_mods(Overlay& o);
void open_packs(Overlay& o);

// The screenshot view: loads the instance's screenshots as small copies for
// the strip and the selected one whole; the selection clamps.
void load_screenshots(Overlay& o, const std::string& instance_id);
void select_screenshot(Overlay& o, int index);
// The strip never draws a screenshot taller than this, so a copy of this
// height looks the same as the whole picture there.
inline constexpr int kThumbnailHeight = 240;
// The size of a screenshot's copy for the strip: at most kThumbnailHeight
// high, proportions kept, never larger than the picture, never empty.
[[nodiscard]] std::pair<int, int> thumbnail_size(int width, int height);

// The four preview strips of the instance page (five images each at most).
struct PreviewSet {
  std::vector<IconPixels> saves, mods, packs, screenshots;
};
PreviewSet collect_previews(const Services& svc, const std::string& instance_id);
// Reads the strips of `instance_id` in the background and hands them to `show`,
// unless a newer load or a drop came in between.
void load_previews(Overlay& o, const std::string& instance_id,
                   std::function<void(models::ContentPreviews)> show);
// A load still running no longer fills the strips (no instance is selected).
void drop_previews(Overlay& o);

}  // namespace ui::overlays::content::lists
