#include "control_access.hpp"

#include "window_access.hpp"

#include <QAccessibleObject>
#include <QMetaObject>
#include <QPointF>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QSize>
#include <QVariant>

namespace ui::widgets {

namespace {

constexpr const char* kEnabledProperty = "reader_enabled";

bool checkable_role(QAccessible::Role role) {
  return role == QAccessible::CheckBox || role == QAccessible::RadioButton;
}

class ControlAccess : public QAccessibleObject, public QAccessibleActionInterface {
 public:
  explicit ControlAccess(QQuickItem* control) : QAccessibleObject(control) {}

  QQuickItem* control() const { return static_cast<QQuickItem*>(object()); }
  QObject* attached() const { return accessible_attached(control()); }
  QVariant said(const char* property) const {
    const QObject* a = attached();
    return a == nullptr ? QVariant() : a->property(property);
  }

  // --- the node -------------------------------------------------------------
  QWindow* window() const override { return control()->window(); }
  QAccessibleInterface* parent() const override { return accessible_parent(control()); }

  int childCount() const override { return static_cast<int>(children().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QQuickItem*> kids = children();
    if (index < 0 || index >= kids.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(kids.at(index));
  }
  int indexOfChild(const QAccessibleInterface* node) const override {
    if (node == nullptr) return -1;
    return static_cast<int>(children().indexOf(qobject_cast<QQuickItem*>(node->object())));
  }
  QAccessibleInterface* childAt(int x, int y) const override { return node_at(children(), x, y); }

  QAccessible::Role role() const override {
    return static_cast<QAccessible::Role>(said("role").toInt());
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    const QQuickItem* item = control();
    const QQuickWindow* window = item->window();
    if (window == nullptr || !window->isVisible() || !item->isVisible() ||
        qFuzzyIsNull(item->opacity()))
      state.invisible = true;
    // Scrolled out of the window, as Qt Quick's own nodes say: not showing.
    if (window != nullptr &&
        !QRect(window->mapToGlobal(QPoint(0, 0)), window->size()).intersects(rect()))
      state.offscreen = true;
    state.disabled = !takes_input();
    state.focusable = said("focusable").toBool();
    state.focused = item->hasActiveFocus();
    state.checkable = said("checkable").toBool() || checkable_role(role());
    state.checked = said("checked").toBool();
    state.pressed = said("pressed").toBool();
    return state;
  }

  // Where the item lies on the screen; an item without a size of its own is
  // as large as its implicit size, else its parent (as Qt Quick's own nodes).
  QRect rect() const override {
    const QQuickItem* item = control();
    if (item->window() == nullptr) return {};
    QSize size(static_cast<int>(item->width()), static_cast<int>(item->height()));
    if (size.isEmpty()) {
      size =
          QSize(static_cast<int>(item->implicitWidth()), static_cast<int>(item->implicitHeight()));
      if (size.isEmpty() && item->parentItem() != nullptr)
        size = QSize(static_cast<int>(item->parentItem()->width()),
                     static_cast<int>(item->parentItem()->height()));
    }
    const QPointF scene = item->mapToScene(QPointF(0, 0));
    return {item->window()->mapToGlobal(scene.toPoint()), size};
  }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return said("name").toString();
      case QAccessible::Description:
        return said("description").toString();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
  }

  // --- actions --------------------------------------------------------------
  QStringList actionNames() const override {
    QStringList names;
    if (checkable_role(role())) names << toggleAction();
    names << pressAction();
    if (said("focusable").toBool()) names << setFocusAction();
    return names;
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  void doAction(const QString& action) override {
    if (!takes_input() || left_out(control())) return;
    if (action == setFocusAction()) {
      control()->forceActiveFocus(Qt::OtherFocusReason);
    } else if (action == pressAction() || (action == toggleAction() && checkable_role(role()))) {
      // A toggle of these controls is their press: the markup handles the one.
      if (QObject* a = attached()) QMetaObject::invokeMethod(a, "pressAction");
    }
  }

 private:
  bool takes_input() const {
    return control()->isEnabled() && control()->property(kEnabledProperty).toBool();
  }
  QList<QQuickItem*> children() const { return child_nodes(control()); }
};

}  // namespace

QAccessibleInterface* control_access(const QString&, QObject* object) {
  if (object == nullptr || !object->isQuickItemType()) return nullptr;
  if (object->metaObject()->indexOfProperty(kEnabledProperty) < 0) return nullptr;
  return new ControlAccess(static_cast<QQuickItem*>(object));
}

void install_control_access() {
  QAccessible::installFactory(&control_access);
}

void remove_control_access() {
  QAccessible::removeFactory(&control_access);
}

}  // namespace ui::widgets
