#pragma once
// The window's word about an account store file that did not read: while an
// AccountStoreNotices lives, every such file moved aside (or that could not be)
// becomes a data notice naming the file, the reason and where its copy is.

#include <QObject>
#include <QPointer>
#include <QString>

#include "account/stores.hpp"

namespace ui::common {

// The notice's text for one set-aside store file, in the installed language.
QString set_aside_text(const account::stores::SetAside& set_aside);

class AccountStoreNotices {
 public:
  // The notices go to the window's DataNotices, on the UI thread, while `window` lives.
  explicit AccountStoreNotices(QPointer<QObject> window);
  ~AccountStoreNotices();
  AccountStoreNotices(const AccountStoreNotices&) = delete;
  AccountStoreNotices& operator=(const AccountStoreNotices&) = delete;
};

}  // namespace ui::common
