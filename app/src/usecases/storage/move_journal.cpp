/*
 * Keeps the record of a storage move on disk and uses it at the next start to complete or undo a
 * move that was cut short. The phase decides the way: a journal still in Staging is rolled back,
 * one in Placing is finished or, if that fails, rolled back, and one in Recorded only needs its
 * old copies cleared. The journal is removed last, so a recovery that is itself interrupted can
 * run again from the same file. Recovery runs under the lock file beside the journal, and its
 * result is kept in memory until take_recovery collects it.
 */
#include "usecases/storage/move_journal.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <ctime>
#include <mutex>

#include "logging/log.hpp"
#include "records/file_store.hpp"
#include "shared/atomic_file.hpp"
#include "shared/fd.hpp"
#include "shared/file_walk.hpp"
#include "shared/hex.hpp"
#include "shared/own_file.hpp"
#include "shared/utf8.hpp"
#include "storage/paths.hpp"
#include "usecases/storage/old_copies.hpp"

namespace usecases::storage {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kTarget = "storage";

// Anything but a string gives nothing, including the null that journal_from passes in for a
// missing key.
std::optional<RootKind> kind_of(const json& value) {
  if (!value.is_string()) return std::nullopt;
  return root_kind(value.get_ref<const std::string&>());
  return std::nullopt;
}

// Both write_journal and journal_from use this table, so a phase that is written here is also
// understood when read. Changing a name makes journals already on disk unreadable.
constexpr std::array<std::pair<MoveJournal::Phase, std::string_view>, 3> kPhases{{
    {MoveJournal::Phase::Staging, "staging"},
    {MoveJournal::Phase::Placing, "placing"},
    {MoveJournal::Phase::Recorded, "recorded"},
}};

// A path as text, or as {"hex": ...} when its bytes are not UTF-8: JSON holds
// only text, and every name in the folder must come back exactly.
json path_value(const fs::path& path) {
  // For example, a name of the two bytes 80 and 61 (hex) is not UTF-8 and is stored as {"hex":
  // "8061"}.
  const std::string& bytes = path.native();
  if (shared::utf8::is_valid(bytes)) return bytes;
  return json{{"hex", shared::hex::encode(bytes)}};
}

// The reverse of path_value; a value of another shape, or hex text that does not decode, gives
// nothing.
std::optional<fs::path> path_of(const json& value) {
  if (value.is_string()) return fs::path(value.get<std::string>());
  if (!value.is_object() || !value.contains("hex") || !value["hex"].is_string()) {
    return std::nullopt;
  }
  auto bytes = shared::hex::decode(value["hex"].get_ref<const std::string&>());
  if (!bytes) return std::nullopt;
  return fs::path(std::move(*bytes));
}

// A name of an entry: one plain segment, never a way out of its folder.
bool plain_name(const fs::path& name) {
  // The names are joined to the old and new folders and then renamed or deleted. A name such as
  // ../x would reach outside them, and an absolute one would replace the folder altogether.
  const std::string& text = name.native();
  return !text.empty() && text != "." && text != ".." && text.find('/') == std::string::npos;
}

// Accepts a journal whole or not at all, since files are moved and deleted by what it says. A
// missing key is read as null and fails the type check of its field. The test for an object comes
// first because value() throws on other JSON types.
std::expected<MoveJournal, std::string> journal_from(const json& doc) {
  const auto bad = [](std::string what) { return std::unexpected("the journal " + what); };
  if (!doc.is_object()) return bad("is not an object");
  MoveJournal journal;
  const auto kind = kind_of(doc.value("kind", json()));
  if (!kind) return bad("names no kind of folder");
  journal.kind = *kind;
  const auto from = path_of(doc.value("from", json()));
  const auto to = path_of(doc.value("to", json()));
  if (!from || !to || from->empty() || to->empty()) return bad("names no folders");
  journal.from = *from;
  journal.to = *to;
  if (!doc.contains("renamed") || !doc["renamed"].is_boolean()) return bad("has no mode");
  journal.renamed = doc["renamed"].get<bool>();
  const json phase = doc.value("phase", json());
  // Tells a phase that was read from the one a new MoveJournal starts with; guessing could undo a
  // move that had already been recorded.
  bool known = false;
  for (const auto& [value, name] : kPhases) {
    if (phase.is_string() && phase.get_ref<const std::string&>() == name) {
      journal.phase = value;
      known = true;
    }
  }
  if (!known) return bad("has no phase");
  // The list must be there, though it may be empty; the same holds for the locations below.
  const json names = doc.value("names", json());
  if (!names.is_array()) return bad("lists no entries");
  for (const auto& value : names) {
    auto name = path_of(value);
    if (!name || !plain_name(*name)) return bad("lists an entry that is not a plain name");
    journal.names.push_back(*name);
  }
  const json records = doc.value("records", json());
  if (!records.is_array()) return bad("lists no locations");
  for (const auto& value : records) {
    if (!value.is_object()) return bad("lists a location that is not an object");
    const auto record_kind = kind_of(value.value("kind", json()));
    const auto folder = path_of(value.value("folder", json()));
    if (!record_kind || !folder) return bad("lists a location without kind or folder");
    journal.records.push_back({*record_kind, *folder});
  }
  return journal;
}

// Uses lstat, so a symbolic link counts as an entry itself, even when its target is gone. An lstat
// that fails for another reason also reads as absent.
bool present(const fs::path& path) {
  struct stat there {};
  return ::lstat(path.c_str(), &there) == 0;
}

// The staging name lies directly in the new folder, next to the final name, so placing an entry is
// a rename within one directory.
fs::path staging_of(const MoveJournal& journal, const fs::path& name) {
  return journal.to / (std::string(kStagingPrefix) + name.native());
}

// Puts every entry back into the old folder. A rename moved the entry itself,
// which goes back from wherever it got to; a copy left the old entry in place,
// and only copies the move made are removed: everything under a staging name
// (the check refused a folder that held one), and a placed copy that equals
// its source.
std::expected<void, std::string> roll_back(const MoveJournal& journal) {
  // Trouble with one entry is noted and the loop goes on, so that as many entries as possible get
  // back. Any note makes the whole rollback fail in the end.
  std::string problems;
  const auto problem = [&](const fs::path& name, const std::string& what) {
    if (!problems.empty()) problems += "; ";
    problems += shared::utf8::lossy(name.native()) + ": " + what;
  };
  // Goes backwards through the list: a, b, c are put back as c, b, a.
  for (auto it = journal.names.rbegin(); it != journal.names.rend(); ++it) {
    const fs::path source = journal.from / *it;
    const fs::path staging = staging_of(journal, *it);
    const fs::path placed = journal.to / *it;
    if (!present(source)) {
      // The old place is empty, so the entry itself was moved: it is looked for under its staging
      // name first, then under its final one.
      const fs::path* now = present(staging) ? &staging : present(placed) ? &placed : nullptr;
      if (now == nullptr) {
        problem(*it, "it is in neither folder");
        continue;
      }
      if (auto error = rename_new(*now, source)) problem(*it, error.message());
      continue;
    }
    if (journal.renamed) {
      // The entry never left; whatever else has its names is not the move's.
      if (present(staging)) problem(*it, "it is in both folders");
      continue;
    }
    // The move's own copies; a mount made in one since is left whole.
    const auto remove_copy = [&](const fs::path& copy) {
      auto removed = shared::walk::remove_path(copy);
      if (!removed.error.empty()) problem(*it, removed.error);
      for (const auto& mount : removed.mounts) problem(*it, mount + " is a mount");
    };
    if (present(staging)) remove_copy(staging);
    if (present(placed)) {
      // A placed entry that differs from its source, or cannot be compared, stays where it is and
      // is not reported as a problem.
      auto same = same_tree(source, placed);
      if (same && *same) remove_copy(placed);
    }
  }
  if (!problems.empty()) return std::unexpected(problems);
  return {};
}

// Gives every entry its own name in the new folder; false when one is in none
// of the places the move puts it.
std::expected<void, std::string> place_all(const MoveJournal& journal) {
  for (const auto& name : journal.names) {
    const fs::path placed = journal.to / name;
    const fs::path staging = staging_of(journal, name);
    // Already placed by an earlier run, which lets this be repeated. If a run stopped after a of
    // {a, b}, the next one skips a and renames b.
    if (present(placed) && !present(staging)) continue;
    if (!present(staging)) {
      // Stops at the first entry that is missing; finish then undoes the move.
      return std::unexpected(shared::utf8::lossy(name.native()) + ": it did not arrive");
    }
    if (auto error = rename_new(staging, placed)) {
      return std::unexpected(shared::utf8::lossy(name.native()) + ": " + error.message());
    }
  }
  return {};
}

// Brings a move past staging to its end: places the entries, records the locations, then clears
// the old copies. The new phase is saved between the last two, so that a later start does not
// place or record again.
Recovery finish(const fs::path& file, MoveJournal journal, OldCopies old_copies) {
  if (journal.phase == MoveJournal::Phase::Placing) {
    auto placed = place_all(journal);
    // The locations are written only once every entry has its final name; otherwise they would
    // point to an incomplete folder. A placing error is passed on as if recording had failed, so
    // one branch handles both.
    auto recorded = placed ? record_locations(journal.records)
                           : std::expected<void, std::string>(std::unexpected(placed.error()));
    if (!recorded) {
      logging::warn(kTarget, "the interrupted move to {} cannot be finished ({}); undoing it",
                    journal.to.string(), recorded.error());
      // Back to Staging before anything is undone: if this run ends half-way, the next start goes
      // on with the rollback instead of trying to finish.
      journal.phase = MoveJournal::Phase::Staging;
      (void)write_journal(file, journal);
      if (auto back = roll_back(journal); !back) {
        // The journal is kept here, so the next start tries again; the text joins the reason for
        // undoing with what went wrong while undoing.
        return {Recovery::Outcome::Failed, journal, recorded.error() + "; " + back.error()};
      }
      remove_journal(file);
      return {Recovery::Outcome::RolledBack, journal, recorded.error()};
    }
    // From here the new folder is the one in use, and a later start only has the old copies left
    // to clear.
    journal.phase = MoveJournal::Phase::Recorded;
    (void)write_journal(file, journal);
  }
  // The journal stays until they are gone: a run that ends first leaves them to the next start.
  if (old_copies == OldCopies::Leave && !journal.renamed) {
    return {Recovery::Outcome::Finished, journal, {}};
  }
  std::vector<std::string> left;
  (void)remove_old_copies(journal, {}, &left);
  // Noted before the journal goes: a run that ends between the two repeats the cleaning, and names
  // already noted are not added twice.
  if (!left.empty()) note_left_in_place(file, left);
  remove_journal(file);
  return {Recovery::Outcome::Finished, journal, {}};
}

// Chooses by phase. In Staging the old folder is still the one in use, so the move is undone; in a
// later phase it is finished. A rollback that fails keeps the journal for the next start.
Recovery recover(const fs::path& file, MoveJournal journal, OldCopies old_copies) {
  if (journal.phase != MoveJournal::Phase::Staging) {
    return finish(file, std::move(journal), old_copies);
  }
  if (auto back = roll_back(journal); !back) {
    return {Recovery::Outcome::Failed, journal, back.error()};
  }
  remove_journal(file);
  return {Recovery::Outcome::RolledBack, journal, {}};
}

// Guards g_kept, the result of the last recovery, which is stored by one call and collected by
// another.
std::mutex g_kept_lock;
std::optional<Recovery> g_kept;

}  // namespace

