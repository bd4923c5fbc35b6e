#include "ui/rows/tag_rules.hpp"

#include <QCoreApplication>
#include <QStringList>

namespace ui::rows {
namespace {

// Not named `tr`: the catalogue tool would take the call for a translation
// and miss the texts marked inside it.
QString tr_here(const char* text) {
  return QCoreApplication::translate("TagRules", text);
}

bool is_loader(const QString& kind) {
  static const QStringList loaders = {"loader-fabric", "loader-forge", "loader-neoforge",
                                      "loader-quilt", "loader-liteloader"};
  return loaders.contains(kind);
}

}  // namespace

QString chip_label(const QString& kind, const QString& first, const QString& second,
                   const QString& relative_date) {
  if (kind == QLatin1String("last-played"))
    return tr_here(QT_TRANSLATE_NOOP("TagRules", "Last played: ")) + relative_date;
  if (kind == QLatin1String("game-mode-survival"))
    return tr_here(QT_TRANSLATE_NOOP("TagRules", "Survival"));
  if (kind == QLatin1String("game-mode-creative"))
    return tr_here(QT_TRANSLATE_NOOP("TagRules", "Creative"));
  if (kind == QLatin1String("game-mode-adventure"))
    return tr_here(QT_TRANSLATE_NOOP("TagRules", "Adventure"));
  if (kind == QLatin1String("game-mode-spectator"))
    return tr_here(QT_TRANSLATE_NOOP("TagRules", "Spectator"));
  if (kind == QLatin1String("command-enabled"))
    return tr_here(QT_TRANSLATE_NOOP("TagRules", "Cheats"));
  // The marker the game view's list uses for an instance that does not load.
  if (kind == QLatin1String("unreadable"))
    return QCoreApplication::translate("GameView", QT_TRANSLATE_NOOP("GameView", "Unreadable"));
  return first + second;
}

bool chip_is_badge(const QString& kind) {
  return kind != QLatin1String("last-played") && kind != QLatin1String("plain");
}

QString chip_fill(const QString& kind) {
  if (kind == QLatin1String("loader-fabric") || kind == QLatin1String("loader-liteloader") ||
      kind == QLatin1String("command-enabled"))
    return QStringLiteral("tag_fabric");
  if (kind == QLatin1String("loader-forge") || kind == QLatin1String("game-mode-spectator"))
    return QStringLiteral("border");
  if (kind == QLatin1String("loader-neoforge") || kind == QLatin1String("game-mode-adventure"))
    return QStringLiteral("tag_neoforge");
  if (kind == QLatin1String("loader-quilt") || kind == QLatin1String("game-mode-creative"))
    return QStringLiteral("tag_quilt");
  if (kind == QLatin1String("game-mode-survival")) return QStringLiteral("tag_survival");
  if (kind == QLatin1String("unreadable")) return QStringLiteral("tag_unreadable");
  return {};
}

int chip_border(const QString& kind) {
  return kind == QLatin1String("version") ? 1 : 0;
}

ChipText chip_text(const QString& kind) {
  if (!chip_is_badge(kind)) return {QStringLiteral("text"), 30};
  if (kind == QLatin1String("version")) return {QStringLiteral("text"), 10};
  return {QStringLiteral("badge_text"), 0};
}

double chip_width(const QString& kind, double label_width) {
  double width = chip_is_badge(kind) ? label_width + 12 : label_width;
  if (kind == QLatin1String("version") || is_loader(kind)) width += 4;
  if (kind == QLatin1String("command-enabled") || kind == QLatin1String("last-played")) width += 4;
  return width;
}

QString source_button_fill(bool pressed, bool hovered, bool selected) {
  if (pressed) return QStringLiteral("control_pressed");
  if (hovered) return QStringLiteral("control_hover");
  if (selected) return QStringLiteral("control_selected");
  return {};
}

}  // namespace ui::rows
