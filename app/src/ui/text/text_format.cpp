/*
 * Builds short display texts from machine values in the installed language. The free functions do
 * the work; the class forwards to them so that markup can call them, and leaves the extra language
 * argument unused. It also holds the name of the installed catalogue and signals when that
 * changes, which makes bindings that read it ask for their texts again.
 */
#include "ui/text/text_format.hpp"

#include <QCoreApplication>

#include "ui/text/catalogue.hpp"
#include "ui/text/game_text.hpp"
#include "ui/text/launch_stage.hpp"

namespace ui::text {

namespace {

constexpr const char* kContext = "TextFormat";

QString translated(const char* source) {
  return text::translated(kContext, source);
}

}  // namespace

QString duration(const QString& unit, const QString& amount) {
  if (unit == QLatin1String("seconds"))
    return translated(QT_TRANSLATE_NOOP("TextFormat", "%1 sec")).arg(amount);
  if (unit == QLatin1String("minutes"))
    return translated(QT_TRANSLATE_NOOP("TextFormat", "%1 min")).arg(amount);
  if (unit == QLatin1String("hours"))
    return translated(QT_TRANSLATE_NOOP("TextFormat", "%1 hr")).arg(amount);
  return {};
}

QString relative_date(const QString& kind, int hours, int month, int day, int year) {
  if (kind == QLatin1String("just-now"))
    return translated(QT_TRANSLATE_NOOP("TextFormat", "Just now"));
  if (kind == QLatin1String("hours-ago")) {
    // The English source has a single form for %n, so without a translation a count of 1 would
    // read "1 hours ago".
    if (hours == 1) return translated(QT_TRANSLATE_NOOP("TextFormat", "1 hour ago"));
    // A counted text: each language picks its own plural form for the count.
    QString text = QCoreApplication::translate("TextFormat", "%n hours ago", nullptr, hours);
    // Qt fills %n only for counts from 0 on; a negative count (a clock set
    // back) still shows its number.
    if (hours < 0) text.replace(QLatin1String("%n"), QString::number(hours));
    return text;
  }
  if (kind == QLatin1String("yesterday"))
    return translated(QT_TRANSLATE_NOOP("TextFormat", "Yesterday"));
  if (kind == QLatin1String("month-day")) {
    return translated(QT_TRANSLATE_NOOP("TextFormat", "%1/%2"))
        .arg(QString::number(month), QString::number(day));
  }
  if (kind == QLatin1String("year-month-day")) return numeric_date(month, day, year);
  return translated(QT_TRANSLATE_NOOP("TextFormat", "Never played"));
}

QString numeric_date(int month, int day, int year) {
  // The numbers carry no padding or grouping: month 3, day 7, year 2024 give "3/7/2024" from the
  // source text, and a translation of "%2.%1.%3" would give "7.3.2024".
  return translated(QT_TRANSLATE_NOOP("TextFormat", "%1/%2/%3"))
      .arg(QString::number(month), QString::number(day), QString::number(year));
}

TextFormat::TextFormat(QObject* parent) : QObject(parent), language_(installed_catalogue()) {
  on_language_change(this, [this] {
    if (language_ == installed_catalogue()) return;
    // Stored before the signal, since bindings read the property again while it is being emitted.
    language_ = installed_catalogue();
    emit languageChanged();
  });
}

// The qualifier matters: an unqualified call would find this member, whose last argument has a
// default, and recurse without end. The other forwarders named like their free function need it
// too.
QString TextFormat::duration(const QString& unit, const QString& amount, const QString&) const {
  return text::duration(unit, amount);
}

QString TextFormat::relative_date(const QString& kind, int hours, int month, int day, int year,
                                  const QString&) const {
  return text::relative_date(kind, hours, month, day, year);
}

QString TextFormat::numeric_date(int month, int day, int year, const QString&) const {
  return text::numeric_date(month, day, year);
}

QString TextFormat::launch_stage(const QString& stage, const QString& subject, const QString& done,
                                 const QString& total, const QString& detail, const QString& error,
                                 const QString&) const {
  // Filled by position, and all six are strings, so the order must follow the struct's fields; a
  // swap would still compile.
  return launch_stage_sentence({stage, subject, done, total, detail, error});
}

QString TextFormat::game_text(const QString& raw, const QString& palette) const {
  return game_text_styled(raw, theme::flavor_from_name(palette.toStdString()));
}

QString TextFormat::game_text_plain(const QString& raw) const {
  return text::game_text_plain(raw);
}

}  // namespace ui::text
