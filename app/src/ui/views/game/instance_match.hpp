#pragma once
// Finding an instance by typed text: the game view's list filter and the
// command palette's instance page keep an instance when the text occurs in its
// name, its game version or its loader's name ("vanilla" without a loader).
// Lower-casing uses ICU's full mapping, so a capital sigma that ends a word
// becomes the final small sigma (QString::toLower maps it to the medial one).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "instance/instances.hpp"

namespace ui::views::game {

// The text with the full Unicode lower-case mapping; invalid UTF-8 becomes U+FFFD.
std::string lower_full(std::string_view utf8);

// What the callers hand to the rule: white space (Unicode White_Space) removed
// at both ends, then lower-cased.
std::string prepare_query(std::string_view typed);

// "Fabric", "Quilt", "Forge", "Neoforge", or "vanilla" without a loader.
std::string_view loader_label(const instance::InstanceRuntime& runtime);

// The query must be prepared; only the candidates are lower-cased here.
bool instance_matches_query(const instance::Instance& instance, std::string_view query);

// Walks a list of instances front to back.
struct InstanceCursor {
  std::span<const instance::Instance> list;
  std::size_t next = 0;
};

// The next instance that matches, the cursor left behind it; none at the end.
const instance::Instance* next_matching_instance(InstanceCursor& cursor, std::string_view query);
// The same walk, except that an empty query accepts every instance untested.
const instance::Instance* next_palette_instance(InstanceCursor& cursor, std::string_view query);

}  // namespace ui::views::game
