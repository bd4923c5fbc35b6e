#pragma once
// What a screen reader finds at the program's text fields. Qt Quick's own
// accessible item for a TextInput ignores a reader's selection, writes a set
// value straight into the text (no edit runs, so nothing is saved) and never
// reports a disabled field. A TextInput opts in to this interface by declaring
//
//   function reader_set_text(text)          // a reader set the whole text
//   property bool reader_replaces: false    // a reader may replace a part of it
//
// The interface then reports the field's role, states and text, selects what a
// reader selects (in the field's own text positions, never inside a character)
// and hands every value a reader sets to `reader_set_text`, which runs the
// field's edit as typing does, also for the text the field already shows. A
// read-only field, or one the window leaves out of its tree, takes no value,
// and a masked one (a password) reads as its mask. Every text input of the
// program opts in.

#include <QAccessible>
#include <QString>

class QObject;

namespace ui::widgets {

// Adds the interface to Qt's accessibility layer, once; the program's UI
// globals do this before the first window exists.
void install_text_field_access();
void remove_text_field_access();

// The accessibility layer's factory: the interface for an opted-in TextInput,
// null for every other object.
QAccessibleInterface* text_field_access(const QString& class_name, QObject* object);

// `position` in `text` moved onto a character: clamped to the text, and off the
// second half of a surrogate pair onto the start of the next character.
[[nodiscard]] int text_position_on_character(const QString& text, int position);

}  // namespace ui::widgets
