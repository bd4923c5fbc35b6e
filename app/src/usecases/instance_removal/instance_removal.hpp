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
// holds) to the desktop's trash and gives where it landed; why not, when
// there is none or it refused.
using Trash = shared::walk::Trash;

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
// point, or an entry holding one, is left whole (an entry that the trash took
// with a mount point made meanwhile is taken back), as is an instance folder
// that is itself a mount point. Blocks.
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
  std::string name;   // the instance's name as the question showed it
  std::string token;  // repeated by the run's mark in the instance's folder
  // Whether an entry may have gone: written false before the run and true
  // before its first entry goes (a record without it counts as begun).
  bool begun = true;
  bool operator==(const Journal&) const = default;
};

inline constexpr std::string_view kJournalName = "instance_removal.json";
std::filesystem::path journal_file(const std::filesystem::path& data_dir);
// Written atomically and synced, owner-only, as a plain file whatever is at
// its name (a link there is removed, never followed).
[[nodiscard]] std::expected<void, std::string> write_journal(const std::filesystem::path& file,
                                                             const Journal& journal);
// None when there is none. A record that does not read is moved aside (a
// link in its place removed); one that is not the player's, or that others
// may write, is dropped. Each with a log line.
std::optional<Journal> read_journal(const std::filesystem::path& file);
void remove_journal(const std::filesystem::path& file);

// Why the record could not be written in the data folder `data_dir` now (a
// read-only or full disk), tried with a record's worth of bytes that are not
// kept; none when it can.
std::optional<std::string> record_trouble(const std::filesystem::path& data_dir);

// Before the first entry goes: the record (with a fresh token, not begun),
// then the mark in the instance's folder that repeats it (none in an entry
// that is a link, whose removal is one step). The journal as written.
[[nodiscard]] std::expected<Journal, std::string> begin_run(
    const std::filesystem::path& file, const std::filesystem::path& instances_root,
    Journal journal);
// Right before the run's first entry goes: the record says it has begun.
[[nodiscard]] std::expected<void, std::string> mark_begun(const std::filesystem::path& file,
                                                          Journal journal);
// The run is over, or its outcome was told: its mark and its record go.
void end_run(const std::filesystem::path& file, const std::filesystem::path& instances_root,
             const std::string& id);
// The run an earlier start cut short: a record of the player's whose
// instance folder holds the mark with its token. Anything else is dropped
// with a log line, and none is returned.
std::optional<Journal> interrupted_run(const std::filesystem::path& file,
                                       const std::filesystem::path& instances_root);

}  // namespace usecases::instance_removal
