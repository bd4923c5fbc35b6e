#pragma once
// The account details panel and the delete-account confirmation.

#include "ui/globals/global.hpp"

namespace ui::globals {

class AccountViewBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(AccountViewBridge, AccountView)
  // The latest launches with the account, newest first.
  PELMO_LIST(ActivityEntryRow, recent_launches)
  PELMO_PROPERTY(AccountViewBridge, bool, no_recent_launches, true)
  PELMO_PROPERTY(AccountViewBridge, QString, auth_service, QString())
  PELMO_IMAGE_PROPERTY(AccountViewBridge, avatar)
  PELMO_PROPERTY(AccountViewBridge, bool, offline_with_skin, false)
  // The preview shows the account's own skin and it is a "data:" URL.
  PELMO_PROPERTY(AccountViewBridge, bool, skin_saveable, false)
  PELMO_PROPERTY(AccountViewBridge, bool, is_offline, false)
  PELMO_PROPERTY(AccountViewBridge, bool, cape_busy, false)
  // Why the last cape change failed; empty otherwise.
  PELMO_PROPERTY(AccountViewBridge, QString, cape_error, QString())
  PELMO_LIST(CapeRow, capes)
  PELMO_PROPERTY(AccountViewBridge, int, activity_total, 0)
  // One cell per day of the chart, in day order.
  PELMO_LIST(ActivityCell, activity_cells)
  PELMO_PROPERTY(AccountViewBridge, bool, has_account, false)
  PELMO_PROPERTY(AccountViewBridge, bool, has_skin_preview, false)
  PELMO_PROPERTY(AccountViewBridge, QString, account_kind, QString())
  PELMO_LIST(ActivityMonthRow, activity_months)
  PELMO_PROPERTY(AccountViewBridge, QString, player_name, QString())
  PELMO_PROPERTY(AccountViewBridge, int, added_day, 0)
  PELMO_PROPERTY(AccountViewBridge, int, added_month, 0)
  PELMO_PROPERTY(AccountViewBridge, int, added_year, 0)
  PELMO_PROPERTY(AccountViewBridge, QString, added_date_kind, QStringLiteral("never"))
  PELMO_IMAGE_PROPERTY(AccountViewBridge, skin_preview)
  PELMO_PROPERTY(AccountViewBridge, bool, activity_ready, false)
  PELMO_PROPERTY(AccountViewBridge, int, activity_weeks, 0)
  PELMO_PROPERTY(AccountViewBridge, QString, uuid, QString())
  PELMO_PROPERTY(AccountViewBridge, QString, account_id, QString())
  PELMO_PROPERTY(AccountViewBridge, bool, open, false)
  PELMO_CALLBACK0(void, add_account_requested)
  PELMO_CALLBACK0(void, close)
  PELMO_CALLBACK0(void, delete_account_requested)
  PELMO_CALLBACK1(void, select_account, QString)
  PELMO_CALLBACK1(void, select_cape, int)
  PELMO_CALLBACK1(void, skin_action, QString)

 public:
  using Global::Global;
};

class DeleteAccountConfirmBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(DeleteAccountConfirmBridge, AccountView)
  PELMO_PROPERTY(DeleteAccountConfirmBridge, bool, busy, false)
  PELMO_PROPERTY(DeleteAccountConfirmBridge, QString, account_name, QString())
  PELMO_PROPERTY(DeleteAccountConfirmBridge, QString, account_id, QString())
  // Why the last deletion failed; empty otherwise.
  PELMO_PROPERTY(DeleteAccountConfirmBridge, QString, error, QString())
  PELMO_CALLBACK0(void, confirm)
  PELMO_CALLBACK0(void, cancel)

 public:
  using Global::Global;
};

}  // namespace ui::globals
