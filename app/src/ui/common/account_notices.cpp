/*
 * Turns reports of unreadable account store files into data notices for the window. The
 * constructor registers a handler with the account stores; the handler posts a job to the UI
 * thread, and that job filters repeats and posts the notice, whose text comes from set_aside_text.
 * The destructor removes the handler.
 */
#include "ui/common/account_notices.hpp"

#include <memory>
#include <set>

#include "support/ui/post.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/text/qstring.hpp"

namespace ui::common {
namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP calls, or the lookup misses the
// translations.
constexpr const char* kContext = "AccountNotices";

}  // namespace

// The first matching case wins: folder, then link, then kept. What remains is a file that could
// not be moved, and only that text uses move_failure.
QString set_aside_text(const account::stores::SetAside& set_aside) {
  const QString file = text::path_text(set_aside.file);
  const QString reason = QString::fromStdString(set_aside.reason);
  // One pass each, so that a path holding "%1" stays as it is.
  if (set_aside.folder) {
    return text::translated(
               kContext,
               QT_TRANSLATE_NOOP("AccountNotices",
                                 "The stored accounts in %1 could not be read (%2). The folder is "
                                 "a link that cannot be reached, such as a drive that is not "
                                 "plugged in; it stays as it is and no account is saved there "
                                 "until it can be reached."))
        .arg(file, reason);
  }
  if (set_aside.link) {
    return text::translated(
               kContext,
               QT_TRANSLATE_NOOP("AccountNotices",
                                 "The stored accounts in %1 could not be read (%2). The file is a "
                                 "link and stays as it is; no account is saved there until it "
                                 "can be read."))
        .arg(file, reason);
  }
  if (set_aside.kept) {
    return text::translated(kContext, QT_TRANSLATE_NOOP("AccountNotices",
                                                        "The stored accounts in %1 could not be "
                                                        "read (%2). The file was kept as %3."))
        .arg(file, reason, text::path_text(*set_aside.kept));
  }
  return text::translated(kContext,
                          QT_TRANSLATE_NOOP("AccountNotices",
                                            "The stored accounts in %1 could not be "
                                            "read (%2) and could not be moved aside (%3)."))
      .arg(file, reason, QString::fromStdString(set_aside.move_failure));
}

AccountStoreNotices::AccountStoreNotices(QPointer<QObject> window) {
  // A file that stays where it is comes up at every listing: it is told once.
  auto told = std::make_shared<std::set<std::filesystem::path>>();
  // The set is shared by the handler and its queued jobs, so it outlives this constructor. Only
  // the jobs touch it, all on the UI thread, so it needs no lock.
  account::stores::on_set_aside([window, told](const account::stores::SetAside& set_aside) {
    support::ui::post(window, [set_aside, told] {
      // Three listings of the same unreadable link give one notice. A file that was moved aside
      // skips the set, so a later failure at the same path is told again.
      if (!set_aside.kept && !told->insert(set_aside.file).second) return;
      globals::DataNotices::get().post(
          QStringLiteral("accounts:") + text::path_text(set_aside.file),
          [set_aside] { return set_aside_text(set_aside); });
    });
  });
}

AccountStoreNotices::~AccountStoreNotices() {
  // Jobs already queued hold their own copies of the report and the set, so they can still run
  // after this.
  account::stores::on_set_aside(nullptr);
}

}  // namespace ui::common
