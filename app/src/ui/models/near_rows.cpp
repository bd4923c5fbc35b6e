/*
 * Filters a source model down to the rows whose vertical span touches the band between top_ and
 * bottom_. The source's y and height roles are looked up by name when it is set or reset, and the
 * filter reads each row's place through them. Changing the band or all_ refilters.
 */
#include "ui/models/near_rows.hpp"

namespace ui::models {

NearRows::NearRows(QObject* parent) : QSortFilterProxyModel(parent) {
  // Only the band filters: a row's other fields never move it in or out.
  setDynamicSortFilter(true);
}

void NearRows::set_rows(QAbstractItemModel* rows) {
  if (rows_ == rows) return;
  if (rows_) disconnect(rows_, nullptr, this, nullptr);
  rows_ = rows;
  find_roles();
  // Connected before setSourceModel makes the proxy's own connections, so on a reset the roles are
  // found again before the proxy rebuilds its rows.
  if (rows_) connect(rows_, &QAbstractItemModel::modelReset, this, &NearRows::find_roles);
  setSourceModel(rows);
  emit rowsChanged();
}

void NearRows::set_top(qreal value) {
  if (top_ == value) return;
  top_ = value;
  emit topChanged();
  invalidateFilter();
}

void NearRows::set_bottom(qreal value) {
  if (bottom_ == value) return;
  bottom_ = value;
  emit bottomChanged();
  invalidateFilter();
}

void NearRows::set_all(bool value) {
  if (all_ == value) return;
  all_ = value;
  emit allChanged();
  invalidateFilter();
}

void NearRows::find_roles() {
  // Cleared first, so a model lacking a role doesn't keep the previous model's number.
  y_role_ = height_role_ = -1;
  if (!rows_) return;
  const auto names = rows_->roleNames();
  for (auto it = names.cbegin(); it != names.cend(); ++it) {
    if (it.value() == "y") y_role_ = it.key();
    if (it.value() == "height") height_role_ = it.key();
  }
}

void NearRows::set_band(qreal top, qreal bottom) {
  if (top_ == top && bottom_ == bottom) return;
  const bool top_moved = top_ != top, bottom_moved = bottom_ != bottom;
  // Both edges are stored before either signal, so a slot never sees half a move.
  top_ = top;
  bottom_ = bottom;
  if (top_moved) emit topChanged();
  if (bottom_moved) emit bottomChanged();
  invalidateFilter();
}

qreal NearRows::row_y(int source_row) const {
  if (!rows_ || y_role_ < 0) return 0;
  return rows_->data(rows_->index(source_row, 0), y_role_).toReal();
}

qreal NearRows::row_height(int source_row) const {
  if (!rows_ || height_role_ < 0) return 0;
  return rows_->data(rows_->index(source_row, 0), height_role_).toReal();
}

std::pair<qreal, qreal> NearRows::row_span(int source_row) const {
  const qreal y = row_y(source_row);
  return {y, y + row_height(source_row)};
}

bool NearRows::filterAcceptsRow(int source_row, const QModelIndex&) const {
  // Without both roles a row has no known place, so the list stays unfiltered.
  if (all_ || !rows_ || y_role_ < 0 || height_role_ < 0) return true;
  const auto [top, bottom] = row_span(source_row);
  // Touching an edge counts: with a band of 100 to 200, a row spanning 58 to 100 stays and one
  // starting at 201 goes.
  return bottom >= top_ && top <= bottom_;
}

}  // namespace ui::models
