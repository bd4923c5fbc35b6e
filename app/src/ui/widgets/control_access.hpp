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
// The interface then reports the role, name, description, checked, selected
// state and place that the markup gives, reads as disabled while the item or
// `reader_enabled` says so, and offers a reader the press action (and toggle,
// for a check box or radio button, which presses it too). A disabled control,
// or one the window leaves out of its tree (behind a dialog), does nothing
// when a reader presses it.
//
// Qt Quick 6.4 has no expanded state in the markup; a control that opens and
// closes something (an expander, a drop-down) declares
//
//   readonly property bool reader_expanded: <whether it is open now>
//
// and reads as expandable, expanded or collapsed (a widget that only some of
// its uses open something with also declares `reader_expandable`). A control of role
// `Accessible.Slider` is a value a reader reads and sets: it declares
//
//   property int value; readonly property int reader_minimum, reader_maximum,
//   reader_step; function reader_set_value(value)
//
// and a value a reader sets (or an increase or decrease by a step) goes,
// rounded to the step and kept in the range, to `reader_set_value`, which
// stores it as a drag does.

#include <QAccessible>
#include <QObject>
#include <QString>

class QQuickItem;

namespace ui::widgets {

// Sends the expanded change of a control that declares `reader_expanded`; a
// child of the control, made with its interface.
class ExpandedWatch : public QObject {
  Q_OBJECT
 public:
  explicit ExpandedWatch(QQuickItem* control);
 public slots:
  void changed();
};

// Adds the interface to Qt's accessibility layer, once; the program's UI
// globals do this before the first window exists.
void install_control_access();
void remove_control_access();

// The accessibility layer's factory: the interface for an opted-in item, null
// for every other object.
QAccessibleInterface* control_access(const QString& class_name, QObject* object);

}  // namespace ui::widgets
