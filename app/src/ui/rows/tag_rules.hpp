#pragma once
// What a content tag chip says and how it looks, by the tag's kind, and the fill
// of a content source button. Colours are named by their Theme member so that the
// markup binds to the theme (an empty name: no fill).

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

namespace ui::rows {

// The chip's text: fixed words for game modes and cheats, "Last played: " and the
// relative date for the last-played tag, else the two text parts joined.
[[nodiscard]] QString chip_label(const QString& kind, const QString& first, const QString& second,
                                 const QString& relative_date);
// A badge is filled or outlined; last-played and plain tags are bare text.
[[nodiscard]] bool chip_is_badge(const QString& kind);
// The Theme member that fills the chip; empty for none.
[[nodiscard]] QString chip_fill(const QString& kind);
// Only version tags are outlined (in Theme.tag_outline).
[[nodiscard]] int chip_border(const QString& kind);
// The text colour: {Theme member, percent made transparent}.
struct ChipText {
  QString colour;
  double faded_percent = 0;
};
[[nodiscard]] ChipText chip_text(const QString& kind);
// The chip's width around a label of `label_width`.
[[nodiscard]] double chip_width(const QString& kind, double label_width);
// The part of that width before the chip's box.
[[nodiscard]] double chip_left_margin(const QString& kind);

// The Theme member that fills a source button; empty for none. Pressed wins over
// hovered, and both over selected.
[[nodiscard]] QString source_button_fill(bool pressed, bool hovered, bool selected);

// The source button rule as the markup calls it; the chips are filled in C++.
class TagRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;

  Q_INVOKABLE QString source_fill(bool pressed, bool hovered, bool selected) const {
    return source_button_fill(pressed, hovered, selected);
  }
};

}  // namespace ui::rows
