#include "row_window.hpp"

#include <algorithm>
#include <cmath>

namespace ui::views::game {

namespace {

// Below its `y` a row is drawn up to 64 px lower while it sinks or rises in.
constexpr qreal kSink = 64;
constexpr int kFromRole = Qt::UserRole + 1000;

}  // namespace

RowWindow::RowWindow(QObject* parent) : models::NearRows(parent) {
  set_band(window_top(), window_bottom());
  settle_timer_.setSingleShot(true);
  settle_timer_.setInterval(kSettleMs);
  connect(&settle_timer_, &QTimer::timeout, this, &RowWindow::settle);
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(this, signal, this, &RowWindow::countChanged);
  connect(this, &QAbstractItemModel::modelReset, this, &RowWindow::countChanged);
}

void RowWindow::set_source(QAbstractItemModel* model) {
  if (rows() == model) return;
  known_y_.clear();
  moving_from_.clear();
  if (model) {
    // Connected before the filter's own connections, so a move is known
    // before the filter asks whether the moved row stays.
    connect(model, &QAbstractItemModel::dataChanged, this, &RowWindow::remember_moves);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rows_inserted(first, last); });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { rows_removed(first, last); });
    connect(model, &QAbstractItemModel::modelReset, this, &RowWindow::source_reset);
  }
  set_rows(model);
  source_reset();
  setFilterRole(y_role());
  emit sourceChanged();
}

void RowWindow::set_position(qreal position) {
  if (position_ == position) return;
  position_ = position;
  emit positionChanged();
  set_band(window_top(), window_bottom());
}

void RowWindow::set_extent(qreal extent) {
  if (extent_ == extent) return;
  extent_ = extent;
  emit extentChanged();
  set_band(window_top(), window_bottom());
}

qreal RowWindow::window_top() const {
  const qreal step = std::max(extent_ / 2, 58.0);
  return std::floor(std::max(position_, 0.0) / step) * step;
}

qreal RowWindow::window_bottom() const {
  return window_top() + std::max(extent_ / 2, 58.0) + std::max(extent_, 0.0);
}

QHash<int, QByteArray> RowWindow::roleNames() const {
  auto roles = QSortFilterProxyModel::roleNames();
  roles.insert(kFromRole, "from_y");
  return roles;
}

QVariant RowWindow::data(const QModelIndex& index, int role) const {
  if (role != kFromRole) return QSortFilterProxyModel::data(index, role);
  const int row = mapToSource(index).row();
  if (row < 0) return {};
  const auto& move = moving_from_[static_cast<std::size_t>(row)];
  return move ? *move : row_y(row);
}

std::pair<qreal, qreal> RowWindow::row_span(int source_row) const {
  qreal top = row_y(source_row);
  qreal bottom = top;
  if (static_cast<std::size_t>(source_row) < moving_from_.size()) {
    if (const auto& from = moving_from_[static_cast<std::size_t>(source_row)]) {
      top = std::min(top, *from);
      bottom = std::max(bottom, *from);
    }
  }
  return {top, bottom + row_height(source_row) + kSink};
}

void RowWindow::remember_moves(const QModelIndex& first, const QModelIndex& last) {
  for (int row = first.row(); row <= last.row(); ++row) {
    if (row < 0 || static_cast<std::size_t>(row) >= known_y_.size()) continue;
    const qreal y = row_y(row);
    auto& known = known_y_[static_cast<std::size_t>(row)];
    if (y == known) continue;
    moving_from_[static_cast<std::size_t>(row)] = known;
    known = y;
    settle_timer_.start();
  }
}

void RowWindow::rows_inserted(int first, int last) {
  const auto at = static_cast<std::ptrdiff_t>(first);
  known_y_.insert(known_y_.begin() + at, static_cast<std::size_t>(last - first + 1), 0.0);
  moving_from_.insert(moving_from_.begin() + at, static_cast<std::size_t>(last - first + 1),
                      std::nullopt);
  for (int row = first; row <= last; ++row) known_y_[static_cast<std::size_t>(row)] = row_y(row);
}

void RowWindow::rows_removed(int first, int last) {
  const auto from = static_cast<std::ptrdiff_t>(first);
  const auto to = static_cast<std::ptrdiff_t>(last) + 1;
  known_y_.erase(known_y_.begin() + from, known_y_.begin() + to);
  moving_from_.erase(moving_from_.begin() + from, moving_from_.begin() + to);
}

void RowWindow::source_reset() {
  const int rows = this->rows() ? this->rows()->rowCount() : 0;
  known_y_.assign(static_cast<std::size_t>(rows), 0.0);
  moving_from_.assign(static_cast<std::size_t>(rows), std::nullopt);
  for (int row = 0; row < rows; ++row) known_y_[static_cast<std::size_t>(row)] = row_y(row);
}

void RowWindow::settle() {
  settle_timer_.stop();
  bool any = std::any_of(moving_from_.begin(), moving_from_.end(),
                         [](const auto& from) { return from.has_value(); });
  std::fill(moving_from_.begin(), moving_from_.end(), std::nullopt);
  if (any) invalidateFilter();
}

}  // namespace ui::views::game
