#pragma once
// The step of the number boxes (memory, window width and height): the box's
// text read as a number in the UI's locale, plus the step, rounded to a whole
// number with halves away from zero. There are no bounds: the controller decides
// what it stores.

#include <QLocale>
#include <QString>

#include <optional>

namespace ui::rows {

// A box that takes digits only: its text plus `delta`, never below `minimum`.
// None when the text is not digits or nothing would change (so "0" with a
// minimum of 0 steps down to nothing rather than "-1").
[[nodiscard]] std::optional<QString> step_whole_number(const QString& text, int delta, int minimum);

class StepRule {
 public:
  explicit StepRule(QLocale locale = QLocale());

  // The new text, or nothing when `text` is not a number in the locale (a "."
  // where the locale writes ",", letters, an empty text) or nothing would
  // change; never below `minimum` when one is given.
  [[nodiscard]] std::optional<QString> step(const QString& text, int delta,
                                            std::optional<int> minimum = std::nullopt) const;

 private:
  QLocale locale_;
};

}  // namespace ui::rows
