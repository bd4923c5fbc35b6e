#pragma once
// The old copies a move across file systems leaves once the new folder is
// recorded. A move removes them itself; a start that finished a move leaves
// them (OldCopies::Leave) and removes them beside its window, so that a large
// old folder on a busy disk never keeps the window from showing.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/runtime/runtime.hpp"
#include "usecases/storage/move_journal.hpp"

namespace usecases::storage {

// Removes the old copy of each entry that arrived in the new folder, and stops
// between entries once `ending` says so (then false). A mount (another disk)
// in an old copy is left whole, and named in `left` ("instances/Alpha/saves").
[[nodiscard]] bool remove_old_copies(const MoveJournal& journal,
                                     const std::function<bool()>& ending,
                                     std::vector<std::string>* left = nullptr);

// The old copies of the move that `journal_file` records at "recorded",
// removed on the task runtime, then the journal. The move's lock is held
// meanwhile, so that another copy's start leaves the journal alone and a new
// move is refused as while a move runs. Counted in moves(): the run's end
// (Moves::end_soon) stops it between entries and waits for it, and the
// journal then stays for the next start. `also_ending` is asked beside that.
// A finished handle when there is no such journal or another process holds it.
support::runtime::TaskHandle remove_old_copies_in_background(
    const std::filesystem::path& journal_file, std::function<bool()> also_ending = {});

}  // namespace usecases::storage
