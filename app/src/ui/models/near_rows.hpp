#pragma once
// The rows of a placed list (rows with `y` and `height` roles) that lie within
// a band of it, for a view that makes an element only for the rows near its
// viewport: a list of thousands keeps a few dozen elements. Rows move in and
// out of the band as it moves or as rows are placed again.

#include <QtQml/qqmlregistration.h>
#include <QPointer>
#include <QSortFilterProxyModel>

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
