#pragma once
// The texts of the online content search's ids: the search field's
// placeholder by content kind, the filter groups' headings, and the labels of
// loader and category filter values by kind and platform. All comparisons are
// exact and case-sensitive; an id without a label is shown as it is.

#include <QtQml/qqml.h>
#include <QObject>
#include <QString>

class QJSEngine;
class QQmlEngine;

namespace ui::text {

QString search_placeholder(const QString& kind);
QString filter_group_label(const QString& group);
QString filter_value_label(const QString& kind, const QString& platform, const QString& value);
QString category_label(const QString& kind, const QString& platform, const QString& id);
// The number of rows of the category table (each kind, platform and id once).
int category_count();

// The same functions for the markup, as the singleton ContentLabels. Bindings
// pass `ContentLabels.language` last so that they follow a language switch:
//   text: ContentLabels.filter_group_label(id, ContentLabels.language)
class ContentLabels : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString language READ language NOTIFY languageChanged)

 public:
  explicit ContentLabels(QObject* parent = nullptr);
  static ContentLabels* create(QQmlEngine*, QJSEngine*) { return new ContentLabels; }

  QString language() const { return language_; }

  Q_INVOKABLE QString search_placeholder(const QString& kind, const QString& language = {}) const;
  Q_INVOKABLE QString filter_group_label(const QString& group, const QString& language = {}) const;
  Q_INVOKABLE QString filter_value_label(const QString& kind, const QString& platform,
                                         const QString& value, const QString& language = {}) const;
  Q_INVOKABLE QString category_label(const QString& kind, const QString& platform,
                                     const QString& id, const QString& language = {}) const;

 signals:
  void languageChanged();

 private:
  QString language_;
};

}  // namespace ui::text
