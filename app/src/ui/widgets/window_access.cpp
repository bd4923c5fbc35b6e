#include "window_access.hpp"

#include "input_gate.hpp"

#include <QAccessibleObject>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QSizeF>

#include <algorithm>

namespace ui::widgets {

namespace {

// A part its input gate has shut (a view set aside, the views behind an open
// dialog, a closing dialog).
bool shut(const QQuickItem* item) {
  return !item->isEnabled() && item->property(kGatedProperty).toBool();
}

void top_nodes(QQuickItem* from, QList<QQuickItem*>& out) {
  for (QQuickItem* child : from->childItems()) {
    if (is_accessible_node(child)) {
      out.append(child);
    } else if (!shut(child)) {
      top_nodes(child, out);
    }
  }
}

class WindowAccess : public QAccessibleObject {
 public:
  explicit WindowAccess(QQuickWindow* window) : QAccessibleObject(window) {}

  QQuickWindow* quick_window() const { return static_cast<QQuickWindow*>(object()); }
  QWindow* window() const override { return quick_window(); }

  QAccessibleInterface* parent() const override {
    return QAccessible::queryAccessibleInterface(qApp);
  }
  int childCount() const override { return static_cast<int>(roots().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QQuickItem*> kids = roots();
    if (index < 0 || index >= kids.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(kids.at(index));
  }
  int indexOfChild(const QAccessibleInterface* node) const override {
    if (node == nullptr) return -1;
    return static_cast<int>(roots().indexOf(static_cast<QQuickItem*>(node->object())));
  }
  QAccessibleInterface* focusChild() const override {
    QObject* focused = quick_window()->focusObject();
    if (focused == nullptr) return nullptr;
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(focused);
    if (node == nullptr || node == this || node->focusChild() == nullptr) return node;
    return node->focusChild();
  }
  QAccessibleInterface* childAt(int x, int y) const override { return node_at(roots(), x, y); }

  QAccessible::Role role() const override { return QAccessible::Window; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (quick_window() == QGuiApplication::focusWindow()) state.active = true;
    if (!quick_window()->isVisible()) state.invisible = true;
    return state;
  }
  QRect rect() const override { return quick_window()->geometry(); }
  QString text(QAccessible::Text kind) const override {
    return kind == QAccessible::Name ? quick_window()->title() : QString();
  }

 private:
  QList<QQuickItem*> roots() const {
    QQuickItem* content = quick_window()->contentItem();
    return content != nullptr ? child_nodes(content) : QList<QQuickItem*>();
  }
};

}  // namespace

QList<QQuickItem*> child_nodes(QQuickItem* from) {
  QList<QQuickItem*> out;
  top_nodes(from, out);
  return out;
}

QAccessibleInterface* node_at(const QList<QQuickItem*>& nodes, int x, int y) {
  // Frontmost first: the last drawn, a raised one (a page's close) above the rest.
  QList<QQuickItem*> drawn = nodes;
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return a->z() < b->z(); });
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it) {
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(*it);
    // A hidden node, or one scrolled out of its list, keeps a place of its own
    // that nothing shows at.
    if (node == nullptr || !node->rect().contains(x, y)) continue;
    const QAccessible::State state = node->state();
    if (state.invisible || state.offscreen) continue;
    QAccessibleInterface* inner = node->childAt(x, y);
    return inner != nullptr ? inner : node;
  }
  return nullptr;
}

QObject* accessible_attached(const QQuickItem* item) {
  const QObjectList& children = item->children();
  const auto found = std::ranges::find_if(
      children, [](const QObject* child) { return child->inherits("QQuickAccessibleAttached"); });
  return found == children.end() ? nullptr : *found;
}

bool is_accessible_node(const QQuickItem* item) {
  const QObject* attached = accessible_attached(item);
  return attached != nullptr && !attached->property("ignored").toBool();
}

QAccessibleInterface* accessible_parent(const QQuickItem* item) {
  QQuickWindow* window = item->window();
  QQuickItem* content = window != nullptr ? window->contentItem() : nullptr;
  for (QQuickItem* up = item->parentItem(); up != nullptr; up = up->parentItem()) {
    if (up == content || up->parentItem() == nullptr)
      return window != nullptr ? QAccessible::queryAccessibleInterface(window) : nullptr;
    if (is_accessible_node(up)) return QAccessible::queryAccessibleInterface(up);
  }
  return nullptr;
}

bool left_out(const QQuickItem* item) {
  if (item == nullptr || item->window() == nullptr) return false;
  const QQuickItem* content = item->window()->contentItem();
  QList<const QQuickItem*> path;  // from the item up to the content item's child
  for (const QQuickItem* at = item; at != nullptr && at != content; at = at->parentItem())
    path.prepend(at);
  for (const QQuickItem* at : path) {
    if (is_accessible_node(at)) return false;
    if (shut(at)) return true;
  }
  return false;
}

bool clipped_away(const QQuickItem* item, const QSizeF& size) {
  const QQuickWindow* window = item->window();
  if (window == nullptr) return true;
  QRectF seen = item->mapRectToScene(QRectF(QPointF(0, 0), size));
  seen &= QRectF(QPointF(0, 0), QSizeF(window->size()));
  for (const QQuickItem* up = item->parentItem(); up != nullptr && !seen.isEmpty();
       up = up->parentItem()) {
    if (up->clip()) seen &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
  }
  return seen.isEmpty();
}

QAccessibleInterface* window_access(const QString&, QObject* object) {
  if (object == nullptr || !object->isWindowType() || !object->inherits("QQuickWindow"))
    return nullptr;
  return new WindowAccess(static_cast<QQuickWindow*>(object));
}

void install_window_access() {
  QAccessible::installFactory(&window_access);
}

void remove_window_access() {
  QAccessible::removeFactory(&window_access);
}

}  // namespace ui::widgets
