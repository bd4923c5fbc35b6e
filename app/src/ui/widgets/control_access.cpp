#include "control_access.hpp"

#include "window_access.hpp"

#include <QAccessibleObject>
#include <QMetaObject>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QSizeF>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace ui::widgets {

namespace {

constexpr const char* kEnabledProperty = "reader_enabled";
constexpr const char* kExpandedProperty = "reader_expanded";
constexpr const char* kExpandableProperty = "reader_expandable";
constexpr const char* kSetValueMethod = "reader_set_value(QVariant)";

bool checkable_role(QAccessible::Role role) {
  return role == QAccessible::CheckBox || role == QAccessible::RadioButton;
}

// A row of a list, a tab: one of several, which a reader hears as selected or not.
bool selectable_role(QAccessible::Role role) {
  return role == QAccessible::ListItem || role == QAccessible::PageTab ||
         role == QAccessible::TreeItem;
}

bool has_property(const QObject* object, const char* name) {
  return object->metaObject()->indexOfProperty(name) >= 0;
}

class ControlAccess : public QAccessibleObject,
                      public QAccessibleActionInterface,
                      public QAccessibleValueInterface {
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
    if (not_drawn(item)) state.invisible = true;
    // Scrolled out of the window or out of the list that holds it, or under
    // an open popup: not showing.
    if (out_of_sight(item, QSizeF(rect().size()))) state.offscreen = true;
    state.disabled = !takes_input();
    state.focusable = said("focusable").toBool();
    state.focused = item->hasActiveFocus();
    state.checkable = said("checkable").toBool() || checkable_role(role());
    state.checked = said("checked").toBool();
    state.pressed = said("pressed").toBool();
    state.selected = said("selected").toBool();
    state.selectable = state.selected || said("selectable").toBool() || selectable_role(role());
    if (expandable()) {
      state.expandable = true;
      state.expanded = item->property(kExpandedProperty).toBool();
      state.collapsed = !state.expanded;
    }
    return state;
  }

  QRect rect() const override { return node_rect(control()); }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        return said("name").toString();
      case QAccessible::Description:
        return said("description").toString();
      case QAccessible::Value:
        return is_slider() ? QString::number(currentValue().toInt()) : QString();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::ValueInterface && is_slider())
      return static_cast<QAccessibleValueInterface*>(this);
    return nullptr;
  }

  // --- a slider's value -----------------------------------------------------
  QVariant currentValue() const override { return control()->property("value").toInt(); }
  QVariant maximumValue() const override { return control()->property("reader_maximum").toInt(); }
  QVariant minimumValue() const override { return control()->property("reader_minimum").toInt(); }
  QVariant minimumStepSize() const override {
    return std::max(1, control()->property("reader_step").toInt());
  }
  void setCurrentValue(const QVariant& value) override {
    if (!takes_input() || left_out(control())) return;
    bool number = false;
    const double wanted = value.toDouble(&number);
    // NaN has no place on the scale (and no int to round to); an infinity
    // clamps to an end like any value past it.
    if (!number || std::isnan(wanted)) return;
    const int step = minimumStepSize().toInt();
    const int low = minimumValue().toInt();
    const int high = maximumValue().toInt();
    const double stepped = low + std::round((wanted - low) / step) * step;
    const int kept = static_cast<int>(std::clamp(stepped, double(low), double(high)));
    QMetaObject::invokeMethod(control(), "reader_set_value", Q_ARG(QVariant, QVariant(kept)));
  }

  // --- actions --------------------------------------------------------------
  QStringList actionNames() const override {
    QStringList names;
    if (is_slider()) {
      names << increaseAction() << decreaseAction();
    } else {
      if (checkable_role(role())) names << toggleAction();
      names << pressAction();
    }
    if (said("focusable").toBool()) names << setFocusAction();
    return names;
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

  void doAction(const QString& action) override {
    if (!takes_input() || left_out(control())) return;
    if (action == setFocusAction()) {
      control()->forceActiveFocus(Qt::OtherFocusReason);
    } else if (is_slider()) {
      const int step = minimumStepSize().toInt();
      if (action == increaseAction()) setCurrentValue(currentValue().toInt() + step);
      if (action == decreaseAction()) setCurrentValue(currentValue().toInt() - step);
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
  bool expandable() const {
    const QQuickItem* item = control();
    if (!has_property(item, kExpandedProperty)) return false;
    return !has_property(item, kExpandableProperty) || item->property(kExpandableProperty).toBool();
  }
  bool is_slider() const {
    return role() == QAccessible::Slider &&
           control()->metaObject()->indexOfMethod(kSetValueMethod) >= 0;
  }
};

}  // namespace

// Tells a listening reader when a control opens or closes what it shows: Qt
// Quick sends the events of the states it knows itself, not of this one.
ExpandedWatch::ExpandedWatch(QQuickItem* control) : QObject(control) {
  QQmlProperty(control, QString::fromLatin1(kExpandedProperty))
      .connectNotifySignal(this, SLOT(changed()));
}

// Made only once a reader asked for the control, so no one else pays for it.
void ExpandedWatch::changed() {
  QAccessible::State which;
  which.expanded = true;
  which.collapsed = true;
  QAccessibleStateChangeEvent event(parent(), which);
  QAccessible::updateAccessibility(&event);
}

QAccessibleInterface* control_access(const QString&, QObject* object) {
  if (object == nullptr || !object->isQuickItemType()) return nullptr;
  if (object->metaObject()->indexOfProperty(kEnabledProperty) < 0) return nullptr;
  auto* item = static_cast<QQuickItem*>(object);
  if (has_property(item, kExpandedProperty) &&
      item->findChild<ExpandedWatch*>(QString(), Qt::FindDirectChildrenOnly) == nullptr)
    new ExpandedWatch(item);
  return new ControlAccess(item);
}

void install_control_access() {
  QAccessible::installFactory(&control_access);
}

void remove_control_access() {
  QAccessible::removeFactory(&control_access);
}

}  // namespace ui::widgets
