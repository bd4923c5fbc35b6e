#pragma once
// The game view's saved state (`instance_view.json` in the launcher's root):
// the current instance, the sort, the grouping and the folded groups. The
// search text is never saved.

#include <expected>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace usecases::game {

struct InstanceViewState {
  std::optional<std::string> current_id;
  std::string sort = "playtime";         // "name", "version", "playtime" or "lastplay"
  std::string group_mode = "none";       // "loader" or "none"
  std::map<std::string, bool> expanded;  // a group without an entry is expanded

  static constexpr std::string_view kRecordName = "InstanceViewState";
  static constexpr bool kKeysDefaulted = true;
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("current_id", self.current_id);
    visit("sort", self.sort);
    visit("group_mode", self.group_mode);
    visit("expanded", self.expanded);
  }
  bool operator==(const InstanceViewState&) const = default;
};

// "name", "version" and "lastplay" stay; anything else is "playtime".
std::string normalise_sort(std::string_view key);
// "loader" stays; anything else is "none".
std::string normalise_group_mode(std::string_view mode);

std::filesystem::path view_state_path(const std::filesystem::path& launcher_dir);

// The state of a document: an object (unknown keys ignored) or an array of the
// four values in order. Anything that does not read as one (bad JSON, wrong
// types, a repeated key) gives the defaults.
InstanceViewState parse_view_state(std::string_view text);
// Pretty-printed with two spaces, no final newline; `expanded` only when not empty.
std::string format_view_state(const InstanceViewState& state);

// A missing or unreadable file gives the defaults, silently.
InstanceViewState load_view_state(const std::filesystem::path& file);
// Written atomically; the error is the system's message.
[[nodiscard]] std::expected<void, std::string> write_view_state(const std::filesystem::path& file,
                                                                const InstanceViewState& state);
// As write_view_state, and a failure is logged as a warning.
void save_view_state(const std::filesystem::path& file, const InstanceViewState& state);

}  // namespace usecases::game
