#pragma once
// What a screen reader finds at every node of the window that has no
// interface of its own (controls and text fields have theirs, see
// control_access.hpp and text_field_access.hpp): texts, pictures, headings,
// panes, groups, lists, dialogs. Qt Quick's own node for such an item reports
// it as showing wherever it lies: scrolled out of its list, cut off by the
// pane that holds it, below the window or under an open popup. Here a node
// reads as its markup says (its role, name and description, the states it
// sets, the press or toggle it handles) and as showing only while some of it
// can be seen; its children are the window's own nodes inside it
// (window_access.hpp).
// A text also offers its text for reading.

#include <QAccessible>
#include <QString>

class QObject;

namespace ui::widgets {

// Adds the interface to Qt's accessibility layer, once, before the
// interfaces of the controls, the text fields and the windows (the layer
// asks the last one installed first): the program's UI globals do this
// before the first window exists.
void install_item_access();
void remove_item_access();

// The accessibility layer's factory: the interface for a Qt Quick item that
// is a node, null for every other object.
QAccessibleInterface* item_access(const QString& class_name, QObject* object);

}  // namespace ui::widgets
