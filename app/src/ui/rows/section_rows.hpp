#pragma once
// The rows of one section of an option row list: a fixed list of row numbers
// over the list's rows, with the same roles. A read goes straight to its row
// (the delegates read every role through here while they are built); the
// list replaces the numbers when it is rebuilt, with a reset only when they
// change. Changes of the rows' data are passed on for the rows it holds.

#include <QAbstractListModel>

#include <vector>

namespace ui::rows {

class SectionRows final : public QAbstractListModel {
 public:
  SectionRows(QAbstractItemModel* source, std::vector<int> rows, QObject* parent = nullptr);

  const std::vector<int>& source_rows() const { return rows_; }
  // Around a change of the source's rows that moves this section's rows.
  void begin_change() {
    beginResetModel();
    resetting_ = true;
  }
  void end_change(std::vector<int> rows);

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QHash<int, QByteArray> roleNames() const override { return source_->roleNames(); }

 private:
  void pass_on(const QModelIndex& top, const QModelIndex& bottom, const QList<int>& roles);

  QAbstractItemModel* source_;
  std::vector<int> rows_;
  // Between the two halves of a reset the old numbers no longer name the rows.
  bool resetting_ = false;
};

}  // namespace ui::rows
