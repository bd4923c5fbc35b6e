/*
 * Keeps the favorites of a launcher directory as one JSON list on disk. Each call builds a file
 * store from the path, the parser, the formatter and the error converter, then uses it once.
 * Loading and saving handle the whole list, while adding and removing hand the store a callback
 * that edits the loaded list in place.
 */
#include "content/favorites.hpp"

#include <algorithm>

#include "logging/log.hpp"
#include "records/file_store.hpp"
#include "records/json.hpp"

namespace content::favorites {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kTarget = "content::favorites";

using List = std::vector<Favorite>;

std::expected<List, Error> parse(std::string_view text) {
  auto list = records::json::parse<List>(text);
  if (!list) return std::unexpected(Error::json(list.error()));
  return std::move(*list);
}

// Indents by two spaces and leaves non-ASCII text unescaped; invalid UTF-8 is written as U+FFFD.
std::expected<std::string, Error> format(const List& list) {
  // Text was checked as UTF-8 when read; a record built in code with broken
  // text still writes rather than fails.
  return records::json::to_json(list).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

void log_failed_write(const Error& error) {
  logging::warn(kTarget, "Failed to write favorites: {}", error.message());
}

// `save` leaves the log line to its caller; `add` and `remove` write it.
records::FileStore<List, Error> store(const fs::path& launcher_dir, bool log_write_failure) {
  return {file_path(launcher_dir),
          {&parse, &format, &Error::io, {}, log_write_failure ? &log_failed_write : nullptr}};
}

}  // namespace

fs::path file_path(const fs::path& launcher_dir) {
  return launcher_dir / "favorites.json";
}

std::expected<List, Error> load(const fs::path& launcher_dir) {
  return store(launcher_dir, false).load();
}

std::expected<void, Error> save(const fs::path& launcher_dir, const List& list) {
  return store(launcher_dir, false).save(list);
}

std::expected<void, Error> add(const fs::path& launcher_dir, const Favorite& favorite) {
  return store(launcher_dir, true).modify([&](List& list) {
    // Keeps the list free of duplicates: an equal favorite leaves it untouched and the callback
    // answers false.
    if (std::ranges::find(list, favorite) != list.end()) return false;
    list.push_back(favorite);
    return true;
  });
}

std::expected<void, Error> remove(const fs::path& launcher_dir, const Favorite& favorite) {
  return store(launcher_dir, true).modify([&](List& list) {
    // Erases every equal entry, so repeats in the file go together; finding none is not an error.
    std::erase(list, favorite);
    return true;
  });
}

}  // namespace content::favorites
