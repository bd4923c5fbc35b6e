/*
 * Converts the game view's state between JSON text and a struct, and loads and saves it on disk.
 * Loading reads the whole file, parses it and normalises the sort and grouping; one failure on the
 * way drops the partly read state for a default one. Saving formats the struct and replaces the
 * file, with no normalising, so the file holds the strings as the caller set them.
 */
#include "usecases/game/view_state.hpp"

#include "logging/log.hpp"
#include "records/json.hpp"
#include "shared/atomic_file.hpp"
#include "shared/fd.hpp"

namespace usecases::game {
namespace {

constexpr std::string_view kTarget = "pelmo_launcher::usecases::game";

// Reads the values an array gives, in member order; later members may be left out.
struct LeadingValues {
  // Held by reference, so the node must outlive the reader.
  const records::json::Node& node;
  std::size_t index = 0;
  bool ok = true;

  template <class M>
  void operator()(std::string_view, M& member) {
    // Members beyond the array's end keep their defaults, and after one failed read the rest are
    // skipped. ["a", "name"] sets current_id and sort, and leaves group_mode and expanded as they
    // were.
    if (!ok || index >= node.value().size()) return;
    ok = records::json::read(node.element(index++), member).has_value();
  }
};

std::optional<InstanceViewState> read_state(std::string_view text) {
  auto document = records::json::Document::parse(text);
  if (!document) return std::nullopt;
  const records::json::Node root = document->root();
  InstanceViewState state;
  if (root.value().is_object()) {
    if (!records::json::read(root, state)) return std::nullopt;
  } else if (root.value().is_array() && root.value().size() <= 4) {
    LeadingValues reader{root};
    InstanceViewState::fields(state, reader);
    if (!reader.ok) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // An empty id counts as no current instance, so callers need to test only the optional.
  if (state.current_id && state.current_id->empty()) state.current_id.reset();
  state.sort = normalise_sort(state.sort);
  state.group_mode = normalise_group_mode(state.group_mode);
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
  return read_state(text).value_or(InstanceViewState{});
}

std::string format_view_state(const InstanceViewState& state) {
  auto doc = records::json::to_json(state);
  if (state.expanded.empty()) doc.erase("expanded");
  return doc.dump(2);
}

InstanceViewState load_view_state(const std::filesystem::path& file) {
  auto text = shared::read_whole_file(file);
  if (!text) return {};
  return parse_view_state(*text);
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
