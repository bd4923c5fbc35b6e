#pragma once
// The tables that hand the markup a Theme colour role by name (`Theme[role]`,
// `Tint.color: role`) for a key: a loader, a group, an account kind, a chip.
// A misspelt role would read as no colour at all; member_faults() checks
// every role of every table against the Theme.

#include <QString>

#include <span>
#include <string>
#include <string_view>

namespace ui::globals {

struct KeyRole {
  std::string_view key;
  std::string_view role;
};

struct RoleTable {
  const char* name;  // for the member check's report
  std::span<const KeyRole> roles;
  std::string_view fallback;  // the role of any other key ("" for none)

  std::string_view role_of(std::string_view key) const {
    for (const KeyRole& entry : roles)
      if (entry.key == key) return entry.role;
    return fallback;
  }
  QString role_of(const QString& key) const {
    const std::string text = key.toStdString();
    const std::string_view role = role_of(std::string_view(text));
    return QString::fromLatin1(role.data(), static_cast<qsizetype>(role.size()));
  }
};

// A mod loader's badge, by the loader's name in lower case.
inline constexpr KeyRole kLoaderBadges[] = {
    {"quilt", "mauve"},
    {"fabric", "yellow"},
    {"forge", "blue"},
    {"neoforge", "peach"},
};
inline constexpr RoleTable kLoaderBadgeRoles{"loader badge", kLoaderBadges, "green"};

}  // namespace ui::globals
