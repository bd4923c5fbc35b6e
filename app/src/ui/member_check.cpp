#include "ui/member_check.hpp"

#include <QLatin1String>

#include <algorithm>
#include <array>
#include <string_view>

#include "ui/components/background/background_bridge.hpp"
#include "ui/globals/advanced_options.hpp"
#include "ui/globals/settings_mirror.hpp"
#include "ui/globals/theme.hpp"
#include "ui/overlays/content/tile_mirror.hpp"
#include "ui/overlays/content_rows.hpp"
#include "ui/overlays/instance_settings/form.hpp"
#include "ui/overlays/instance_settings/instance_settings_bridge.hpp"
#include "ui/rows/option_rows_model.hpp"
#include "ui/views/game/markup/game_view_rules.hpp"
#include "ui/views/settings/settings_bridge.hpp"
#include "ui/views/setup/markup/setup_rules.hpp"

namespace ui {

using globals::BackgroundBridge;
using globals::InstanceSettingsBridge;
using globals::SettingsBridge;
namespace mirror = globals::mirror;

QStringList theme_role_faults(const std::vector<globals::RoleTable>& tables) {
  QStringList out;
  const QMetaObject& theme = globals::Theme::staticMetaObject;
  for (const globals::RoleTable& table : tables) {
    auto check = [&](std::string_view role) {
      const QByteArray name(role.data(), static_cast<qsizetype>(role.size()));
      const int index = theme.indexOfProperty(name.constData());
      if (index < 0 || theme.property(index).metaType() != QMetaType::fromType<QColor>())
        out << QStringLiteral("%1 roles, %2: no colour of ui::globals::Theme")
                   .arg(QLatin1String(table.name), QString::fromLatin1(name));
    };
    for (const globals::KeyRole& entry : table.roles) check(entry.role);
    if (!table.fallback.empty()) check(table.fallback);
  }
  return out;
}

std::vector<globals::RoleTable> theme_role_tables() {
  std::vector<globals::RoleTable> tables = overlays::chip_role_tables();
  tables.push_back(globals::kLoaderBadgeRoles);
  tables.push_back(views::game::accent_roles());
  tables.push_back(views::setup::service_colour_roles());
  return tables;
}

QStringList unsaved_rows(const rows::OptionRowList& list, const QStringList& unsourced) {
  QStringList out;
  for (const rows::OptionRowSpec& spec : list.rows) {
    if (spec.edit_callback.isEmpty()) continue;
    for (const QByteArray& member : {spec.value_member, spec.second_member, spec.flag_member}) {
      if (!member.isEmpty() && unsourced.contains(QString::fromLatin1(member)))
        out << QStringLiteral(
                   "row %1: %2 is fed by no member of the stored record, so an edit "
                   "of it is never saved")
                   .arg(QString::fromLatin1(spec.key), QString::fromLatin1(member));
    }
  }
  return out;
}

namespace {

// Stored settings that the settings view's rows do not edit, with where they are edited.
constexpr std::array<std::string_view, 1> kEditedElsewhere = {
    "palette",  // the palette strip that heads the Palette section
};

}  // namespace

QStringList rowless_settings(const rows::OptionRowList& list,
                             const std::vector<QByteArray>& stored) {
  QStringList out;
  for (const QByteArray& member : stored) {
    const auto edits = [&](const rows::OptionRowSpec& spec) {
      return spec.key == member || spec.value_member == member || spec.second_member == member ||
             spec.flag_member == member;
    };
    if (std::any_of(list.rows.begin(), list.rows.end(), edits)) continue;
    const std::string_view name(member.constData(), static_cast<std::size_t>(member.size()));
    if (std::find(kEditedElsewhere.begin(), kEditedElsewhere.end(), name) != kEditedElsewhere.end())
      continue;
    out << QStringLiteral("%1: no row edits this stored setting, so it can never be changed")
               .arg(QString::fromLatin1(member));
  }
  return out;
}

QStringList member_faults() {
  // The form members no stored setting feeds: a row that edits one is never saved.
  const QStringList settings_unsourced =
      mirror::unsourced<config::Config>(SettingsBridge::staticMetaObject, globals::settings_keys());
  const QStringList instance_unsourced = mirror::unsourced<instance::InstanceConfig>(
      InstanceSettingsBridge::staticMetaObject, overlays::instance_settings::instance_keys());
  struct Bound {
    const char* list;
    const QMetaObject* form;
    const QMetaObject* context;
    const QStringList* unsourced;
  };
  // As the views bind them (SettingsView, SetupLaunchOptionsStep, InstanceSettingsOverlay).
  const Bound lists[] = {
      {"settings", &SettingsBridge::staticMetaObject, &BackgroundBridge::staticMetaObject,
       &settings_unsourced},
      {"setup_launch", &SettingsBridge::staticMetaObject, nullptr, &settings_unsourced},
      {"instance", &InstanceSettingsBridge::staticMetaObject, nullptr, &instance_unsourced},
  };
  QStringList out;
  for (const Bound& b : lists) {
    const rows::OptionRowList list = rows::option_row_list(QLatin1String(b.list));
    for (const QString& fault :
         rows::unknown_names(list, *b.form, b.context) + unsaved_rows(list, *b.unsourced))
      out << QStringLiteral("%1 list, %2").arg(QLatin1String(b.list), fault);
  }
  for (const QString& fault :
       rowless_settings(rows::option_row_list(QStringLiteral("settings")),
                        mirror::shown_members<config::Config>(globals::settings_keys())))
    out << QStringLiteral("settings list, %1").arg(fault);
  for (const QString& fault :
       mirror::faults<config::Config>(SettingsBridge::staticMetaObject, globals::settings_keys()))
    out << QStringLiteral("settings mirror, %1").arg(fault);
  for (const QString& fault : mirror::faults<instance::InstanceConfig>(
           InstanceSettingsBridge::staticMetaObject, overlays::instance_settings::instance_keys()))
    out << QStringLiteral("instance mirror, %1").arg(fault);
  // The advanced options: the settings' marker and the instance's binding read them by name.
  for (const globals::AdvancedOption& option : globals::advanced_launch_options()) {
    const QString name = QString::fromLatin1(option.member);
    if (!option.standard.isValid())
      out << QStringLiteral("advanced option %1: no default a form shows").arg(name);
    for (const QMetaObject* form :
         {&SettingsBridge::staticMetaObject, &InstanceSettingsBridge::staticMetaObject}) {
      if (form->indexOfProperty(option.member.constData()) < 0)
        out << QStringLiteral("advanced option %1: no member of %2")
                   .arg(name, QLatin1String(form->className()));
    }
  }
  out << theme_role_faults(theme_role_tables());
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
