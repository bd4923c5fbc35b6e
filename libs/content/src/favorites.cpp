#include "content/favorites.hpp"

#include <array>

#include "files.hpp"
#include "json_record.hpp"
#include "logging/log.hpp"
#include "shared/atomic_file.hpp"
#include "text.hpp"

namespace content::favorites {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "content::favorites";

using detail::Field;
using detail::FieldType;

constexpr std::array kFields{
    Field{"platform", FieldType::String, true},
    Field{"content_type", FieldType::String, true},
    Field{"project_id", FieldType::String, true},
};
constexpr detail::Schema kSchema{"Favorite", kFields};

std::expected<std::vector<Favorite>, Error> parse(std::string_view text) {
  // The JSON reader takes a NUL byte for the end of its input.
  if (auto nul = text.find('\0'); nul != std::string_view::npos) {
    return std::unexpected(Error::json("unexpected NUL byte at offset " + std::to_string(nul)));
  }
  auto doc = detail::JsonDoc::parse(text);
  if (!doc) return std::unexpected(Error::json(doc.error()));
  const nlohmann::json& root = doc->root();
  if (!root.is_array()) {
    return std::unexpected(
        Error::json(std::string("invalid type: expected a list, found ") + root.type_name()));
  }
  std::vector<Favorite> list;
  for (const auto& element : root) {
    auto record = detail::read_record(*doc, element, kSchema);
    if (!record) return std::unexpected(Error::json(record.error()));
    list.push_back({*record->string("platform"), *record->string("content_type"),
                    *record->string("project_id")});
  }
  return list;
}

std::expected<void, Error> save_logged(const fs::path& launcher_dir,
                                       const std::vector<Favorite>& list) {
  auto saved = save(launcher_dir, list);
  if (!saved) logging::warn(kTarget, "Failed to write favorites: {}", saved.error().message());
  return saved;
}

}  // namespace

fs::path file_path(const fs::path& launcher_dir) {
  return launcher_dir / "favorites.json";
}

std::expected<std::vector<Favorite>, Error> load(const fs::path& launcher_dir) {
  const fs::path path = file_path(launcher_dir);
  std::error_code ec;
  (void)fs::status(path, ec);
  if (ec) return std::vector<Favorite>{};  // most often: no favourites yet
  auto text = detail::read_whole_file(path);
  if (!text) return std::unexpected(Error::io(text.error()));
  if (!detail::is_valid_utf8(*text)) {
    return std::unexpected(Error::io(std::make_error_code(std::errc::illegal_byte_sequence)));
  }
  return parse(*text);
}

std::expected<void, Error> save(const fs::path& launcher_dir, const std::vector<Favorite>& list) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::array();
  for (const auto& favorite : list) {
    doc.push_back({{"platform", favorite.platform},
                   {"content_type", favorite.content_type},
                   {"project_id", favorite.project_id}});
  }
  const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  auto written = shared::write_file_atomically(file_path(launcher_dir), text);
  if (!written) return std::unexpected(Error::io(written.error()));
  return {};
}

std::expected<void, Error> add(const fs::path& launcher_dir, const Favorite& favorite) {
  auto list = load(launcher_dir);
  if (!list) return std::unexpected(list.error());
  if (std::ranges::find(*list, favorite) != list->end()) return {};
  list->push_back(favorite);
  return save_logged(launcher_dir, *list);
}

std::expected<void, Error> remove(const fs::path& launcher_dir, const Favorite& favorite) {
  auto list = load(launcher_dir);
  if (!list) return std::unexpected(list.error());
  std::erase(*list, favorite);
  return save_logged(launcher_dir, *list);
}

}  // namespace content::favorites
