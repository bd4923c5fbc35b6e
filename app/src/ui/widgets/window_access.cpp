#include "window_access.hpp"

#include "input_gate.hpp"
#include "reader_cover.hpp"

#include <QAccessibleObject>
#include <QGuiApplication>
#include <QPointF>
#include <QPointer>
#include <QQmlListReference>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QSize>
#include <QSizeF>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace ui::widgets {

namespace {

// A part its input gate has shut (a view set aside, the views behind an open
// dialog, a closing dialog).
bool shut(const QQuickItem* item) {
  return !item->isEnabled() && item->property(kGatedProperty).toBool();
}

constexpr const char* kPartsProperty = "reader_parts";
constexpr const char* kOwnerProperty = "reader_owner";

// The node a part drawn elsewhere belongs to; null for every other item.
QQuickItem* owner_of(const QQuickItem* item) {
  return qvariant_cast<QQuickItem*>(item->property(kOwnerProperty));
}

void add_nodes(QQuickItem* item, QList<QQuickItem*>& out);

void top_nodes(QQuickItem* from, QList<QQuickItem*>& out) {
  for (QQuickItem* child : from->childItems()) {
    // Read with the node it belongs to, not where it is drawn.
    if (owner_of(child) != nullptr) continue;
    add_nodes(child, out);
  }
}

// `item` when it is a node, else the first nodes inside it.
void add_nodes(QQuickItem* item, QList<QQuickItem*>& out) {
  if (is_accessible_node(item)) {
    out.append(item);
  } else if (!shut(item)) {
    top_nodes(item, out);
  }
}

// The parts a node's markup draws elsewhere.
QList<QQuickItem*> parts_of(QQuickItem* node) {
  QList<QQuickItem*> out;
  if (node->metaObject()->indexOfProperty(kPartsProperty) < 0) return out;
  const QQmlListReference parts(node, kPartsProperty);
  for (qsizetype i = 0; i < parts.count(); ++i) {
    if (auto* part = qobject_cast<QQuickItem*>(parts.at(i))) out.append(part);
  }
  return out;
}

// The part of the window that `item` shows of `box` (its own coordinates):
// inside the window and inside every item above it that clips.
QRectF shown_part(const QQuickItem* item, const QRectF& box) {
  const QQuickWindow* window = item->window();
  QRectF seen = item->mapRectToScene(box);
  seen &= QRectF(QPointF(0, 0), QSizeF(window->size()));
  for (const QQuickItem* up = item->parentItem(); up != nullptr && !seen.isEmpty();
       up = up->parentItem()) {
    if (up->clip()) seen &= up->mapRectToScene(QRectF(0, 0, up->width(), up->height()));
  }
  return seen;
}

// The whole pixels of `r`, and those that `r` touches.
QRect whole_pixels(const QRectF& r) {
  const int left = static_cast<int>(std::ceil(r.left()));
  const int top = static_cast<int>(std::ceil(r.top()));
  return {left, top, static_cast<int>(std::floor(r.right())) - left,
          static_cast<int>(std::floor(r.bottom())) - top};
}

// How opaque the item is drawn: its own opacity and that of all above it.
qreal drawn_opacity(const QQuickItem* item) {
  qreal opacity = 1;
  for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) opacity *= at->opacity();
  return opacity;
}

// From the scene's root down to `item`.
QList<const QQuickItem*> path_to(const QQuickItem* item) {
  QList<const QQuickItem*> path;
  for (const QQuickItem* at = item; at != nullptr; at = at->parentItem()) path.prepend(at);
  return path;
}

// Whether `over` is drawn after `under`, neither holding the other: where
// their branches part, the one with the higher z, else the later child.
bool drawn_over(const QQuickItem* over, const QQuickItem* under) {
  const QList<const QQuickItem*> a = path_to(over);
  const QList<const QQuickItem*> b = path_to(under);
  qsizetype i = 0;
  while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
  if (i == 0 || i == a.size() || i == b.size()) return false;
  if (a[i]->z() != b[i]->z()) return a[i]->z() > b[i]->z();
  const QList<QQuickItem*> kids = a[i - 1]->childItems();
  return kids.indexOf(const_cast<QQuickItem*>(a[i])) > kids.indexOf(const_cast<QQuickItem*>(b[i]));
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
  for (QQuickItem* part : parts_of(from)) add_nodes(part, out);
  top_nodes(from, out);
  return out;
}

QAccessibleInterface* node_at(const QList<QQuickItem*>& nodes, int x, int y) {
  // Frontmost first: the last drawn, a raised one (a page's close, a toolbar
  // over the rows it is read before) above the rest.
  QList<QQuickItem*> drawn = nodes;
  std::stable_sort(drawn.begin(), drawn.end(),
                   [](const QQuickItem* a, const QQuickItem* b) { return drawn_over(b, a); });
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
  for (const QQuickItem* at = item; at != nullptr;) {
    // A part drawn elsewhere is read inside the node it belongs to.
    QQuickItem* up = owner_of(at);
    if (up == nullptr) up = at->parentItem();
    if (up == nullptr) return nullptr;
    if (up == content || up->parentItem() == nullptr)
      return window != nullptr ? QAccessible::queryAccessibleInterface(window) : nullptr;
    if (is_accessible_node(up)) return QAccessible::queryAccessibleInterface(up);
    at = up;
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

bool not_drawn(const QQuickItem* item) {
  const QQuickWindow* window = item->window();
  return window == nullptr || !window->isVisible() || !item->isVisible() ||
         qFuzzyIsNull(item->opacity());
}

bool out_of_sight(const QQuickItem* item, const QSizeF& size) {
  const QQuickWindow* window = item->window();
  if (window == nullptr) return true;
  const QRectF seen = shown_part(item, QRectF(QPointF(0, 0), size));
  if (seen.isEmpty()) return true;
  QRegion left(whole_pixels(seen));
  for (const QQuickItem* cover : ReaderCover::covering_items()) {
    if (left.isEmpty()) break;
    if (cover->window() != window || !cover->isVisible() || drawn_opacity(cover) < 0.999 ||
        !drawn_over(cover, item))
      continue;
    left -= shown_part(cover, QRectF(0, 0, cover->width(), cover->height())).toAlignedRect();
  }
  return left.isEmpty();
}

QRect node_rect(const QQuickItem* item) {
  if (item->window() == nullptr) return {};
  QSize size(static_cast<int>(item->width()), static_cast<int>(item->height()));
  if (size.isEmpty()) {
    size = QSize(static_cast<int>(item->implicitWidth()), static_cast<int>(item->implicitHeight()));
    if (size.isEmpty() && item->parentItem() != nullptr)
      size = QSize(static_cast<int>(item->parentItem()->width()),
                   static_cast<int>(item->parentItem()->height()));
  }
  const QPointF scene = item->mapToScene(QPointF(0, 0));
  return {item->window()->mapToGlobal(scene.toPoint()), size};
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
