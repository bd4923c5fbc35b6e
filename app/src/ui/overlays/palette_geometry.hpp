#pragma once
// The command palette's sizes and its online-search state, for the markup:
// the panel's width from the window's, the list's height from its rows, and
// which status the list shows while it has no row.

#include <QtQml/qqml.h>
#include <QObject>
#include <QString>

namespace ui::overlays {

// max(W − 500, 600).
double palette_width(double window_width);
// min(max(content, 72 while searching else 61) + 12, 320).
double palette_list_height(double content_height, bool searching);
// "searching", "type-to-search", "failed", "no-results" or "none" (every page
// but the online search). A search still due after typing shows nothing yet.
QString palette_search_state(const QString& page, bool searching, bool query_empty, bool failed,
                             bool search_due, int row_count);

class PaletteGeometry : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  Q_INVOKABLE static double panel_width(double window_width) { return palette_width(window_width); }
  Q_INVOKABLE static double list_height(double content_height, bool searching) {
    return palette_list_height(content_height, searching);
  }
  Q_INVOKABLE static QString search_state(const QString& page, bool searching, bool query_empty,
                                          bool failed, bool search_due, int row_count) {
    return palette_search_state(page, searching, query_empty, failed, search_due, row_count);
  }
};

}  // namespace ui::overlays
