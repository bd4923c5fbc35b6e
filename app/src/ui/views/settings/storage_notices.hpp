#pragma once
// The window's word on the storage files that start-up (or a later write)
// could not use as they were: a locations.toml kept aside, a put-off move
// that could not be read, and a move of the data an earlier run left
// unfinished, finished or undone, and what a move left in the old place.

#include <QObject>
#include <QPointer>
#include <QString>

#include <string>
#include <vector>

#include "storage/locations.hpp"
#include "usecases/storage/move_journal.hpp"
#include "usecases/storage/pending_move.hpp"

namespace ui::views::settings {

// The notices' texts, in the UI's language.
QString set_aside_text(const storage::locations::SetAside& aside);
QString recovery_text(const usecases::storage::Recovery& recovery);
QString unusable_pending_move_text(const usecases::storage::UnusablePendingMove& unusable);
// Names what a move left in the old place, as another disk or mount is there.
QString left_in_place_text(const std::vector<std::string>& names);

// What moves left in their old place (a mount, another disk), once, through
// DataNotices: a move ends in a restart, so the start after it tells it.
void show_left_in_place();

// Shows, through DataNotices, each locations.toml set aside from now on (and
// those set aside before), the outcome of this run's start-up recovery, and
// a put-off move file in `launcher_dir` that does not hold one (set aside now).
// Call on the UI thread; the notices come while `window` exists.
void show_storage_notices(QPointer<QObject> window, const std::filesystem::path& launcher_dir);

}  // namespace ui::views::settings
