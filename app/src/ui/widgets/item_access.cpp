#include "item_access.hpp"

#include "window_access.hpp"

#include <QAccessibleObject>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QSizeF>
#include <QVariant>

#include <algorithm>

namespace ui::widgets {

namespace {

// The roles that a reader presses (or toggles), as Qt Quick offers them; the
// markup's handler, when it has one, runs. The role is read when it is asked
// for: the markup may change it.
bool pressable_role(QAccessible::Role role) {
  return role == QAccessible::Button || role == QAccessible::Link ||
         role == QAccessible::MenuItem || role == QAccessible::ListItem ||
         role == QAccessible::PageTab || role == QAccessible::ComboBox;
}

bool checkable_role(QAccessible::Role role) {
  return role == QAccessible::CheckBox || role == QAccessible::RadioButton;
}

// A text to read: a label, or the title of a page or section.
bool text_role(QAccessible::Role role) {
  return role == QAccessible::StaticText || role == QAccessible::Heading;
}

class ItemAccess : public QAccessibleObject,
                   public QAccessibleActionInterface,
                   public QAccessibleTextInterface {
 public:
  explicit ItemAccess(QQuickItem* item) : QAccessibleObject(item) {}

  QQuickItem* item() const { return static_cast<QQuickItem*>(object()); }
  QVariant said(const char* property) const {
    const QObject* a = accessible_attached(item());
    return a == nullptr ? QVariant() : a->property(property);
  }

  // --- the node -------------------------------------------------------------
  QWindow* window() const override { return item()->window(); }
  QAccessibleInterface* parent() const override { return accessible_parent(item()); }

  int childCount() const override { return static_cast<int>(child_nodes(item()).size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QQuickItem*> kids = child_nodes(item());
    if (index < 0 || index >= kids.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(kids.at(index));
  }
  int indexOfChild(const QAccessibleInterface* node) const override {
    if (node == nullptr) return -1;
    return static_cast<int>(child_nodes(item()).indexOf(qobject_cast<QQuickItem*>(node->object())));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    return node_at(child_nodes(item()), x, y);
  }

  // A text its markup gave no role reads as a text, anything else as a region
  // of the window, as Qt Quick's own nodes do.
  QAccessible::Role role() const override {
    const auto role = static_cast<QAccessible::Role>(said("role").toInt());
    if (role != QAccessible::NoRole) return role;
    return item()->inherits("QQuickText") ? QAccessible::StaticText : QAccessible::Client;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    const QQuickItem* shown = item();
    if (not_drawn(shown)) state.invisible = true;
    // Scrolled away, cut off by what holds it or under an open popup.
    if (out_of_sight(shown, QSizeF(rect().size()))) state.offscreen = true;
    // Qt Quick marks every text focusable on its own; here only what the
    // keys can reach is, so that a reader's "next focusable" skips the labels.
    state.focusable =
        shown->activeFocusOnTab() || (!text_role(role()) && said("focusable").toBool());
    state.focused = shown->hasActiveFocus();
    state.readOnly = said("readOnly").toBool();
    state.multiLine = said("multiLine").toBool();
    state.checkable = said("checkable").toBool();
    state.checked = said("checked").toBool();
    state.selected = said("selected").toBool();
    state.selectable = state.selected || said("selectable").toBool();
    return state;
  }

  QRect rect() const override { return node_rect(item()); }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name: {
        const QString name = said("name").toString();
        // A text the markup named nothing reads as what it shows.
        if (name.isEmpty() && text_role(role())) return item()->property("text").toString();
        return name;
      }
      case QAccessible::Description:
        return said("description").toString();
      default:
        return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ActionInterface) return static_cast<QAccessibleActionInterface*>(this);
    if (type == QAccessible::TextInterface && text_role(role()))
      return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
  }

  // --- actions, as the markup handles them ----------------------------------
  QStringList actionNames() const override {
    QStringList names;
    const QAccessible::Role r = role();
    if (checkable_role(r)) names << toggleAction();
    if (pressable_role(r) || checkable_role(r)) names << pressAction();
    if (state().focusable) names << setFocusAction();
    return names;
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }
  void doAction(const QString& action) override {
    if (!item()->isEnabled() || left_out(item()) || !actionNames().contains(action)) return;
    if (action == setFocusAction()) {
      item()->forceActiveFocus(Qt::OtherFocusReason);
    } else if (QObject* a = accessible_attached(item())) {
      // The markup's handler of the action, when it has one.
      QMetaObject::invokeMethod(a, action == toggleAction() ? "toggleAction" : "pressAction");
    }
  }

  // --- a text, to read ------------------------------------------------------
  void selection(int, int* start, int* end) const override {
    *start = 0;
    *end = 0;
  }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  QString text(int start, int end) const override {
    const QString whole = text(QAccessible::Name);
    start = std::clamp(start, 0, static_cast<int>(whole.size()));
    end = std::clamp(end, start, static_cast<int>(whole.size()));
    return whole.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(text(QAccessible::Name).size()); }
  QRect characterRect(int) const override { return {}; }
  int offsetAtPoint(const QPoint&) const override { return -1; }
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }
};

}  // namespace

QAccessibleInterface* item_access(const QString&, QObject* object) {
  if (object == nullptr || !object->isQuickItemType()) return nullptr;
  auto* item = static_cast<QQuickItem*>(object);
  if (accessible_attached(item) == nullptr) return nullptr;
  return new ItemAccess(item);
}

void install_item_access() {
  QAccessible::installFactory(&item_access);
}

void remove_item_access() {
  QAccessible::removeFactory(&item_access);
}

}  // namespace ui::widgets
