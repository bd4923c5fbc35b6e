#pragma once
// The multiplayer dialog.

#include "ui/globals/global.hpp"

namespace ui::globals {

class MultiplayerBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(MultiplayerBridge, Multiplayer)
  PELMO_PROPERTY(MultiplayerBridge, QString, close_button_label, QString())
  PELMO_PROPERTY(MultiplayerBridge, bool, code_copied, false)
  PELMO_PROPERTY(MultiplayerBridge, QString, invite_code, QString())
  PELMO_PROPERTY(MultiplayerBridge, bool, guest_code_input, false)
  PELMO_PROPERTY(MultiplayerBridge, QString, page, QStringLiteral("downloadDescription"))
  PELMO_PROPERTY(MultiplayerBridge, bool, download_indeterminate, true)
  PELMO_PROPERTY(MultiplayerBridge, qreal, download_progress, 0.0)
  PELMO_PROPERTY(MultiplayerBridge, QString, download_stage, QStringLiteral("prepare"))
  PELMO_PROPERTY(MultiplayerBridge, QString, download_status_text, QString())
  // Why the last download failed (stage "failed"); empty otherwise.
  PELMO_PROPERTY(MultiplayerBridge, QString, download_error, QString())
  // False in a build that has no plug-in digest: no plug-in is ever accepted.
  PELMO_PROPERTY(MultiplayerBridge, bool, rooms_available, true)
  PELMO_PROPERTY(MultiplayerBridge, qreal, download_total, 0.0)
  PELMO_PROPERTY(MultiplayerBridge, bool, busy, false)
  PELMO_PROPERTY(MultiplayerBridge, bool, session_flag, false)
  PELMO_PROPERTY(MultiplayerBridge, int, nat_type, -1)
  PELMO_PROPERTY(MultiplayerBridge, QString, nat_type_text, QString())
  PELMO_LIST(PeerRow, peers)
  PELMO_PROPERTY(MultiplayerBridge, QString, room_code, QString())
  PELMO_PROPERTY(MultiplayerBridge, QString, session_view, QString())
  PELMO_PROPERTY(MultiplayerBridge, QString, slide_direction, QString())
  PELMO_PROPERTY(MultiplayerBridge, bool, download_has_progress, false)
  PELMO_PROPERTY(MultiplayerBridge, bool, session_flag_view, false)
  PELMO_PROPERTY(MultiplayerBridge, QString, session_state, QStringLiteral("waiting"))
  PELMO_PROPERTY(MultiplayerBridge, bool, dialog_open, false)
  PELMO_PROPERTY(MultiplayerBridge, bool, invite_code_flag, false)
  PELMO_PROPERTY(MultiplayerBridge, QString, download_received_text, QString())
  PELMO_PROPERTY(MultiplayerBridge, QString, download_total_text, QString())
  PELMO_PROPERTY(MultiplayerBridge, QString, url, QString())
  PELMO_PROPERTY(MultiplayerBridge, bool, has_local_peer, false)
  PELMO_PROPERTY(MultiplayerBridge, bool, has_error, false)
  PELMO_PROPERTY(MultiplayerBridge, int, error_code, 0)
  PELMO_PROPERTY(MultiplayerBridge, QString, error_message, QString())
  PELMO_PROPERTY(MultiplayerBridge, int, scan_seconds, 60)
  PELMO_LIST(SessionRowA, session_list)
  PELMO_CALLBACK0(void, show_download_page)
  PELMO_CALLBACK0(void, close)
  PELMO_CALLBACK0(void, invite_code_edited)
  PELMO_CALLBACK0(void, copy_room_code)
  PELMO_CALLBACK0(void, create_room)
  PELMO_CALLBACK0(void, join_room)
  PELMO_CALLBACK0(void, reset_to_waiting)
  PELMO_CALLBACK0(void, open_requested)
  PELMO_CALLBACK0(void, read_session_state)
  PELMO_CALLBACK0(void, start_download)
  PELMO_CALLBACK0(void, stop_download)

 public:
  explicit MultiplayerBridge(UiGlobals& owner);
  void retranslate() override;

 private:
  // Translated texts the bindings choose from; set again on a language switch.
  QProperty<QString> close_text_;
  QProperty<QString> hide_text_;
  QProperty<QString> done_text_;
  QProperty<QString> downloading_text_;
  QProperty<QString> preparing_text_;
  QProperty<QString> failed_text_;
};

}  // namespace ui::globals
