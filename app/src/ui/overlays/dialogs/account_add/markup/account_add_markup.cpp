#include "account_add_markup.hpp"

#include <algorithm>
#include <cmath>

namespace ui::overlays::dialogs::account_add {
namespace {

constexpr QChar kSlot(0xE541);

bool known_link(const QString& target) {
  static const QStringList kLinks{
      QStringLiteral("pelmo:copy-link"), QStringLiteral("pelmo:device-code"),
      QStringLiteral("pelmo:open-verification"), QStringLiteral("pelmo:use-auth-code")};
  return kLinks.contains(target);
}

QString escaped(const QString& text) {
  return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

}  // namespace

QString duration_text(int seconds, const QString& seconds_pattern, const QString& minutes_pattern) {
  const int n = std::max(seconds, 0);
  if (n < 60) return QString(seconds_pattern).replace(QStringLiteral("%1"), QString::number(n));
  return minutes_pattern.arg(n / 60).arg(n % 60);
}

QString fill_links(const QString& pattern, const QStringList& pieces) {
  QString out;
  qsizetype next = 0;
  auto piece = [&] { return next < pieces.size() ? pieces[next++] : QString(); };
  const QString link_head = QStringLiteral("[") + kSlot + QStringLiteral("](");
  for (qsizetype i = 0; i < pattern.size();) {
    if (pattern.mid(i, link_head.size()) == link_head) {
      const qsizetype close = pattern.indexOf(QLatin1Char(')'), i + link_head.size());
      if (close > 0) {
        const QString target = pattern.mid(i + link_head.size(), close - i - link_head.size());
        const QString text = escaped(piece());
        out +=
            known_link(target) ? QStringLiteral("<a href=\"%1\">%2</a>").arg(target, text) : text;
        i = close + 1;
        continue;
      }
    }
    if (pattern[i] == kSlot) {
      out += escaped(piece());
    } else {
      out += escaped(QString(pattern[i]));
    }
    ++i;
  }
  return out;
}

double profile_list_content_height(int rows) {
  const int n = std::max(rows, 0);
  return 4.0 + 44.0 * n + 8.0 * std::max(n - 1, 0);
}

double profile_list_height(int rows) {
  return std::min(profile_list_content_height(rows), 234.0);
}

QString method_direction(const QString& from, const QString& to) {
  if (from == QLatin1String("microsoft")) return QStringLiteral("left");
  if (from == QLatin1String("offline")) return QStringLiteral("right");
  return to == QLatin1String("microsoft") ? QStringLiteral("right") : QStringLiteral("left");
}

}  // namespace ui::overlays::dialogs::account_add
