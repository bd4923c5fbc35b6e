#pragma once
// Short machine values as translated display texts: a duration with its unit,
// a relative last-played date and a numeric calendar date. Pure functions of
// their arguments and the active catalogue.

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace ui::text {

// "seconds", "minutes" or "hours" (exact); anything else gives "".
QString duration(const QString& unit, const QString& amount);
// "just-now", "hours-ago", "yesterday", "month-day" or "year-month-day" (exact);
// anything else gives the "Never played" text.
QString relative_date(const QString& kind, int hours, int month, int day, int year);
QString numeric_date(int month, int day, int year);

// The same functions for the markup, as the singleton TextFormat. A binding
// re-evaluates only when a property it reads changes, so bindings pass
// `TextFormat.language` as the last argument (it is not used otherwise) and
// follow a run-time language switch:
//   text: TextFormat.duration("hours", amount, TextFormat.language)
class TextFormat : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString language READ language NOTIFY languageChanged)

 public:
  explicit TextFormat(QObject* parent = nullptr);
  static TextFormat* create(QQmlEngine*, QJSEngine*) { return new TextFormat; }

  // The installed catalogue's name, "" for the source texts.
  QString language() const { return language_; }

  Q_INVOKABLE QString duration(const QString& unit, const QString& amount,
                               const QString& language = {}) const;
  Q_INVOKABLE QString relative_date(const QString& kind, int hours, int month, int day, int year,
                                    const QString& language = {}) const;
  Q_INVOKABLE QString numeric_date(int month, int day, int year,
                                   const QString& language = {}) const;
  // The launch view's stage line (launch_stage.hpp).
  Q_INVOKABLE QString launch_stage(const QString& stage, const QString& subject,
                                   const QString& done, const QString& total, const QString& detail,
                                   const QString& error, const QString& language = {}) const;
  // A text the game wrote with its § codes (game_text.hpp): drawn as styled
  // text in the tones of the palette named `palette`, or as plain text.
  Q_INVOKABLE QString game_text(const QString& raw, const QString& palette) const;
  Q_INVOKABLE QString game_text_plain(const QString& raw) const;

 signals:
  void languageChanged();

 private:
  QString language_;
};

}  // namespace ui::text
