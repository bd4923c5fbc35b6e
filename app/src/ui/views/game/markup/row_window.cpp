#include "row_window.hpp"

#include <algorithm>
#include <cmath>

namespace ui::views::game {

namespace {

// Below its `y` a row is drawn up to 64 px lower while it sinks or rises in.
constexpr qreal kSink = 64;
constexpr int kFromRole = Qt::UserRole + 1000;

int role_named(const QAbstractItemModel& model, const char* name) {
  const auto roles = model.roleNames();
  for (auto it = roles.cbegin(); it != roles.cend(); ++it)
    if (it.value() == name) return it.key();
  return -1;
}

}  // namespace

RowWindow::RowWindow(QObject* parent) : QSortFilterProxyModel(parent) {
  settle_timer_.setSingleShot(true);
  settle_timer_.setInterval(kSettleMs);
  connect(&settle_timer_, &QTimer::timeout, this, &RowWindow::settle);
  for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
    connect(this, signal, this, &RowWindow::countChanged);
  connect(this, &QAbstractItemModel::modelReset, this, &RowWindow::countChanged);
}

void RowWindow::set_source(QAbstractItemModel* model) {
  if (source_ == model) return;
  if (source_) disconnect(source_, nullptr, this, nullptr);
  source_ = model;
  known_y_.clear();
  moving_from_.clear();
  if (model) {
    y_role_ = role_named(*model, "y");
    height_role_ = role_named(*model, "height");
    // Connected before the filter's own connections, so a move is known
    // before the filter asks whether the moved row stays.
    connect(model, &QAbstractItemModel::dataChanged, this, &RowWindow::remember_moves);
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { rows_inserted(first, last); });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) { rows_removed(first, last); });
    connect(model, &QAbstractItemModel::modelReset, this, &RowWindow::source_reset);
    source_reset();
    setFilterRole(y_role_);
  }
  setSourceModel(model);
  emit sourceChanged();
}

void RowWindow::set_position(qreal position) {
  if (position_ == position) return;
  const qreal top = window_top(), bottom = window_bottom();
  position_ = position;
  emit positionChanged();
  window_moved(top, bottom);
}

void RowWindow::set_extent(qreal extent) {
  if (extent_ == extent) return;
  const qreal top = window_top(), bottom = window_bottom();
  extent_ = extent;
  emit extentChanged();
  window_moved(top, bottom);
}

qreal RowWindow::window_top() const {
  const qreal step = std::max(extent_ / 2, 58.0);
  return std::floor(std::max(position_, 0.0) / step) * step;
}

qreal RowWindow::window_bottom() const {
  return window_top() + std::max(extent_ / 2, 58.0) + std::max(extent_, 0.0);
}

void RowWindow::window_moved(qreal old_top, qreal old_bottom) {
  if (old_top != window_top() || old_bottom != window_bottom()) invalidateFilter();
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

bool RowWindow::filterAcceptsRow(int source_row, const QModelIndex&) const {
  qreal top = row_y(source_row);
  qreal bottom = top;
  if (static_cast<std::size_t>(source_row) < moving_from_.size()) {
    if (const auto& from = moving_from_[static_cast<std::size_t>(source_row)]) {
      top = std::min(top, *from);
      bottom = std::max(bottom, *from);
    }
  }
  bottom += row_height(source_row) + kSink;
  return bottom >= window_top() && top <= window_bottom();
}

qreal RowWindow::row_y(int source_row) const {
  if (!source_ || y_role_ < 0) return 0;
  return source_->data(source_->index(source_row, 0), y_role_).toReal();
}

qreal RowWindow::row_height(int source_row) const {
  if (!source_ || height_role_ < 0) return 0;
  return source_->data(source_->index(source_row, 0), height_role_).toReal();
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
  const int rows = source_ ? source_->rowCount() : 0;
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
