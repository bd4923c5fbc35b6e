#pragma once
// What a screen reader finds at the top of a window: the window's nodes, less
// every part of it that takes no input. Qt Quick lists a disabled item, and
// all that lies inside it, as a live control (Qt 6.4 reports no disabled
// state for an item and still runs its actions), so a reader would reach the
// view behind an open dialog, or one that is no longer current, and act on
// it. Here a part that its input gate has shut (a view the window has set
// aside, the views behind an open dialog, a dialog that closes) is left out of
// the window's children whole; an item that is itself a node stays, whatever
// its state, and so does a disabled control elsewhere (read as disabled).
//
// A node's children are read in the item tree's order. A node whose texts
// are drawn elsewhere (in a layer over all the tiles of a list) names them,
// and each part names the node it belongs to:
//
//   readonly property list<Item> reader_parts: [texts]   // on the node
//   readonly property Item reader_owner: tile             // on each part
//
// and the parts are read first inside that node, never where they are drawn.

#include <QAccessible>
#include <QList>
#include <QString>

class QObject;
class QQuickItem;
class QRect;
class QSizeF;

namespace ui::widgets {

// Adds the interface to Qt's accessibility layer, once; the program's UI
// globals do this before the first window exists.
void install_window_access();
void remove_window_access();

// The accessibility layer's factory: the interface for a Qt Quick window,
// null for every other object.
QAccessibleInterface* window_access(const QString& class_name, QObject* object);

// The item's `Accessible` attached object, which Qt Quick gives it as a child
// once its markup set an `Accessible.` property; null when there is none.
[[nodiscard]] QObject* accessible_attached(const QQuickItem* item);
// Whether `item` is a node of the accessibility tree: it has that object and
// its markup does not mark it as ignored (its own nodes then take its place).
[[nodiscard]] bool is_accessible_node(const QQuickItem* item);

// The first nodes below `from` in the item tree, as Qt Quick finds them,
// without the parts that are shut.
[[nodiscard]] QList<QQuickItem*> child_nodes(QQuickItem* from);
// The frontmost shown one of `nodes` under the point (screen coordinates),
// or its own node there; null when none is.
[[nodiscard]] QAccessibleInterface* node_at(const QList<QQuickItem*>& nodes, int x, int y);

// The node above `item`: the nearest item above it that is a node, else its window.
[[nodiscard]] QAccessibleInterface* accessible_parent(const QQuickItem* item);

// Whether the window leaves `item` out of its tree: a part above it that is
// no node of its own is shut by its input gate (a view behind an open dialog).
[[nodiscard]] bool left_out(const QQuickItem* item);

// Whether the item is not drawn at all: it has no shown window, or it is
// hidden or wholly transparent.
[[nodiscard]] bool not_drawn(const QQuickItem* item);

// Whether nothing of `item`, `size` large, can be seen: it lies wholly outside
// the window or outside an item above it that clips what it holds (a list
// scrolled past it, a page's scroll view), or what is left of it lies under
// a cover drawn over it (an open popup's list). A reader hears it as not
// showing.
[[nodiscard]] bool out_of_sight(const QQuickItem* item, const QSizeF& size);

// Where a node's item lies on the screen; an item without a size of its own
// is as large as its implicit size, else as its parent (as Qt Quick's own
// nodes are).
[[nodiscard]] QRect node_rect(const QQuickItem* item);

}  // namespace ui::widgets
