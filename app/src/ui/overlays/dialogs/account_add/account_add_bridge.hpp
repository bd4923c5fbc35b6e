#pragma once
// The add-account dialog.

#include "ui/globals/global.hpp"

namespace ui::globals {

class AccountAddBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(AccountAddBridge, AccountAdd)
  PELMO_PROPERTY(AccountAddBridge, QString, browser_login_url, QString())
  // {failure_text, failure_title, success_text, success_title, waiting_text, waiting_title}
  PELMO_PROPERTY(AccountAddBridge, QVariantMap, signin_page_texts, QVariantMap())
  // {font_family, text_soft, background, card, border, accent, text, link, dark}
  PELMO_PROPERTY(AccountAddBridge, QVariantMap, signin_page_style, QVariantMap())
  PELMO_PROPERTY(AccountAddBridge, QString, method, QStringLiteral("microsoft"))
  // The two copy confirmations; the Microsoft panel clears each 1.5 s after it is set.
  PELMO_PROPERTY(AccountAddBridge, bool, device_code_copied, false)
  PELMO_PROPERTY(AccountAddBridge, bool, browser_link_copied, false)
  PELMO_PROPERTY(AccountAddBridge, QString, microsoft_error, QString())
  // Seconds left of the shown device code; the Microsoft panel counts it down.
  PELMO_PROPERTY(AccountAddBridge, int, microsoft_step_index, 0)
  PELMO_PROPERTY(AccountAddBridge, QString, microsoft_step, QString())
  PELMO_PROPERTY(AccountAddBridge, QString, device_code, QString())
  PELMO_PROPERTY(AccountAddBridge, QString, verification_url, QString())
  PELMO_PROPERTY(AccountAddBridge, QString, microsoft_state, QStringLiteral("auth-code"))
  PELMO_PROPERTY(AccountAddBridge, QString, no_profile_text, QString())
  PELMO_PROPERTY(AccountAddBridge, bool, offline_custom_uuid, false)
  PELMO_PROPERTY(AccountAddBridge, QString, offline_name, QString())
  PELMO_PROPERTY(AccountAddBridge, QString, offline_uuid, QString())
  // True while a typed UUID is invalid.
  PELMO_PROPERTY(AccountAddBridge, bool, offline_uuid_flag, false)
  PELMO_PROPERTY(AccountAddBridge, bool, offline_can_add, false)
  // Why the offline profile could not be saved; empty otherwise.
  PELMO_PROPERTY(AccountAddBridge, QString, offline_error, QString())
  // Why the chosen Yggdrasil profiles could not be saved; empty otherwise.
  PELMO_PROPERTY(AccountAddBridge, QString, profiles_error, QString())
  PELMO_PROPERTY(AccountAddBridge, bool, microsoft_busy, false)
  PELMO_PROPERTY(AccountAddBridge, QString, yggdrasil_server, QString())
  PELMO_PROPERTY(AccountAddBridge, QString, yggdrasil_error, QString())
  // Some row is selected and not added yet: "Add profiles" is enabled.
  PELMO_PROPERTY(AccountAddBridge, bool, yggdrasil_profiles_chosen, false)
  PELMO_PROPERTY(AccountAddBridge, bool, yggdrasil_can_sign_in, false)
  PELMO_PROPERTY(AccountAddBridge, QString, yggdrasil_username, QString())
  PELMO_LIST(YggdrasilProfileRow, yggdrasil_profiles)
  PELMO_PROPERTY(AccountAddBridge, QString, yggdrasil_server_name, QString())
  // Why the typed address could not be looked up; empty while it can or is being asked.
  PELMO_PROPERTY(AccountAddBridge, QString, yggdrasil_server_error, QString())
  PELMO_PROPERTY(AccountAddBridge, QString, yggdrasil_password, QString())
  PELMO_PROPERTY(AccountAddBridge, QString, yggdrasil_state, QStringLiteral("form"))
  PELMO_CALLBACK0(void, add_offline_account)
  PELMO_CALLBACK0(void, close_requested)
  PELMO_CALLBACK0(void, cancel_requested)
  // True only when the text really reached the clipboard.
  PELMO_CALLBACK1(bool, copy_text, QString)
  PELMO_CALLBACK0(void, yggdrasil_server_edited)
  PELMO_CALLBACK1(void, open_url, QString)
  PELMO_CALLBACK0(void, start_browser_login)
  PELMO_CALLBACK0(void, stop_browser_login)
  PELMO_CALLBACK0(void, reset)
  PELMO_CALLBACK0(void, reset_offline_form)
  PELMO_CALLBACK0(void, reset_yggdrasil_form)
  PELMO_CALLBACK1(void, select_method, QString)
  PELMO_CALLBACK0(void, offline_uuid_edited)
  PELMO_CALLBACK0(void, yggdrasil_form_edited)
  PELMO_CALLBACK0(void, toggle_offline_custom_uuid)
  PELMO_CALLBACK1(void, toggle_yggdrasil_profile, int)
  PELMO_CALLBACK0(void, use_browser_login)
  PELMO_CALLBACK0(void, use_device_code)
  PELMO_CALLBACK0(void, add_selected_profiles)
  PELMO_CALLBACK0(void, yggdrasil_sign_in)

 public:
  explicit AccountAddBridge(UiGlobals& owner);
  void retranslate() override;

 private:
  QProperty<QVariantMap> texts_;
  QProperty<QString> no_profile_;
};

}  // namespace ui::globals
