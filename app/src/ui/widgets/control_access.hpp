#pragma once
// What a screen reader finds at the program's controls (buttons, check boxes,
// radio buttons, rows, drop-downs). Qt Quick 6.4 reports every item as enabled,
// also one that takes no input now (a card while the desktop chooses the
// colours, a segment that does not apply), and runs its actions anyway. A
// control opts in to this interface by declaring
//
//   readonly property bool reader_enabled: <whether it takes input now>
//
// beside its `Accessible.role`, `Accessible.name` and `Accessible.onPressAction`.
// The interface then reports the role, name, description, checked state and
// place that the markup gives, reads as disabled while the item or
// `reader_enabled` says so, and offers a reader the press action (and toggle,
// for a check box or radio button, which presses it too). A disabled control,
// or one the window leaves out of its tree (behind a dialog), does nothing
// when a reader presses it.

#include <QAccessible>
#include <QString>

class QObject;

namespace ui::widgets {

// Adds the interface to Qt's accessibility layer, once; the program's UI
// globals do this before the first window exists.
void install_control_access();
void remove_control_access();

// The accessibility layer's factory: the interface for an opted-in item, null
// for every other object.
QAccessibleInterface* control_access(const QString& class_name, QObject* object);

}  // namespace ui::widgets
