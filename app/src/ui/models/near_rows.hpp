#pragma once
// The rows of a placed list (rows with `y` and `height` roles) that lie within
// a band of it, for a view that makes an element only for the rows near its
// viewport: a list of thousands keeps a few dozen elements. Rows move in and
// out of the band as it moves or as rows are placed again. The game view's
// `RowWindow` is this band, stepped along its scrolling, with rows that slide.

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QSortFilterProxyModel>

#include <utility>

namespace ui::models {

class NearRows : public QSortFilterProxyModel {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QAbstractItemModel* rows READ rows WRITE set_rows NOTIFY rowsChanged)
  // The band, in the rows' coordinates; `all` shows every row.
  Q_PROPERTY(qreal top READ top WRITE set_top NOTIFY topChanged)
  Q_PROPERTY(qreal bottom READ bottom WRITE set_bottom NOTIFY bottomChanged)
  Q_PROPERTY(bool all READ all WRITE set_all NOTIFY allChanged)

 public:
  explicit NearRows(QObject* parent = nullptr);

  QAbstractItemModel* rows() const { return rows_; }
  void set_rows(QAbstractItemModel* rows);
  qreal top() const { return top_; }
  void set_top(qreal value);
  qreal bottom() const { return bottom_; }
  void set_bottom(qreal value);
  bool all() const { return all_; }
  void set_all(bool value);

 signals:
  void rowsChanged();
  void topChanged();
  void bottomChanged();
  void allChanged();

 protected:
  bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
  // The rows' place, from their `y` and `height` roles (0 without them).
  qreal row_y(int source_row) const;
  qreal row_height(int source_row) const;
  // What of the rows' coordinates a row covers: its own place, by default.
  virtual std::pair<qreal, qreal> row_span(int source_row) const;
  // Moves the band at once, filtering once.
  void set_band(qreal top, qreal bottom);
  int y_role() const { return y_role_; }

 private:
  void find_roles();

  QPointer<QAbstractItemModel> rows_;
  qreal top_ = 0;
  qreal bottom_ = 0;
  bool all_ = false;
  int y_role_ = -1;
  int height_role_ = -1;
};

}  // namespace ui::models
