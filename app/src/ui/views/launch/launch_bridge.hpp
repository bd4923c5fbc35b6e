#pragma once
// The launch progress.

#include "ui/globals/global.hpp"

namespace ui::globals {

class LaunchProgressBridge : public Global {
  Q_OBJECT
  PELMO_GLOBAL(LaunchProgressBridge, Launch)
  PELMO_IMAGE_PROPERTY(LaunchProgressBridge, account_avatar)
  PELMO_PROPERTY(LaunchProgressBridge, QString, account_kind, QString())
  PELMO_PROPERTY(LaunchProgressBridge, bool, failed, false)
  PELMO_PROPERTY(LaunchProgressBridge, QString, error_message, QString())
  PELMO_PROPERTY(LaunchProgressBridge, bool, has_account, false)
  PELMO_PROPERTY(LaunchProgressBridge, bool, has_instance, false)
  PELMO_PROPERTY(LaunchProgressBridge, bool, has_mod_loader, false)
  PELMO_PROPERTY(LaunchProgressBridge, QString, instance_name, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, loader_name, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, loader_version, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, minecraft_version, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, player_name, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, detail_text, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, done_text, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, total_text, QString())
  PELMO_PROPERTY(LaunchProgressBridge, QString, stage, QStringLiteral("preparing"))
  PELMO_PROPERTY(LaunchProgressBridge, bool, indeterminate, true)
  PELMO_PROPERTY(LaunchProgressBridge, qreal, done, 0.0)
  PELMO_PROPERTY(LaunchProgressBridge, qreal, total, 0.0)
  // The mod loader a loader stage names ("Fabric"); empty for the other stages.
  PELMO_PROPERTY(LaunchProgressBridge, QString, stage_subject, QString())
  // The game process runs: cancelling is no longer offered.
  PELMO_PROPERTY(LaunchProgressBridge, bool, game_launched, false)
  // An attempt runs that quitting would abort: from its start until it ends,
  // fails, is refused or cancelled, or its game process runs.
  PELMO_PROPERTY(LaunchProgressBridge, bool, task_running, false)
  PELMO_CALLBACK0(void, start_launch)
  PELMO_CALLBACK0(void, cancel_launch)

 public:
  using Global::Global;
};

}  // namespace ui::globals
