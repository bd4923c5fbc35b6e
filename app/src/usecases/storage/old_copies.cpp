/*
 * Deletes the source entries that a copying move left behind once its journal reached the recorded
 * phase. The background entry point claims the journal under a lock, then gives journal, lock and
 * running-move hold to one task. That task calls the synchronous removal and deletes the journal
 * only when the removal was not stopped. After a stop the journal remains, so a later call can
 * claim it and go on with what is still there.
 */
#include "usecases/storage/old_copies.hpp"

#include <sys/file.h>
#include <sys/stat.h>

#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "logging/log.hpp"
#include "shared/fd.hpp"
#include "shared/own_file.hpp"
#include "shared/utf8.hpp"
#include "usecases/storage/activity.hpp"

namespace usecases::storage {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kOldCopiesTarget = "storage";

bool entry_present(const fs::path& path) {
  struct stat there {};
  // Looks at the entry itself, not through it, so a dangling link still counts as present; a
  // failed lookup of whatever cause counts as absent.
  return ::lstat(path.c_str(), &there) == 0;
}

// A recorded move's journal, made this process's by its lock, and counted as
// a running move until the removal ends.
struct RecordedMove {
  fs::path file;
  MoveJournal journal;
  shared::UniqueFd lock;
  Moves::Hold running;
};

std::optional<RecordedMove> claim_recorded_move(const fs::path& file) {
  if (!entry_present(file)) return std::nullopt;
  shared::UniqueFd lock = shared::open_own_lock(file.parent_path() / kJournalLockName);
  // A lock held elsewhere refuses the claim at once instead of waiting. The journal is read only
  // after this succeeds, so the phase tested below cannot be changed by another holder of the
  // lock.
  if (!lock.valid() || ::flock(lock.get(), LOCK_EX | LOCK_NB) != 0) return std::nullopt;
  auto journal = read_journal(file);
  // Anything but a recorded move is the start's recovery's to finish or undo.
  if (!journal || !*journal || (*journal)->phase != MoveJournal::Phase::Recorded ||
      (*journal)->renamed) {
    return std::nullopt;
  }
  return RecordedMove{file, std::move(**journal), std::move(lock), moves().hold()};
}

}  // namespace

bool remove_old_copies(const MoveJournal& journal, const std::function<bool()>& ending,
                       std::vector<std::string>* left) {
  // Renamed entries left nothing behind in the old folder, so this counts as finished.
  if (journal.renamed) return true;
  for (const auto& name : journal.names) {
    const fs::path source = journal.from / name;
    // Only what arrived: an old entry without its new copy is all there is of it.
    if (!entry_present(journal.to / name) || !entry_present(source)) continue;
    auto removed = remove_old_copy(source, ending);
    for (const auto& kept : left_in_place_names(journal.from, removed.mounts)) {
      logging::warn(kOldCopiesTarget,
                    "left in the old place, as another disk or mount is there: {}",
                    shared::utf8::lossy(kept));
      if (left) left->push_back(kept);
    }
    // Tested after the mounts were passed on, so those met in a partly removed entry are still
    // reported.
    if (removed.stopped) return false;
    // A failure is logged and the loop goes on to the next name: true means that no stop was asked
    // for, not that each old copy is gone.
    if (!removed.error.empty()) {
      logging::warn(kOldCopiesTarget, "could not remove the old '{}': {}",
                    shared::utf8::lossy(source.string()), removed.error);
    }
  }
  return true;
}

support::runtime::TaskHandle remove_old_copies_in_background(const fs::path& journal_file,
                                                             std::function<bool()> also_ending) {
  auto claimed = claim_recorded_move(journal_file);
  if (!claimed) return {};
  // The lambda below is not mutable, so values captured directly would be const in it; through the
  // pointer it can still reset the lock and the hold.
  auto held = std::make_shared<RecordedMove>(std::move(*claimed));
  return support::runtime::spawn_blocking_task(
      [held, also_ending = std::move(also_ending)](std::stop_token stop) {
        const auto ending = [&] {
          return stop.stop_requested() || moves().ending() || (also_ending && also_ending());
        };
        const std::string from = shared::utf8::lossy(held->journal.from.string());
        std::vector<std::string> left;
        const bool done = remove_old_copies(held->journal, ending, &left);
        // Noted after a stopped run as well as a finished one, and before the journal is removed.
        if (!left.empty()) note_left_in_place(held->file, left);
        if (done) {
          remove_journal(held->file);
          logging::info(kOldCopiesTarget, "removed the old copies of the move from {}", from);
        } else {
          logging::info(kOldCopiesTarget,
                        "the run is ending; the rest of the old copies in {} go at "
                        "the next start",
                        from);
        }
        // Released here, not whenever the runtime drops the task.
        held->lock.reset();
        // Given up after the lock, so that whoever waits for the running moves to end finds the
        // lock already free.
        held->running.reset();
      });
}

}  // namespace usecases::storage
