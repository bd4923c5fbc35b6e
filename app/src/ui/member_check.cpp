#include "ui/member_check.hpp"

#include <QLatin1String>

#include "ui/globals/game_bridges.hpp"
#include "ui/globals/media_bridges.hpp"
#include "ui/globals/settings_bridge.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/overlays/content/tile_mirror.hpp"
#include "ui/overlays/instance_settings/form.hpp"
#include "ui/rows/option_rows_model.hpp"

namespace ui {

using globals::BackgroundBridge;
using globals::InstanceSettingsBridge;
using globals::SettingsBridge;
namespace mirror = globals::mirror;

QStringList member_faults() {
  struct Bound {
    const char* list;
    const QMetaObject* form;
    const QMetaObject* context;
  };
  // As the views bind them (SettingsView, SetupLaunchOptionsStep, InstanceSettingsOverlay).
  const Bound lists[] = {
      {"settings", &SettingsBridge::staticMetaObject, &BackgroundBridge::staticMetaObject},
      {"setup_launch", &SettingsBridge::staticMetaObject, nullptr},
      {"instance", &InstanceSettingsBridge::staticMetaObject, nullptr},
  };
  QStringList out;
  for (const Bound& b : lists) {
    for (const QString& fault :
         rows::unknown_names(rows::option_row_list(QLatin1String(b.list)), *b.form, b.context))
      out << QStringLiteral("%1 list, %2").arg(QLatin1String(b.list), fault);
  }
  for (const QString& fault :
       mirror::faults<config::Config>(SettingsBridge::staticMetaObject, globals::settings_keys()))
    out << QStringLiteral("settings mirror, %1").arg(fault);
  for (const QString& fault : mirror::faults<instance::InstanceConfig>(
           InstanceSettingsBridge::staticMetaObject, overlays::instance_settings::instance_keys()))
    out << QStringLiteral("instance mirror, %1").arg(fault);
  for (const QString& fault : overlays::content::grid::tile_faults())
    out << QStringLiteral("tile mirror, %1").arg(fault);
  return out;
}

void assert_members_fit() {
#ifndef QT_NO_DEBUG
  if (const QStringList faults = member_faults(); !faults.isEmpty())
    qFatal("bridge members that do not exist: %s", qPrintable(faults.join(QStringLiteral("; "))));
#endif
}

}  // namespace ui
