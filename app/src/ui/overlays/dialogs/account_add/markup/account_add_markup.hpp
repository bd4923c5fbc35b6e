#pragma once
// The add-account dialog's rules that its markup calls: the device code's
// lifetime as text, the instruction texts with in-text links, the profile
// list's height and the panels' slide direction. Compiled into the QML module
// so the markup can call them. (The panels switch on PageSwitch.)

#include <QtQml/qqml.h>
#include <QObject>
#include <QString>
#include <QStringList>

namespace ui::overlays::dialogs::account_add {

// "%1 sec" below a minute, else "%1 min %2 sec" (whole minutes, the rest in
// seconds); the patterns come translated from the markup.
QString duration_text(int seconds, const QString& seconds_pattern, const QString& minutes_pattern);

// The rich text of an instruction: each U+E541 of `pattern` takes the next
// piece as plain text (escaped, never read as markup); a piece written as
// "[U+E541](pelmo:id)" becomes a link when the id is one of the dialog's four
// ("copy-link", "device-code", "open-verification", "use-auth-code"), else
// plain text. The result is the toolkit's styled text.
QString fill_links(const QString& pattern, const QStringList& pieces);

// The profile list: 44 per row, 8 between rows, 2 above and below; shown up to 234.
double profile_list_content_height(int rows);
double profile_list_height(int rows);

// Which way the panels slide from method `from` to `to` (tab order Microsoft,
// External, Offline): "left" when the new tab lies to the right.
QString method_direction(const QString& from, const QString& to);

class AccountAddRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  Q_INVOKABLE static QString duration_text(int seconds, const QString& s, const QString& m) {
    return account_add::duration_text(seconds, s, m);
  }
  Q_INVOKABLE static QString fill_links(const QString& pattern, const QStringList& pieces) {
    return account_add::fill_links(pattern, pieces);
  }
  Q_INVOKABLE static double profile_list_content_height(int rows) {
    return account_add::profile_list_content_height(rows);
  }
  Q_INVOKABLE static double profile_list_height(int rows) {
    return account_add::profile_list_height(rows);
  }
  Q_INVOKABLE static QString method_direction(const QString& from, const QString& to) {
    return account_add::method_direction(from, to);
  }
};

}  // namespace ui::overlays::dialogs::account_add
