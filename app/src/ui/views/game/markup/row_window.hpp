#pragma once
// The rows of a long list that are near its viewport, for a Repeater: a
// filter over a model whose rows carry their own `y` and `height`. Only rows
// that overlap the viewport widened by half a screen above and a screen and a
// half below get a delegate, so 500 instances cost about as much to show as a
// screenful.
//
// A row that moves (a fold, a sort) stays in while its slide crosses the
// window, and the `from_y` role tells a delegate created for that slide where
// the row came from, so it slides in like its neighbours rather than popping
// up at its new place.

#include <QtQml/qqml.h>
#include <QTimer>

#include <optional>
#include <utility>
#include <vector>

#include "ui/models/near_rows.hpp"

namespace ui::views::game {

// The band of `NearRows`, moved in steps along the scrolling.
class RowWindow : public models::NearRows {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QAbstractItemModel* source READ rows WRITE set_source NOTIFY sourceChanged)
  // The list's scroll offset and the viewport's height, in list coordinates.
  Q_PROPERTY(qreal position READ position WRITE set_position NOTIFY positionChanged)
  Q_PROPERTY(qreal extent READ extent WRITE set_extent NOTIFY extentChanged)
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  // How long a moved row keeps its old place in the window: the rows' longest
  // slide (400 ms) and a little more.
  static constexpr int kSettleMs = 450;

  explicit RowWindow(QObject* parent = nullptr);

  void set_source(QAbstractItemModel* model);
  qreal position() const { return position_; }
  void set_position(qreal position);
  qreal extent() const { return extent_; }
  void set_extent(qreal extent);
  int count() const { return rowCount(); }

  // The window, in list coordinates: a step of half a screen keeps scrolling
  // from refiltering on every frame.
  qreal window_top() const;
  qreal window_bottom() const;

  QHash<int, QByteArray> roleNames() const override;
  QVariant data(const QModelIndex& index, int role) const override;

  // Ends the slides at once (the settle timer's tick; tests call it).
  Q_INVOKABLE void settle();

 signals:
  void sourceChanged();
  void positionChanged();
  void extentChanged();
  void countChanged();

 protected:
  // A row that slides covers its way, and the 64 px it sinks below it.
  std::pair<qreal, qreal> row_span(int source_row) const override;

 private:
  void remember_moves(const QModelIndex& first, const QModelIndex& last);
  void rows_inserted(int first, int last);
  void rows_removed(int first, int last);
  void source_reset();

  qreal position_ = 0;
  qreal extent_ = 0;
  // Per source row: the y last seen, and where a row that is still sliding came from.
  std::vector<qreal> known_y_;
  std::vector<std::optional<qreal>> moving_from_;
  QTimer settle_timer_;
};

}  // namespace ui::views::game
