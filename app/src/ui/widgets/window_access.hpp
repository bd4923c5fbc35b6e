#pragma once
// What a screen reader finds at the top of a window: the window's nodes, less
// every part of it that takes no input. Qt Quick lists a disabled item, and
// all that lies inside it, as a live control (Qt 6.4 reports no disabled
// state for an item and still runs its actions), so a reader would reach the
// view behind an open dialog, or one that is no longer current, and act on
// it. Here a part that is disabled (a view the window has set aside, a
// dialog that closes) is left out of the window's children whole; an item
// that is itself a node stays, whatever its state.

#include <QAccessible>
#include <QString>

class QObject;

namespace ui::widgets {

// Adds the interface to Qt's accessibility layer, once; the program's UI
// globals do this before the first window exists.
void install_window_access();
void remove_window_access();

// The accessibility layer's factory: the interface for a Qt Quick window,
// null for every other object.
QAccessibleInterface* window_access(const QString& class_name, QObject* object);

}  // namespace ui::widgets
