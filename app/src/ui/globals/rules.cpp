/*
 * Turns plain values into the strings and numbers that the bridges show. The functions keep no
 * state and do not call each other, apart from the naming rule, which uses a local lower-casing
 * helper. Input outside the known cases gets a fallback value instead of an error.
 */
#include "rules.hpp"

#include <algorithm>
#include <array>

namespace ui::globals::rules {

QString nat_type_text(int nat_type) {
  static constexpr std::array<const char*, 10> kNames = {
      "Unknown",        "OpenInternet", "NoPAT",          "FullCone",         "Restricted",
      "PortRestricted", "Symmetric",    "SymUdpFirewall", "SymmetricEasyInc", "SymmetricEasyDec"};
  // The lower bound matters as much as the upper one, since a negative number would index before
  // the table: -1 gives "NAT-1" and 10 gives "NAT10".
  if (nat_type >= 0 && nat_type < static_cast<int>(kNames.size())) {
    return QString::fromLatin1(kNames[nat_type]);
  }
  return QStringLiteral("NAT%1").arg(nat_type);
}

QString session_view(bool guest_code_input, const QString& state) {
  // Code entry wins over whatever state the session reports, so this test has to stay first.
  if (guest_code_input) return QStringLiteral("guestCodeInput");
  if (state == QLatin1String("host-scanning") || state == QLatin1String("host-starting")) {
    return QStringLiteral("hostScan");
  }
  if (state == QLatin1String("host-ok")) return QStringLiteral("hostReady");
  if (state == QLatin1String("guest-connecting") || state == QLatin1String("guest-starting")) {
    return QStringLiteral("guestJoining");
  }
  if (state == QLatin1String("guest-ok")) return QStringLiteral("guestReady");
  if (state == QLatin1String("exception")) return QStringLiteral("exception");
  // An empty or unknown state also ends here.
  return QStringLiteral("waiting");
}

int page_count(int results) {
  // Adding 5 before the integer division rounds up: 6 results give 11 / 6 = 1 page, 7 give 12 / 6
  // = 2.
  return results <= 0 ? 0 : (results + 5) / 6;
}

double track_progress(double position, double duration) {
  // Written as a negated comparison so that a NaN duration is caught along with zero and negative
  // ones.
  if (!(duration > 0)) return 0;
  return std::clamp(position / duration, 0.0, 1.0);
}

QString measure_word(const QString& language) {
  const QString code = language.toLower();
  if (code == QLatin1String("zh_cn") || code == QLatin1String("zh_hans")) {
    return QStringLiteral("个");
  }
  if (code == QLatin1String("zh_tw") || code == QLatin1String("zh_hant") ||
      code == QLatin1String("zh_hk")) {
    return QStringLiteral("個");
  }
  // Codes must use an underscore to match; other languages get a null string.
  return QString();
}

namespace {

// Lower case for ASCII letters only, as the loader ids are compared.
QString ascii_lower(const QString& text) {
  QString out = text;
  for (QChar& c : out) {
    if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + ('a' - 'A'));
  }
  return out;
}

}  // namespace

QString instance_display_name(const QString& game_version, const QString& loader,
                              const QString& loader_version, const QString& unnamed) {
  QString name = game_version.isEmpty() ? unnamed : game_version;
  const QString id = ascii_lower(loader);
  // Nothing separates the loader from its version: "1.20.1", "Fabric" and "0.15" give
  // "1.20.1-fabric0.15".
  if (id != QLatin1String("none")) name += QLatin1Char('-') + id + loader_version;
  return name;
}

}  // namespace ui::globals::rules
