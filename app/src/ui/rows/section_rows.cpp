/*
 * Shows chosen rows of a source model: reads turn a position here into a source row, and the
 * source's change signals are turned back into positions. A change of the numbers runs from
 * begin_change to end_change, and data changes that arrive in between are dropped.
 */
#include "ui/rows/section_rows.hpp"

#include <algorithm>

namespace ui::rows {

SectionRows::SectionRows(QAbstractItemModel* source, std::vector<int> rows, QObject* parent)
    : QAbstractListModel(parent), source_(source), rows_(std::move(rows)) {
  connect(source_, &QAbstractItemModel::dataChanged, this, &SectionRows::pass_on);
}

void SectionRows::end_change(std::vector<int> rows) {
  rows_ = std::move(rows);
  // Cleared before the reset ends, because views may read the new rows during endResetModel.
  resetting_ = false;
  endResetModel();
}

int SectionRows::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant SectionRows::data(const QModelIndex& index, int role) const {
  if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
    return {};
  return source_->data(source_->index(rows_[static_cast<std::size_t>(index.row())], 0), role);
}

void SectionRows::pass_on(const QModelIndex& top, const QModelIndex& bottom,
                          const QList<int>& roles) {
  if (resetting_) return;
  // With rows_ {2, 5}, a change of source rows 4 to 6 emits once, for position 1.
  for (int source_row = top.row(); source_row <= bottom.row(); ++source_row) {
    const auto at = std::find(rows_.begin(), rows_.end(), source_row);
    if (at == rows_.end()) continue;
    const QModelIndex changed = index(static_cast<int>(at - rows_.begin()));
    emit dataChanged(changed, changed, roles);
  }
}

}  // namespace ui::rows
