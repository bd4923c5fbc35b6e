#pragma once
// The record of a storage move in flight. It is written before the first entry
// leaves its folder and kept up to date at each phase, in the platform data
// directory beside locations.toml: that folder is found from the environment
// alone, before anything else is read, and no move takes it along (the
// launcher root's move leaves both files behind). The next start reads it and
// finishes the move or puts everything back, so that a kill, a crash or a
// power cut never leaves the data under the hidden staging names.

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "instance/instances.hpp"
#include "usecases/storage/move_root.hpp"

namespace usecases::storage {

inline constexpr std::string_view kJournalName = "storage_move.json";
// Held by the process that moves (flock), so that another copy's start-up
// never takes a running move for an interrupted one.
inline constexpr std::string_view kJournalLockName = "storage_move.lock";
// The name an entry has in the new folder until every entry arrived.
inline constexpr std::string_view kStagingPrefix = instance::kMovingPrefix;

struct MoveJournal {
  enum class Phase {
    Staging,   // entries go to their staging names; a restart puts them back
    Placing,   // every entry reached its staging name; a restart finishes the move
    Recorded,  // locations.toml names the new folder; only the old copies may be left
  };

  RootKind kind = RootKind::Instances;
  std::filesystem::path from;
  std::filesystem::path to;
  bool renamed = true;                       // one file system: entries renamed, not copied
  std::vector<std::filesystem::path> names;  // the entries, by name
  Phase phase = Phase::Staging;
  std::vector<Recorded> records;  // what locations.toml gets once they arrived

  bool operator==(const MoveJournal&) const = default;
};

// `data_dir`/storage_move.json; the default: beside locations.toml.
std::filesystem::path journal_file(const std::filesystem::path& data_dir);
[[nodiscard]] std::expected<std::filesystem::path, std::string> default_journal_file();

// Written atomically and synced; the folder is created.
[[nodiscard]] std::expected<void, std::string> write_journal(const std::filesystem::path& file,
                                                             const MoveJournal& journal);
// None when there is no journal; an error when it cannot be read or used.
[[nodiscard]] std::expected<std::optional<MoveJournal>, std::string> read_journal(
    const std::filesystem::path& file);
void remove_journal(const std::filesystem::path& file);

// What moves left whole in their old place (a mount, another disk), as the
// player reads them ("instances/Alpha/saves"), kept beside the journal until
// the window told it: a move that ends in a restart is told after it.
inline constexpr std::string_view kLeftInPlaceName = "storage_move_left.json";
// Adds `names` to the record beside `journal_file`.
void note_left_in_place(const std::filesystem::path& journal_file,
                        const std::vector<std::string>& names);
// The names recorded beside `journal_file` (the default place: none given),
// once: the record goes.
std::vector<std::string> take_left_in_place(const std::filesystem::path& journal_file);
std::vector<std::string> take_left_in_place();

// What start-up did about a move an earlier run left unfinished.
struct Recovery {
  enum class Outcome {
    Finished,    // the data is in the new folder, recorded in locations.toml
    RolledBack,  // the data is back in the old folder
    Failed,      // neither could be done; the journal stays for the next start
  };
  Outcome outcome = Outcome::Failed;
  std::optional<MoveJournal> journal;  // none when the journal itself was unusable
  std::string error;                   // why it failed, or why it was undone, not finished

  bool operator==(const Recovery&) const = default;
};

// What a recovery does with the old copies of a move across file systems, once
// the new folder is recorded.
enum class OldCopies {
  Remove,  // removed before it returns, and the journal with them
  Leave,   // left with the journal at "recorded", for remove_old_copies_in_background
};

// Finishes or undoes the move `journal_file` records, then removes the file.
// Nothing when there is none, or when another process holds the move (it is
// still running). Runs at start-up before anything reads locations.toml, the
// settings or the instances, and so before the log is set up: the outcome is
// logged by `log_recovery` once it is.
std::optional<Recovery> recover_interrupted_move(const std::filesystem::path& journal_file,
                                                 OldCopies old_copies = OldCopies::Remove);
// The same at the default place; the outcome is also kept for `take_recovery`.
std::optional<Recovery> recover_interrupted_move(OldCopies old_copies = OldCopies::Remove);

// The log lines of what a recovery did.
void log_recovery(const Recovery& recovery);

// The outcome of this process's start-up recovery, once (for the window).
std::optional<Recovery> take_recovery();

}  // namespace usecases::storage