namespace {

fs::path left_in_place_file(const fs::path& journal_file) {
  return journal_file.parent_path() / kLeftInPlaceName;
}

// A note that is missing, unreadable or not in the expected form counts as empty, and items that
// are not text are skipped. The parse is told not to throw; a failed one gives a value that is not
// an object.
std::vector<std::string> read_left_in_place(const fs::path& file) {
  std::vector<std::string> names;
  auto text = shared::read_own_file(file);
  if (!text) return names;
  const json doc = json::parse(*text, nullptr, false);
  if (!doc.is_object() || !doc.contains("left") || !doc["left"].is_array()) return names;
  for (const auto& name : doc["left"]) {
    if (name.is_string()) names.push_back(name.get<std::string>());
  }
  return names;
}

}  // namespace

// Adds to the names of earlier moves that nobody has collected yet: a file with a, b and new names
// b, c ends up with a, b, c. A failed write is only logged, since the move itself is done.
void note_left_in_place(const fs::path& journal_file, const std::vector<std::string>& names) {
  const fs::path file = left_in_place_file(journal_file);
  auto all = read_left_in_place(file);
  for (const auto& name : names) {
    if (std::ranges::find(all, name) == all.end()) all.push_back(name);
  }
  json left = json::array();
  // JSON output throws on text that is not UTF-8, so such bytes are replaced; the names serve as
  // text, not as paths to open.
  for (const auto& name : all) left.push_back(shared::utf8::lossy(name));
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (auto written = shared::write_file_atomically(file, json{{"left", left}}.dump(2) + "\n",
                                                   shared::kOwnRecord);
      !written) {
    logging::warn(kTarget, "could not note what the move left in its old place: {}",
                  written.error().message());
  }
}

