#pragma once
// Deleting an instance and resetting one (its game data goes, its
// configuration stays): each walks the folder entry by entry, stays on the
// folder's own file system, never follows a link, stops at its stop request
// between entries and says what it took and what is left. A run is recorded
// before its first step, so that one cut short (a kill, a closed window) is
// told at the next start.

#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "instance/removal.hpp"

namespace usecases::instance_removal {

enum class Kind { Delete, Reset };
std::string_view to_name(Kind kind);

// Where a reset sends the game data. A deletion always removes for good.
enum class Where { Trash, ForGood };

// Sends one entry of an instance's folder (a file or a folder with what it
// holds) to the desktop's trash; why not, when there is none or it refused.
using Trash = std::function<std::expected<void, std::string>(const std::filesystem::path&)>;

// What a run did; `removal.removed` counts entries removed, or sent to the
// trash, which are counted in `trashed` too.
struct Outcome {
  instance::Removal removal;
  Where where = Where::ForGood;
  std::uint64_t trashed = 0;
};

// The game data of the instance (everything but `instance.toml` and the
// background picture) goes to the trash (`where` Trash: an entry the trash
// refuses stays, the player was promised the trash) or for good. An instance
// whose `instance.toml` does not read is not touched (the error), so that no
// reset leaves a folder without the configuration it promised to keep. A mount
// point, or an entry holding one, is left whole. Blocks.
[[nodiscard]] std::expected<Outcome, std::string> reset(const std::filesystem::path& instances_root,
                                                        const std::string& id, Where where,
                                                        const Trash& trash,
                                                        const instance::RemovalWatch& watch);

// Deletes the instance with everything in it (for good); the error when there
// is no such instance. Blocks.
[[nodiscard]] std::expected<Outcome, std::string> remove(
    const std::filesystem::path& instances_root, const std::string& id,
    const instance::RemovalWatch& watch);

// The record of a run, in the data folder while it runs.
struct Journal {
  Kind kind = Kind::Delete;
  std::string id;
  std::string name;  // the instance's name as the question showed it
  bool operator==(const Journal&) const = default;
};

inline constexpr std::string_view kJournalName = "instance_removal.json";
std::filesystem::path journal_file(const std::filesystem::path& data_dir);
// Written atomically and synced before the first entry goes.
[[nodiscard]] std::expected<void, std::string> write_journal(const std::filesystem::path& file,
                                                             const Journal& journal);
// None when there is none; a journal that does not read is logged and removed.
std::optional<Journal> read_journal(const std::filesystem::path& file);
void remove_journal(const std::filesystem::path& file);

}  // namespace usecases::instance_removal
