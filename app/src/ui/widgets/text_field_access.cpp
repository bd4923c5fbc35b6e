/*
 * Presents a markup text field to screen readers as an editable text node with text, editing and
 * value interfaces. Nothing is cached: each query reads the field's properties by name, and what
 * is read out passes through the mask for password fields. Edits from the text, value and replace
 * calls meet in one function that checks whether the field may be changed and then calls the
 * field's own reader_set_text. The factory at the end picks the fields that offer that method and
 * must be installed before Qt can use it.
 */
#include "text_field_access.hpp"

#include "window_access.hpp"

#include <QAccessibleObject>
#include <QMetaObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QSizeF>
#include <QVariant>

#include <algorithm>

namespace ui::widgets {

namespace {

// QAccessibleObject keeps the link to the field; the other bases are interfaces that Qt reaches
// through interface_cast. The node is a leaf, so the child queries answer with nothing.
class TextFieldAccess : public QAccessibleObject,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface,
                        public QAccessibleValueInterface {
 public:
  explicit TextFieldAccess(QQuickItem* field) : QAccessibleObject(field) {}

  // The cast is unchecked and relies on the factory, which admits quick items only.
  QQuickItem* field() const { return static_cast<QQuickItem*>(object()); }

  // --- the node -------------------------------------------------------------
  QWindow* window() const override { return field()->window(); }

  QAccessibleInterface* parent() const override { return accessible_parent(field()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QAccessible::Role role() const override { return QAccessible::EditableText; }

  QAccessible::State state() const override {
    QAccessible::State state;
    const QQuickItem* item = field();
    if (not_drawn(item)) state.invisible = true;
    if (out_of_sight(item, item->size())) state.offscreen = true;
    state.disabled = !item->isEnabled();
    state.focusable = true;
    state.focused = item->hasActiveFocus();
    if (read_only())
      state.readOnly = true;
    else
      state.editable = true;
    state.passwordEdit = masked();
    return state;
  }

  QRect rect() const override {
    const QQuickItem* item = field();
    // Without a window there is no place on the screen to map to.
    if (item->window() == nullptr) return {};
    return QRectF(item->mapToGlobal(QPointF(0, 0)), item->size()).toAlignedRect();
  }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
      case QAccessible::Description: {
        // The attached object can be null, in which case the name falls through to reader_name and
        // the description stays empty.
        const QObject* attached = accessible_attached(field());
        const QString said =
            attached == nullptr
                ? QString()
                : attached->property(kind == QAccessible::Name ? "name" : "description").toString();
        // A field may name itself where the toolkit keeps no name for it.
        if (kind == QAccessible::Name && said.isEmpty())
          return field()->property("reader_name").toString();
        return said;
      }
      case QAccessible::Value:
        return shown_text();
      default:
        return {};
    }
  }

  void setText(QAccessible::Text kind, const QString& text) override {
    if (kind == QAccessible::Value) set_whole_text(text);
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    switch (type) {
      case QAccessible::TextInterface:
        // Each base has its own address inside the object, and void* drops the type. The cast to
        // the exact interface is needed for Qt to get a usable pointer back.
        return static_cast<QAccessibleTextInterface*>(this);
      case QAccessible::EditableTextInterface:
        return static_cast<QAccessibleEditableTextInterface*>(this);
      case QAccessible::ValueInterface:
        return static_cast<QAccessibleValueInterface*>(this);
      default:
        return nullptr;
    }
  }

  // --- reading and selecting --------------------------------------------------
  void selection(int index, int* start, int* end) const override {
    *start = 0;
    *end = 0;
    // There is one selection at most, at index 0. Both results are zeroed first, so other indexes
    // and an empty selection give 0 and 0.
    if (index != 0) return;
    const int from = field()->property("selectionStart").toInt();
    const int to = field()->property("selectionEnd").toInt();
    if (from == to) return;
    *start = from;
    *end = to;
  }
  int selectionCount() const override {
    return field()->property("selectionStart").toInt() != field()->property("selectionEnd").toInt()
               ? 1
               : 0;
  }
  void addSelection(int start, int end) override { setSelection(0, start, end); }
  void removeSelection(int index) override {
    if (index == 0) QMetaObject::invokeMethod(field(), "deselect");
  }
  // The anchor goes to `start` and the cursor to `end`; the text is untouched.
  void setSelection(int index, int start, int end) override {
    if (index != 0) return;
    // Uses the real text, not the mask, because the positions must not fall inside one of its
    // surrogate pairs.
    const QString text = field_text();
    QMetaObject::invokeMethod(field(), "select",
                              Q_ARG(int, text_position_on_character(text, start)),
                              Q_ARG(int, text_position_on_character(text, end)));
  }

  int cursorPosition() const override { return field()->property("cursorPosition").toInt(); }
  void setCursorPosition(int position) override {
    field()->setProperty("cursorPosition", text_position_on_character(field_text(), position));
  }

  QString text(int start, int end) const override {
    const QString text = shown_text();
    // Out-of-range requests are cut to fit: 3 to 99 of "hello" gives "lo", and an end before the
    // start gives an empty string.
    start = std::clamp(start, 0, static_cast<int>(text.size()));
    end = std::clamp(end, start, static_cast<int>(text.size()));
    return text.mid(start, end - start);
  }
  int characterCount() const override { return static_cast<int>(shown_text().size()); }

  // The box from the character's cursor position to the next one's.
  QRect characterRect(int offset) const override {
    if (offset < 0 || offset >= characterCount() || field()->window() == nullptr) return {};
    const QRectF from = position_rect(offset);
    // For the last character this asks for the position after the text, which is a valid cursor
    // position.
    const QRectF to = position_rect(offset + 1);
    // Where the next position is not further right, the box keeps at least the width of the cursor
    // rectangle.
    const QRectF local(from.x(), from.y(), std::max(to.x() - from.x(), from.width()),
                       from.height());
    return QRectF(field()->mapToGlobal(local.topLeft()), local.size()).toAlignedRect();
  }
  // The character under a point of the screen; -1 off the field.
  int offsetAtPoint(const QPoint& point) const override {
    const QPointF local = field()->mapFromGlobal(QPointF(point));
    if (!field()->contains(local)) return -1;
    const int count = characterCount();
    // Walks right while the next character starts at or before the point. With starts at 0, 8 and
    // 16, a point at 10 gives character 1. Text that shows no characters gives -1.
    int at = 0;
    while (at + 1 < count && position_rect(at + 1).x() <= local.x()) ++at;
    return count == 0 ? -1 : at;
  }
  // A single-line field keeps its cursor in view by itself.
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

  // --- editing ----------------------------------------------------------------
  // A reader that sets the whole text sets the field's value; a part of it
  // only where the field takes that.
  void replaceText(int start, int end, const QString& text) override {
    const QString before = field_text();
    start = text_position_on_character(before, start);
    // A reversed range collapses to an insertion at the start.
    end = std::max(start, text_position_on_character(before, end));
    // An insertion into an empty field also lands here, as 0 to 0 covers its whole text, so it
    // works without reader_replaces.
    if (start == 0 && end == before.size()) {
      set_whole_text(text);
      return;
    }
    if (!field()->property("reader_replaces").toBool()) return;
    // Replacing 1 to 3 of "abcd" with "X" gives "aXd", and the cursor goes to 2, after the new
    // part.
    set_whole_text(before.left(start) + text + before.mid(end));
    // Must follow the edit: the position is fitted to the text the field holds by then, which is
    // unchanged if the edit was refused.
    setCursorPosition(start + static_cast<int>(text.size()));
  }
  void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
  void deleteText(int start, int end) override { replaceText(start, end, QString()); }

  // --- value ------------------------------------------------------------------
  QVariant currentValue() const override { return shown_text(); }
  void setCurrentValue(const QVariant& value) override { set_whole_text(value.toString()); }
  QVariant maximumValue() const override { return {}; }
  QVariant minimumValue() const override { return {}; }
  QVariant minimumStepSize() const override { return {}; }

 private:
  QString field_text() const { return field()->property("text").toString(); }
  // A masked field reads out its mask, never the text behind it. The mask is
  // made here: the field's own display shows the last typed character for a
  // moment on some platforms.
  bool masked() const { return field()->property("echoMode").toInt() != 0; }
  QString shown_text() const {
    if (!masked()) return field_text();
    if (field()->property("echoMode").toInt() == 1) return {};  // no echo: not even a length
    const QString mask = field()->property("passwordCharacter").toString();
    // One mask character per UTF-16 unit keeps the length and offsets equal to those of the real
    // text, so cursor positions and character boxes still match. A bullet stands in when the field
    // gives no mask character.
    return QString(field_text().size(), mask.isEmpty() ? QChar(u'\u2022') : mask.front());
  }
  bool read_only() const { return field()->property("readOnly").toBool(); }

  QRectF position_rect(int position) const {
    // Stays an empty rectangle if the call cannot be made.
    QRectF out;
    QMetaObject::invokeMethod(field(), "positionToRectangle", Q_RETURN_ARG(QRectF, out),
                              Q_ARG(int, position));
    return out;
  }

  // The field's own edit: the markup stores the text and raises its edited
  // handling, as typing would. A read-only field takes nothing, nor does one
  // the window leaves out (behind a dialog), even when a reader still holds it.
  void set_whole_text(const QString& text) {
    if (read_only() || left_out(field())) return;
    // The argument goes as a QVariant to match the signature the factory looked for.
    QMetaObject::invokeMethod(field(), "reader_set_text", Q_ARG(QVariant, text));
  }
};

}  // namespace

// Fits a position to the text and moves it past a surrogate pair it would split, so an edit or
// selection never cuts a character encoded as two units. With one letter, such a pair and another
// letter (4 units), 2 becomes 3 and 9 becomes 4.
int text_position_on_character(const QString& text, int position) {
  const int at = std::clamp(position, 0, static_cast<int>(text.size()));
  if (at > 0 && at < text.size() && text[at].isLowSurrogate() && text[at - 1].isHighSurrogate())
    return at + 1;
  return at;
}

QAccessibleInterface* text_field_access(const QString&, QObject* object) {
  // Tests inheritance and not the class name passed in, since a type derived in markup has a name
  // of its own. Null leaves the object to Qt's other factories.
  if (object == nullptr || !object->isQuickItemType() || !object->inherits("QQuickTextInput"))
    return nullptr;
  // A field without this method could not take edits through this node, so it is not claimed.
  if (object->metaObject()->indexOfMethod("reader_set_text(QVariant)") < 0) return nullptr;
  // Qt's accessibility cache takes ownership of the new interface.
  return new TextFieldAccess(static_cast<QQuickItem*>(object));
}

void install_text_field_access() {
  QAccessible::installFactory(&text_field_access);
}

// Must name the same function that was installed, as Qt finds the factory by its pointer.
void remove_text_field_access() {
  QAccessible::removeFactory(&text_field_access);
}

}  // namespace ui::widgets
