#pragma once
// What one option row shows and edits, written as data: its texts, its icon, the
// kind of control at its end, the form members that control is tied to, the
// callbacks an edit or a click raises and the conditions, each a (member, value)
// pair of the form, under which the row dims, is shielded or shows its other
// trailing variant. OptionRowsModel turns a list of these into rows for any
// form object; the instance settings, the settings view and the setup wizard
// only differ in their lists.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace ui::rows {

// The control at the row's end.
enum class ControlKind {
  Switch,      // a switch tied to a bool member
  Slider,      // a 300 x 20 slider tied to a number member
  WindowSize,  // width and height boxes with steppers, a label and a switch
  NumberUnit,  // a number box with a stepper and a unit label
  Segments,    // a segmented choice among fixed texts
  TextField,   // a text box
  Navigation,  // a forward chevron: the row opens something
  Image,       // the chevron without a picture, a pill button with one
  None,        // nothing at the end
  Dropdown,    // a drop-down box of fixed choices
};
[[nodiscard]] QString to_name(ControlKind kind);

// How the description is made.
enum class DescriptionKind {
  None,      // no description
  Text,      // the translated source text
  Percent,   // the member's number followed by "%"
  Selected,  // the translated source text with %1 = the member's text
};

// Holds while the form's `member` equals `value` (with `differs`: while it
// does not; `value` is then the member's default, which a reset writes back);
// with `on_context` it reads the model's context object instead (state of
// another global).
struct RowCondition {
  QByteArray member;
  QVariant value;
  bool on_context = false;
  bool differs = false;
};
// Holds while any of the conditions holds; an empty list never holds.
using AnyOf = QList<RowCondition>;

struct OptionRowSpec {
  Q_GADGET
  Q_PROPERTY(QByteArray key MEMBER key)
  Q_PROPERTY(QByteArray title MEMBER title)
  Q_PROPERTY(QByteArray value_member MEMBER value_member)

 public:
  QByteArray key;
  int section = 0;
  // Source texts (context "OptionRows"), translated by the model.
  QByteArray title;
  // A title shown as it stands, never translated; wins over `title`.
  QString fixed_title;
  DescriptionKind description_kind = DescriptionKind::None;
  QByteArray description;
  // The number or text a computed description (or an alternate one, as %1) shows.
  QByteArray description_member;
  QString description_argument;  // %1 of a Selected description without a member
  // A second source text that stands for `description` while its condition holds.
  QByteArray alternate_description;
  AnyOf alternate_description_when;
  QString icon;
  // A picture for the icon slot (a resource URL); wins over `icon`.
  QString image;
  ControlKind kind = ControlKind::None;

  // Members the control is tied to: the value, the second box (height) and the
  // row's own switch (fullscreen of the window size).
  QByteArray value_member;
  QByteArray second_member;
  QByteArray flag_member;
  QByteArray placeholder;  // source texts of the boxes' placeholders
  QByteArray second_placeholder;
  // Their disambiguations: a one-letter placeholder means nothing on its own.
  QByteArray placeholder_disambiguation;
  QByteArray second_placeholder_disambiguation;
  QByteArray label;  // source text of the label before a switch ("Fullscreen")
  QString label_suffix = QStringLiteral(":");  // after the translated label
  QString unit;                                // shown as it stands ("MB")
  QStringList options;                         // segments, shown and stored as they stand
  // The texts shown for `options`, in the same order (none: the options
  // themselves); translated when `translate_option_labels`.
  QStringList option_labels;
  bool translate_option_labels = false;
  int field_width = 0;  // a text box's width; 0: the default 200
  // Number boxes: digits only, and the stepper stops here (none: no bound).
  std::optional<int> step_minimum;
  // Boxes read in the locale: the stepper never goes below this (none: no bound).
  std::optional<int> step_floor;
  // Number boxes take any text (a German "1,5" too): the number kind is only a
  // hint to input methods, and the controller decides what it keeps.
  bool loose_numbers = false;
  // A screen reader may replace a part of a box's text, not only all of it.
  bool reader_replaces = false;
  QString trailing_icon;  // a navigation row's icon instead of the forward chevron
  // The description on one line, cut off, with its full text as the tooltip.
  bool one_line = false;

  // Raised on the form after every edit; `edit_passes_value` hands it the new
  // value. `edit_event` names the edit for the host (the model's `edited`).
  QByteArray edit_callback;
  bool edit_passes_value = false;
  QByteArray edit_event;
  QByteArray second_edit_event;
  // Raised on the form when one of the row's number boxes loses the focus, so
  // the form shows what it stores again where it refused the text.
  QByteArray settle_callback;
  // Raised on the form by a click on the row while `activate_when` holds (or
  // always when it is empty), with the translated `activate_argument` if any.
  QByteArray activate_callback;
  QByteArray activate_argument;
  // An argument handed over as it stands (an address), never through the catalogue.
  QString activate_fixed_argument;
  AnyOf activate_when;
  // The row click flips something of the host (the expander) instead.
  bool host_activates = false;
  // Raised by the trailing button (the pill) or the title's marker.
  QByteArray action_callback;
  QByteArray action_text;  // source text of the pill
  AnyOf action_when;       // the action only acts while this holds (empty: always)
  // The action puts back the defaults of the marker's `differs` conditions, in
  // their order, then raises the edit callback once.
  bool action_resets = false;

  AnyOf dimmed_when;        // the whole row at 0.6
  AnyOf field_dimmed_when;  // the row's boxes at 0.6 and disabled
  AnyOf shielded_when;      // a shield over the row
  AnyOf variant_when;       // the trailing part's second variant (the pill)
  AnyOf marker_when;        // the title's marker is shown
};

// A section: an optional label above a card of consecutive rows.
struct OptionSectionSpec {
  QByteArray label;  // source text; empty: no label
  int first = 0;
  int count = 0;
  AnyOf dimmed_when;
  AnyOf shielded_when;
  // The rows after the first fold into a body that opens and closes.
  bool collapsible = false;
  bool danger = false;  // outlined in red
  int page = 0;         // the page a paged view shows the section on
  // A part of the host's own drawn in the card after the rows (its name).
  QByteArray body;
};

struct OptionRowList {
  std::vector<OptionRowSpec> rows;
  std::vector<OptionSectionSpec> sections;
};

// The "W" and "H" placeholders of a window-size row, each with the meaning
// that lets a translation pick its own letter.
inline void set_window_size_placeholders(OptionRowSpec& spec) {
  struct Source {
    const char* source;
    const char* comment;
  };
  constexpr Source width = QT_TRANSLATE_NOOP3("OptionRows", "W", "window width");
  constexpr Source height = QT_TRANSLATE_NOOP3("OptionRows", "H", "window height");
  spec.placeholder = width.source;
  spec.placeholder_disambiguation = width.comment;
  spec.second_placeholder = height.source;
  spec.second_placeholder_disambiguation = height.comment;
}

}  // namespace ui::rows
