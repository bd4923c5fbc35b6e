#pragma once
// The music panel's, the playlist popover's and the spectrum strip's rules:
// sizes, the seek drag on the progress bar, the bars' geometry and colours.
// The markup binds to them.

#include <QtQml/qqml.h>
#include <QColor>
#include <QObject>
#include <QStringList>

namespace ui::overlays {

// Height of the playlist panel for `rows` rows below a card in a backdrop of
// `backdrop_height`: 64 when empty, else 26 per row + 28, at most 320 and the
// space left below the card.
double playlist_height(int rows, double backdrop_height);

// The spectrum strip: one bar per 10 px, 32 to 256 (32 without a width).
int spectrum_bar_count(double width, bool width_known = true);
double spectrum_bar_width(double width, bool width_known = true);
double spectrum_bar_x(double bar_width, int index);
double spectrum_bar_span(double bar_width);  // the slot less its gap
double spectrum_bar_height(double value);

// `a` and `b` mixed with `weight` the share of `a`; alpha takes part in the
// weighting, and the channels are rounded to whole bytes.
QColor mix_colours(const QColor& a, const QColor& b, double weight);

class MusicRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  Q_INVOKABLE double playlist_height(int rows, double backdrop_height) const {
    return overlays::playlist_height(rows, backdrop_height);
  }
  Q_INVOKABLE int bar_count(double width, bool width_known) const {
    return spectrum_bar_count(width, width_known);
  }
  Q_INVOKABLE double bar_width(double width, bool width_known) const {
    return spectrum_bar_width(width, width_known);
  }
  Q_INVOKABLE double bar_x(double bar_width, int index) const {
    return spectrum_bar_x(bar_width, index);
  }
  Q_INVOKABLE double bar_span(double bar_width) const { return spectrum_bar_span(bar_width); }
  Q_INVOKABLE double bar_height(double value) const { return spectrum_bar_height(value); }
  Q_INVOKABLE QColor mix(const QColor& a, const QColor& b, double weight) const {
    return mix_colours(a, b, weight);
  }
};

// The progress bar's pointer: a press pauses a running playback and seeks, a
// move while pressed seeks, anything else ends the drag and resumes what the
// press paused. Each step returns the callbacks to raise, in order ("pause",
// "seek" with `fraction`, "play").
class SeekDrag : public QObject {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(double fraction READ fraction NOTIFY changed)
  Q_PROPERTY(bool dragging READ dragging NOTIFY changed)
  Q_PROPERTY(bool paused_playback READ paused_playback NOTIFY changed)

 public:
  using QObject::QObject;
  double fraction() const { return fraction_; }
  bool dragging() const { return dragging_; }
  bool paused_playback() const { return paused_playback_; }

  Q_INVOKABLE QStringList press(bool left_button, double x, double width, bool playing,
                                double duration);
  Q_INVOKABLE QStringList move(double x, double width, double duration);
  Q_INVOKABLE QStringList end();

 signals:
  void changed();

 private:
  QStringList seek_to(double x, double width, double duration);
  double fraction_ = 0;
  bool dragging_ = false;
  bool paused_playback_ = false;
};

}  // namespace ui::overlays