// Reads the names and deletes the file, so they are handed out once. If the file cannot be
// deleted, the next call gives them again.
std::vector<std::string> take_left_in_place(const fs::path& journal_file) {
  const fs::path file = left_in_place_file(journal_file);
  auto names = read_left_in_place(file);
  std::error_code ec;
  fs::remove(file, ec);
  return names;
}

std::vector<std::string> take_left_in_place() {
  auto journal = default_journal_file();
  if (!journal) return {};
  return take_left_in_place(*journal);
}

fs::path journal_file(const fs::path& data_dir) {
  return data_dir / kJournalName;
}

// Uses the platform's data folder and not the launcher folder, which may be the very one being
// moved; the next start finds the journal without knowing where the move got to.
std::expected<fs::path, std::string> default_journal_file() {
  auto dir = ::storage::platform::data_dir();
  if (!dir) return std::unexpected(dir.error().message());
  return journal_file(*dir);
}

// Replaces the whole file in one step, so a crash leaves the previous journal or the new one,
// never half of one. The caller learns of a failure through the result.
std::expected<void, std::string> write_journal(const fs::path& file, const MoveJournal& journal) {
  json names = json::array();
  for (const auto& name : journal.names) names.push_back(path_value(name));
  json records = json::array();
  for (const auto& record : journal.records) {
    // Paths go through path_value here as well, because dump throws on bytes that are not UTF-8.
    records.push_back({{"kind", to_name(record.kind)}, {"folder", path_value(record.folder)}});
  }
  std::string_view phase;
  for (const auto& [value, name] : kPhases) {
    if (value == journal.phase) phase = name;
  }
  const json doc{{"kind", to_name(journal.kind)},
                 {"from", path_value(journal.from)},
                 {"to", path_value(journal.to)},
                 {"renamed", journal.renamed},
                 {"phase", phase},
                 {"names", names},
                 {"records", records}};
  std::error_code ec;
  fs::create_directories(file.parent_path(), ec);
  if (ec) return std::unexpected(ec.message());
  auto written = shared::write_file_atomically(file, doc.dump(2) + "\n", shared::kOwnRecord);
  if (!written) return std::unexpected(written.error().message());
  return {};
}

