#pragma once
// Favourite projects of the online platforms, shared by all instances, in
// `favorites.json` of the launcher directory.

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/error.hpp"

namespace content::favorites {

struct Favorite {
  std::string platform;      // "modrinth" or "curseforge"
  std::string content_type;  // "mods", "resourcepacks" or "packs"
  std::string project_id;

  static constexpr std::string_view kRecordName = "Favorite";
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("platform", self.platform);
    visit("content_type", self.content_type);
    visit("project_id", self.project_id);
  }
  bool operator==(const Favorite&) const = default;
};

std::filesystem::path file_path(const std::filesystem::path& launcher_dir);

// The stored list in file order; empty when there is no file. `Io` when it cannot
// be read or is not UTF-8, `Json` when it is not a list of favourites.
[[nodiscard]] std::expected<std::vector<Favorite>, Error> load(
    const std::filesystem::path& launcher_dir);

// Replaces the file (atomically) with the list, pretty-printed.
[[nodiscard]] std::expected<void, Error> save(const std::filesystem::path& launcher_dir,
                                              const std::vector<Favorite>& list);

// Appends the record unless an equal one is stored (then nothing is written). A
// file that cannot be loaded is left as it is and its error returned. Changes of
// the file are serialised.
[[nodiscard]] std::expected<void, Error> add(const std::filesystem::path& launcher_dir,
                                             const Favorite& favorite);

// Drops every equal record and rewrites the file, also when nothing was dropped.
[[nodiscard]] std::expected<void, Error> remove(const std::filesystem::path& launcher_dir,
                                                const Favorite& favorite);

}  // namespace content::favorites
