#pragma once
// One list model for every list member of the UI globals: a QAbstractListModel
// over a Q_GADGET row type, one role per property of the row.
//
// A new list is applied in place by position: rows that differ get dataChanged
// with the roles that differ, rows beyond the old length are inserted and rows
// beyond the new length removed, both at the end. The model is never reset, so
// delegates of unchanged positions survive a rebuild (a re-sort moves their
// contents, not the delegates, and a `y` behaviour animates the move).

#include <QtQml/qqmlregistration.h>
#include <QAbstractListModel>
#include <QByteArray>
#include <QHash>
#include <QImage>
#include <QMetaProperty>
#include <QProperty>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

namespace ui::models {

// Told of every change asked of a list it owns, before the change is made.
class ListWatch {
 public:
  virtual void list_written(const char* member) = 0;

 protected:
  virtual ~ListWatch() = default;
};

// The non-template part: QML sees `count`, and rows are compared field by field.
class RowModelBase : public QAbstractListModel {
  Q_OBJECT
  QML_ANONYMOUS
  Q_PROPERTY(int count READ count NOTIFY countChanged)

 public:
  explicit RowModelBase(const QMetaObject& row_type, QObject* parent = nullptr);

  int count() const { return rowCount(); }
  QHash<int, QByteArray> roleNames() const override { return role_names_; }

  // Bumped on every change of the rows, so that a C++ binding reading the
  // rows (through `revision()`) is re-evaluated when they change.
  int revision() const { return revision_.value(); }

  // Whole-list replacement from markup: each entry is an object whose members
  // name fields of the row type (others are ignored, missing ones keep the
  // row type's default). Applied in place as `set_rows` does.
  Q_INVOKABLE void assign(const QVariantList& rows) { assign_variants(rows); }

  // Roles of the properties whose values differ between two rows of the row
  // type; images compare by cache key (a new image is a new key).
  QList<int> changed_roles(const void* old_row, const void* new_row) const;

 signals:
  void countChanged();

 protected:
  QVariant field(const void* row, int role) const;
  void fill(void* row, const QVariantMap& fields) const;
  void changed() { revision_.setValue(revision_.value() + 1); }
  void asked() {
    if (watch_ != nullptr) watch_->list_written(member_);
  }
  virtual void assign_variants(const QVariantList& rows) = 0;

  ListWatch* watch_ = nullptr;
  const char* member_ = nullptr;

 private:
  const QMetaObject& row_type_;
  QHash<int, QByteArray> role_names_;
  std::vector<bool> is_image_;  // per property
  Q_OBJECT_BINDABLE_PROPERTY(RowModelBase, int, revision_)
};

template <class Row>
class RowModel final : public RowModelBase {
 public:
  explicit RowModel(QObject* parent = nullptr) : RowModelBase(Row::staticMetaObject, parent) {}
  // A list `member` of `watch`, which hears of every change asked of it.
  RowModel(QObject* parent, ListWatch* watch, const char* member) : RowModel(parent) {
    watch_ = watch;
    member_ = member;
  }
  explicit RowModel(std::vector<Row> rows, QObject* parent = nullptr) : RowModel(parent) {
    rows_ = std::move(rows);
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
  }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
      return {};
    return field(&rows_[static_cast<std::size_t>(index.row())], role);
  }

  const std::vector<Row>& rows() const { return rows_; }

  // A copy of the row at `index`, or nothing past the end.
  std::optional<Row> row(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return std::nullopt;
    return rows_[static_cast<std::size_t>(index)];
  }

  // Replaces one row; past the end nothing changes. Only a row that differs notifies.
  void set_row(int index, Row value) {
    asked();
    if (index < 0 || static_cast<std::size_t>(index) >= rows_.size()) return;
    Row& current = rows_[static_cast<std::size_t>(index)];
    QList<int> roles = changed_roles(&current, &value);
    if (roles.isEmpty()) return;
    current = std::move(value);
    QModelIndex at = this->index(index);
    emit dataChanged(at, at, roles);
    changed();
  }

  // Removes one row; past the end nothing changes.
  void remove_row(int index) { remove_rows(index, 1); }

  // Adds rows at the end, in order.
  void append_rows(std::vector<Row> rows) { insert_rows(count(), std::move(rows)); }

  // Inserts rows before position `at` (clamped to the list), in order.
  void insert_rows(int at, std::vector<Row> rows) {
    asked();
    if (rows.empty()) return;
    at = std::clamp(at, 0, count());
    beginInsertRows({}, at, at + static_cast<int>(rows.size()) - 1);
    rows_.insert(rows_.begin() + at, std::make_move_iterator(rows.begin()),
                 std::make_move_iterator(rows.end()));
    endInsertRows();
    emit countChanged();
    changed();
  }

  // Removes `n` rows from position `at`; the part past the end is ignored.
  void remove_rows(int at, int n) {
    asked();
    if (at < 0 || at >= count()) return;
    n = std::min(n, count() - at);
    if (n <= 0) return;
    beginRemoveRows({}, at, at + n - 1);
    rows_.erase(rows_.begin() + at, rows_.begin() + at + n);
    endRemoveRows();
    emit countChanged();
    changed();
  }

  // Applies a whole new list in place (see the file comment). Removals come
  // first and insertions last, so the rows around each change are final.
  void set_rows(std::vector<Row> rows) {
    asked();
    const int old_size = static_cast<int>(rows_.size());
    const int new_size = static_cast<int>(rows.size());
    bool any = new_size != old_size;
    if (new_size < old_size) {
      beginRemoveRows({}, new_size, old_size - 1);
      if (new_size == 0) {
        rows_ = {};  // an emptied list keeps no room for its old rows
      } else {
        rows_.erase(rows_.begin() + new_size, rows_.end());
      }
      endRemoveRows();
    }
    for (int i = 0; i < std::min(old_size, new_size); ++i) {
      auto& current = rows_[static_cast<std::size_t>(i)];
      auto& next = rows[static_cast<std::size_t>(i)];
      QList<int> roles = changed_roles(&current, &next);
      if (roles.isEmpty()) continue;
      current = std::move(next);
      QModelIndex at = this->index(i);
      emit dataChanged(at, at, roles);
      any = true;
    }
    if (new_size > old_size) {
      beginInsertRows({}, old_size, new_size - 1);
      // A long list costs its rows alone, not the room of a growing vector.
      if (old_size == 0) {
        rows_ = std::move(rows);
      } else {
        rows_.reserve(rows.size());
        std::move(rows.begin() + old_size, rows.end(), std::back_inserter(rows_));
      }
      endInsertRows();
    }
    if (new_size != old_size) emit countChanged();
    if (any) changed();
  }

 private:
  void assign_variants(const QVariantList& rows) override {
    std::vector<Row> out(static_cast<std::size_t>(rows.size()));
    for (qsizetype i = 0; i < rows.size(); ++i)
      fill(&out[static_cast<std::size_t>(i)], rows[i].toMap());
    set_rows(std::move(out));
  }

  std::vector<Row> rows_;
};

}  // namespace ui::models
