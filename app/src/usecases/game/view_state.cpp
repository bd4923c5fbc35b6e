#include "usecases/game/view_state.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <set>
#include <sstream>
#include <vector>

#include "logging/log.hpp"
#include "shared/atomic_file.hpp"

namespace usecases::game {
namespace {

constexpr std::string_view kTarget = "pelmo_launcher::usecases::game";
using nlohmann::json;

// Parses strictly: a key repeated inside one object fails the whole document.
std::optional<json> parse_strict(std::string_view text) {
  std::vector<std::set<std::string>> keys;
  bool repeated = false;
  auto callback = [&](int, json::parse_event_t event, json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
        keys.emplace_back();
        break;
      case json::parse_event_t::object_end:
        keys.pop_back();
        break;
      case json::parse_event_t::key:
        if (!keys.empty() && !keys.back().insert(parsed.get<std::string>()).second) repeated = true;
        break;
      default:
        break;
    }
    return true;
  };
  json doc = json::parse(text.begin(), text.end(), callback, /*allow_exceptions=*/false);
  if (doc.is_discarded() || repeated) return std::nullopt;
  return doc;
}

bool read_id(const json& value, std::optional<std::string>& out) {
  if (value.is_null()) {
    out.reset();
    return true;
  }
  if (!value.is_string()) return false;
  auto text = value.get<std::string>();
  out = text.empty() ? std::nullopt : std::optional(text);
  return true;
}

bool read_expanded(const json& value, std::map<std::string, bool>& out) {
  if (!value.is_object()) return false;
  for (const auto& [key, flag] : value.items()) {
    if (!flag.is_boolean()) return false;
    out[key] = flag.get<bool>();
  }
  return true;
}

// The four values in file order, each absent or present.
std::optional<InstanceViewState> read_values(const json* id, const json* sort,
                                             const json* group_mode, const json* expanded) {
  InstanceViewState state;
  std::string sort_text, mode_text;
  if (id && !read_id(*id, state.current_id)) return std::nullopt;
  if (sort) {
    if (!sort->is_string()) return std::nullopt;
    sort_text = sort->get<std::string>();
  }
  if (group_mode) {
    if (!group_mode->is_string()) return std::nullopt;
    mode_text = group_mode->get<std::string>();
  }
  if (expanded && !read_expanded(*expanded, state.expanded)) return std::nullopt;
  state.sort = normalise_sort(sort_text);
  state.group_mode = normalise_group_mode(mode_text);
  return state;
}

}  // namespace

std::string normalise_sort(std::string_view key) {
  if (key == "name" || key == "version" || key == "lastplay") return std::string(key);
  return "playtime";
}

std::string normalise_group_mode(std::string_view mode) {
  return mode == "loader" ? "loader" : "none";
}

std::filesystem::path view_state_path(const std::filesystem::path& launcher_dir) {
  return launcher_dir / "instance_view.json";
}

InstanceViewState parse_view_state(std::string_view text) {
  auto doc = parse_strict(text);
  if (!doc) return {};
  auto at = [&](std::string_view key) -> const json* {
    auto found = doc->find(key);
    return found == doc->end() ? nullptr : &*found;
  };
  std::optional<InstanceViewState> state;
  if (doc->is_object()) {
    state = read_values(at("current_id"), at("sort"), at("group_mode"), at("expanded"));
  } else if (doc->is_array() && doc->size() <= 4) {
    auto item = [&](std::size_t i) { return i < doc->size() ? &(*doc)[i] : nullptr; };
    state = read_values(item(0), item(1), item(2), item(3));
  }
  return state.value_or(InstanceViewState{});
}

std::string format_view_state(const InstanceViewState& state) {
  // ordered_json keeps the file's key order; std::map already sorts the groups.
  nlohmann::ordered_json doc;
  doc["current_id"] = state.current_id ? nlohmann::ordered_json(*state.current_id) : nullptr;
  doc["sort"] = state.sort;
  doc["group_mode"] = state.group_mode;
  if (!state.expanded.empty()) {
    nlohmann::ordered_json groups = nlohmann::ordered_json::object();
    for (const auto& [key, flag] : state.expanded) groups[key] = flag;
    doc["expanded"] = std::move(groups);
  }
  return doc.dump(2);
}

InstanceViewState load_view_state(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {};
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return {};
  return parse_view_state(text.str());
}

std::expected<void, std::string> write_view_state(const std::filesystem::path& file,
                                                  const InstanceViewState& state) {
  auto written = shared::write_file_atomically(file, format_view_state(state));
  if (!written) return std::unexpected(written.error().message());
  return {};
}

void save_view_state(const std::filesystem::path& file, const InstanceViewState& state) {
  if (auto saved = write_view_state(file, state); !saved)
    logging::warn(kTarget, "could not save the instance view state to {}: {}", file.string(),
                  saved.error());
}

}  // namespace usecases::game
