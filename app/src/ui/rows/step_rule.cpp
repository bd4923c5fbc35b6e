#include "ui/rows/step_rule.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace ui::rows {

StepRule::StepRule(QLocale locale) : locale_(std::move(locale)) {
  // Grouping would read the German "12.5" as 125.
  locale_.setNumberOptions(locale_.numberOptions() | QLocale::RejectGroupSeparator);
}

std::optional<QString> step_whole_number(const QString& text, int delta, int minimum) {
  const std::string digits = text.toStdString();
  if (digits.empty() ||
      !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  long long value = 0;
  const char* end = digits.data() + digits.size();
  if (auto [ptr, ec] = std::from_chars(digits.data(), end, value);
      ec != std::errc() || ptr != end) {
    return std::nullopt;
  }
  constexpr long long kCeiling = std::numeric_limits<long long>::max() - 1;
  const long long next = delta > 0 && value > kCeiling - delta
                             ? kCeiling
                             : std::max(value + delta, static_cast<long long>(minimum));
  const QString written = QString::number(next);
  if (written == text) return std::nullopt;
  return written;
}

std::optional<QString> StepRule::step(const QString& text, int delta,
                                      std::optional<int> minimum) const {
  bool ok = false;
  const double value = locale_.toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  // std::round rounds halves away from zero.
  double next = std::round(value + delta);
  if (minimum) next = std::max(next, static_cast<double>(*minimum));
  if (std::abs(next) > static_cast<double>(std::numeric_limits<qint64>::max())) return std::nullopt;
  const QString written = QString::number(static_cast<qint64>(next));
  if (minimum && written == text) return std::nullopt;
  return written;
}

}  // namespace ui::rows
