/*
 * Treats rows as untyped gadget pointers and reaches their fields through Qt's meta-object:
 * property i is role Qt::UserRole + i in naming, reading and comparing alike. Callers must pass
 * pointers to the very row type given to the constructor, since nothing here can check it.
 */
#include "ui/models/row_model.hpp"

namespace ui::models {

RowModelBase::RowModelBase(const QMetaObject& row_type, QObject* parent)
    : QAbstractListModel(parent), row_type_(row_type) {
  for (int i = 0; i < row_type_.propertyCount(); ++i) {
    QMetaProperty property = row_type_.property(i);
    role_names_.insert(Qt::UserRole + i, property.name());
    is_image_.push_back(property.metaType() == QMetaType::fromType<QImage>());
  }
}

QVariant RowModelBase::field(const void* row, int role) const {
  int i = role - Qt::UserRole;
  // Built-in roles fall outside the range: Qt::DisplayRole is 0, so i is -256 and the result is an
  // invalid QVariant.
  if (i < 0 || i >= row_type_.propertyCount()) return {};
  return row_type_.property(i).readOnGadget(row);
}

void RowModelBase::fill(void* row, const QVariantMap& fields) const {
  for (int i = 0; i < row_type_.propertyCount(); ++i) {
    QMetaProperty property = row_type_.property(i);
    auto it = fields.constFind(QString::fromLatin1(property.name()));
    if (it != fields.constEnd()) property.writeOnGadget(row, *it);
  }
}

QList<int> RowModelBase::changed_roles(const void* old_row, const void* new_row) const {
  QList<int> roles;
  for (int i = 0; i < row_type_.propertyCount(); ++i) {
    QMetaProperty property = row_type_.property(i);
    QVariant before = property.readOnGadget(old_row);
    QVariant after = property.readOnGadget(new_row);
    // Comparing keys avoids a pixel-by-pixel comparison; equal pictures decoded separately
    // therefore count as changed.
    bool same = is_image_[static_cast<std::size_t>(i)]
                    ? before.value<QImage>().cacheKey() == after.value<QImage>().cacheKey()
                    : before == after;
    if (!same) roles.append(Qt::UserRole + i);
  }
  return roles;
}

}  // namespace ui::models
