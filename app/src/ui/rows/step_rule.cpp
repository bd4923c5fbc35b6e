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
  // The largest number the settings files hold: the up-step stops there.
  constexpr long long kCeiling = std::numeric_limits<long long>::max();
  const long long next = delta > 0 && value > kCeiling - delta
                             ? kCeiling
                             : std::max(value + delta, static_cast<long long>(minimum));
  const QString written = QString::number(next);
  if (written == text) return std::nullopt;
  return written;
}

std::optional<QString> StepRule::step(const QString& text, int delta,
                                      std::optional<int> minimum) const {
  const QString trimmed = text.trimmed();
  // A whole number steps exactly (a double holds 53 bits) and stops at the
  // ends of 64 bits rather than wrapping round.
  bool whole = false;
  const qint64 integer = locale_.toLongLong(trimmed, &whole);
  if (whole) {
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    if ((delta > 0 && integer > kMax - delta) || (delta < 0 && integer < kMin - delta))
      return std::nullopt;
    qint64 next = integer + delta;
    if (minimum) next = std::max(next, static_cast<qint64>(*minimum));
    const QString written = QString::number(next);
    if (minimum && written == text) return std::nullopt;
    return written;
  }
  bool ok = false;
  const double value = locale_.toDouble(trimmed, &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  // std::round rounds halves away from zero.
  double next = std::round(value + delta);
  if (minimum) next = std::max(next, static_cast<double>(*minimum));
  // 2^63 itself does not fit either.
  if (std::abs(next) >= 9223372036854775808.0) return std::nullopt;
  const QString written = QString::number(static_cast<qint64>(next));
  if (minimum && written == text) return std::nullopt;
  return written;
}

}  // namespace ui::rows
