#include "ui/rows/step_rule.hpp"

#include <cmath>
#include <limits>

namespace ui::rows {

StepRule::StepRule(QLocale locale) : locale_(std::move(locale)) {
  // Grouping would read the German "12.5" as 125.
  locale_.setNumberOptions(locale_.numberOptions() | QLocale::RejectGroupSeparator);
}

std::optional<QString> StepRule::step(const QString& text, int delta) const {
  bool ok = false;
  const double value = locale_.toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  // std::round rounds halves away from zero.
  const double next = std::round(value + delta);
  if (std::abs(next) > static_cast<double>(std::numeric_limits<qint64>::max())) return std::nullopt;
  return QString::number(static_cast<qint64>(next));
}

}  // namespace ui::rows