// Has three results: an empty optional when there is no file, an error when the file cannot be
// read or understood, and otherwise the journal. Callers must tell the first two apart, as only
// the first means that no move was under way.
std::expected<std::optional<MoveJournal>, std::string> read_journal(const fs::path& file) {
  auto text = shared::read_own_file(file);
  if (text && !shared::utf8::is_valid(*text)) {
    // Turned into a read error, so it takes the same way out as a failed read instead of reaching
    // the parser.
    text = std::unexpected(std::make_error_code(std::errc::illegal_byte_sequence));
  }
  if (!text) {
    if (text.error() == std::errc::no_such_file_or_directory) return std::nullopt;
    return std::unexpected(text.error().message());
  }
  const json doc = json::parse(*text, nullptr, false);
  if (doc.is_discarded()) return std::unexpected(std::string("the journal is not JSON"));
  auto journal = journal_from(doc);
  if (!journal) return std::unexpected(journal.error());
  return std::move(*journal);
}

void remove_journal(const fs::path& file) {
  std::error_code ec;
  fs::remove(file, ec);
  // Not fatal: the journal that stays is looked at again by the next start. A file that is already
  // gone is no error.
  if (ec) logging::warn(kTarget, "could not remove {}: {}", file.string(), ec.message());
}

// Gives nothing when there is no journal or another process holds the lock; otherwise tells what
// became of the move. The caller chooses whether old copies are removed now or left for later.
std::optional<Recovery> recover_interrupted_move(const fs::path& file, OldCopies old_copies) {
  if (!present(file)) return std::nullopt;
  // A move that runs holds the lock: it is not ours to finish.
  shared::UniqueFd lock = shared::open_own_lock(file.parent_path() / kJournalLockName);
  // LOCK_NB makes a start go on at once instead of waiting for another process's move. The lock is
  // held by the local `lock`, so it covers the whole recovery.
  if (lock.valid() && ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) {
    logging::info(kTarget, "another copy moves the data; its journal is left alone");
    return std::nullopt;
  }
  // A folder or a pipe at the journal's name holds no move: it is moved aside
  // like any of the launcher's own files, and the window says where it went.
  struct stat seen {};
  // lstat looks at the name itself; a symbolic link is let through and left to read_journal.
  if (::lstat(file.c_str(), &seen) == 0 && !S_ISREG(seen.st_mode) && !S_ISLNK(seen.st_mode)) {
    auto kept = shared::move_aside_now(file);
    return Recovery{Recovery::Outcome::Failed, std::nullopt,
                    file.string() + " is not a regular file" +
                        (kept ? "; kept as " + kept->string() : std::string())};
  }
  auto journal = read_journal(file);
  // Stays empty if the journal disappeared between the first look and the read, as when a running
  // move ended just then.
  std::optional<Recovery> recovery;
  if (!journal) {
    // Kept for a person to read: it may be all that tells where the data went.
    const std::time_t now = std::time(nullptr);
    auto kept = records::move_aside(file, std::to_string(now), 1);
    recovery = Recovery{Recovery::Outcome::Failed, std::nullopt,
                        journal.error() + (kept ? "; kept as " + kept->string() : std::string())};
  } else if (*journal) {
    recovery = recover(file, std::move(**journal), old_copies);
  }
  return recovery;
}

