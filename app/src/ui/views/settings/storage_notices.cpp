/*
 * Turns what the storage code reports about unreadable files and interrupted moves into translated
 * sentences, and posts them as notices. The text functions only format: where a file was set
 * aside, whether `kept` is filled selects the wording. The show functions fetch each result and
 * hand DataNotices a key plus a closure that owns its data, so the sentence is built when the
 * closure runs, not when it is posted. Reports about the locations file arrive through a callback
 * and pass through `support::ui::post` first; the others are posted directly in the caller's
 * thread.
 */
#include "ui/views/settings/storage_notices.hpp"

#include "shared/utf8.hpp"
#include "support/ui/post.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/qstring.hpp"

namespace ui::views::settings {
namespace {

// Must equal the literal in each QT_TRANSLATE_NOOP below: the macro only marks a string for
// extraction under that context, while the lookup uses this constant.
constexpr const char* kNoticesContext = "SettingsView";

// `fromStdString` decodes UTF-8, so reasons and errors pass through `lossy` before they are
// decoded.
QString text(const std::string& bytes) {
  return QString::fromStdString(shared::utf8::lossy(bytes));
}

}  // namespace

QString set_aside_text(const storage::locations::SetAside& aside) {
  // An empty `kept` means the file could not be put aside, and `error` then tells why. Both values
  // go into one `arg` call, which replaces the markers in a single pass: a "%2" inside the reason
  // stays plain text.
  if (!aside.kept.empty()) {
    return text::translated(
               kNoticesContext,
               QT_TRANSLATE_NOOP("SettingsView",
                                 "The storage locations file could not be read (%1). It was "
                                 "kept as %2; the launcher uses its default folders until you "
                                 "choose others."))
        .arg(text(aside.reason), text::path_text(aside.kept));
  }
  return text::translated(
             kNoticesContext,
             QT_TRANSLATE_NOOP("SettingsView",
                               "The storage locations file could not be read (%1) and could "
                               "not be kept aside (%2). The launcher uses its default folders "
                               "and does not write over the file."))
      .arg(text(aside.reason), text(aside.error));
}

QString recovery_text(const usecases::storage::Recovery& recovery) {
  using Outcome = usecases::storage::Recovery::Outcome;
  const auto& journal = recovery.journal;
  // The journal is tested first because both of these sentences read paths from it.
  if (journal && recovery.outcome == Outcome::Finished) {
    return text::translated(
               kNoticesContext,
               QT_TRANSLATE_NOOP("SettingsView",
                                 "A move of the data to %1 was interrupted. It has now been "
                                 "completed."))
        .arg(text::path_text(journal->to));
  }
  if (journal && recovery.outcome == Outcome::RolledBack) {
    return text::translated(
               kNoticesContext,
               QT_TRANSLATE_NOOP("SettingsView",
                                 "A move of the data to %1 was interrupted. The data is back "
                                 "in %2."))
        .arg(text::path_text(journal->to), text::path_text(journal->from));
  }
  // Any other outcome ends here, as does a recovery without a journal, whose prefix stays empty.
  // With a journal from /a to /b and the error "disk full", %1 becomes "/a → /b: disk full".
  const std::string where =
      journal ? journal->from.native() + " → " + journal->to.native() + ": " : std::string();
  return text::translated(
             kNoticesContext,
             QT_TRANSLATE_NOOP("SettingsView",
                               "A move of the data was interrupted and could be neither "
                               "completed nor undone: %1. Nothing was removed."))
      .arg(text(where + recovery.error));
}

QString unusable_pending_move_text(const usecases::storage::UnusablePendingMove& unusable) {
  if (!unusable.kept.empty()) {
    return text::translated(
               kNoticesContext,
               QT_TRANSLATE_NOOP("SettingsView",
                                 "The move put off for later could not be read from %1 (%2). "
                                 "The file was kept as %3; choose the folder again to move it."))
        .arg(text::path_text(unusable.file), text(unusable.reason), text::path_text(unusable.kept));
  }
  return text::translated(
             kNoticesContext,
             QT_TRANSLATE_NOOP("SettingsView",
                               "The move put off for later could not be read from %1 (%2) and "
                               "could not be kept aside (%3). The file is left as it is."))
      .arg(text::path_text(unusable.file), text(unusable.reason), text(unusable.error));
}

QString left_in_place_text(const std::vector<std::string>& names) {
  QStringList shown;
  // Names "saves" and "mods" come out as "saves, mods". An empty list would leave nothing after
  // the colon, which `show_left_in_place` prevents by returning early.
  for (const auto& name : names) shown << text(name);
  return text::translated(kNoticesContext,
                          QT_TRANSLATE_NOOP("SettingsView",
                                            "Left in the old place, as another disk or mount is "
                                            "there: %1"))
      .arg(shown.join(QStringLiteral(", ")));
}

void show_left_in_place() {
  auto names = usecases::storage::take_left_in_place();
  if (names.empty()) return;
  globals::DataNotices::get().post(QStringLiteral("storage-move-left"), [names = std::move(names)] {
    return left_in_place_text(names);
  });
}

void show_storage_notices(QPointer<QObject> window, const std::filesystem::path& launcher_dir) {
  // The closure copies the value instead of moving it: the order in which arguments are evaluated
  // is unspecified, so a move could empty `file` before the key is built from it.
  if (auto unusable = usecases::storage::set_aside_unusable_pending_move(launcher_dir)) {
    globals::DataNotices::get().post(
        QStringLiteral("pending-move:") + text::path_text(unusable->file),
        [unusable = *unusable] { return unusable_pending_move_text(unusable); });
  }
  storage::locations::watch_set_aside([window](const storage::locations::SetAside& aside) {
    // `aside` is captured by value at both levels, since the reference is only good during the
    // callback and the closures run later. The key uses the kept path, or the original one if
    // nothing was kept: a file kept as /c/old gives "locations:/c/old".
    support::ui::post(window, [aside] {
      globals::DataNotices::get().post(
          QStringLiteral("locations:") +
              text::path_text(aside.kept.empty() ? aside.file : aside.kept),
          [aside] { return set_aside_text(aside); });
    });
  });
  if (auto recovery = usecases::storage::take_recovery()) {
    globals::DataNotices::get().post(QStringLiteral("storage-move"),
                                     [recovery = *recovery] { return recovery_text(recovery); });
  }
  show_left_in_place();
}

}  // namespace ui::views::settings
