#pragma once

// The names of the built-in icon set, for pages that show every icon.

#include <QStringList>

#include "ui/widgets/icon_table.hpp"

inline QStringList icon_names() {
  QStringList names;
  for (const auto& e : ui::widgets::icon_table())
    names << QString::fromLatin1(e.name.data(), e.name.size());
  return names;
}