// Works on the default journal and also keeps a copy of the result for take_recovery. Without a
// data folder there is nothing to recover.
std::optional<Recovery> recover_interrupted_move(OldCopies old_copies) {
  auto file = default_journal_file();
  if (!file) return std::nullopt;
  auto recovery = recover_interrupted_move(*file, old_copies);
  if (recovery) {
    // Taken only to store the result, so the file work above does not block take_recovery.
    std::lock_guard guard(g_kept_lock);
    g_kept = recovery;
  }
  return recovery;
}

void log_recovery(const Recovery& recovery) {
  // A recovery without a journal comes from a file that could not be used, so there are no folders
  // to name.
  if (!recovery.journal) {
    logging::error(kTarget, "the record of an interrupted move cannot be used: {}", recovery.error);
    return;
  }
  const std::string from = shared::utf8::lossy(recovery.journal->from.string());
  const std::string to = shared::utf8::lossy(recovery.journal->to.string());
  switch (recovery.outcome) {
    case Recovery::Outcome::Finished:
      logging::warn(kTarget, "finished the interrupted move from {} to {}", from, to);
      return;
    case Recovery::Outcome::RolledBack:
      // The error is empty when a move in Staging was simply undone, and set when finishing was
      // tried first and failed.
      if (recovery.error.empty()) {
        logging::warn(kTarget, "undid the interrupted move from {} to {}", from, to);
      } else {
        logging::warn(kTarget,
                      "undid the interrupted move from {} to {}, which could not be "
                      "finished: {}",
                      from, to, recovery.error);
      }
      return;
    case Recovery::Outcome::Failed:
      // Leaves the switch for the error message below, which the other outcomes never reach.
      break;
  }
  logging::error(kTarget,
                 "the interrupted move from {} to {} can be neither finished nor undone: {}", from,
                 to, recovery.error);
}

// Empties the kept result while handing it over, so a second call gives nothing until another
// recovery has run.
std::optional<Recovery> take_recovery() {
  std::lock_guard guard(g_kept_lock);
  return std::exchange(g_kept, std::nullopt);
}

}  // namespace usecases::storage
