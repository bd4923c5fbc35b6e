#pragma once
// The settings view's page column: the shared SmoothScroller's glide, wheel
// and thumb, plus the page jumps and the page in view. Compiled into the QML
// module so the markup can create it.

#include <QtQml/qqml.h>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>
#include <vector>

#include "ui/widgets/smooth_scroller.hpp"

namespace ui::rows {
class OptionRowsModel;
}  // namespace ui::rows

namespace ui::globals {
class SettingsBridge;
class Theme;
}  // namespace ui::globals

namespace ui::views::settings {

inline constexpr int kPageCount = 8;

// Where a jump to page `section` heads: its top 16 px below the viewport's
// top, within 0..max_scroll. None for a page that does not exist.
std::optional<double> section_target(const QList<qreal>& page_tops, int section, double max_scroll);

// Whether the column is scrolled to its end (the last page then counts as in
// view even when its top cannot reach the viewport's).
bool at_end(double position, double max_scroll);

// The page in view: the last page at the end, else the last page whose top
// is within 100 px of the viewport's top, else the first.
int current_section(const QList<qreal>& page_tops, double position, double max_scroll);

// A section of the page column as the view first lays it out: its page,
// whether it has a header, and the smallest heights of the rows it shows
// before anything unfolds.
struct SectionOutline {
  int page = 0;
  bool labelled = false;
  std::vector<double> rows;
};

// The smallest height a row can take: its paddings around a title line, a
// description below it, or the icon slot.
double row_floor(bool described, bool has_slot);

// How many sections, from the first, can show on a screen `height` high at the
// top of the column: those whose top, with every row at its smallest, lies
// within the screen. The view makes the others after its first frame.
int sections_on_screen(const std::vector<SectionOutline>& sections, double height);

// The outlines of a row list's sections (folded bodies left out).
std::vector<SectionOutline> section_outlines(const rows::OptionRowsModel& model);

// The user changed the palette (the follow-system or high-contrast switch):
// the theme learns first that the change is the user's, so that it fades,
// then the settings are told.
void palette_changed(globals::Theme& theme, globals::SettingsBridge& settings);
// A colour-scheme card: the same, with its id stored between the two.
void palette_chosen(globals::Theme& theme, globals::SettingsBridge& settings, const QString& id);

// The two palette rules for the markup, over the program's globals.
class SettingsPalette : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  explicit SettingsPalette(QObject* parent = nullptr) : QObject(parent) {}
  Q_INVOKABLE void changed();
  Q_INVOKABLE void choose(const QString& id);
};

// The scroll model of the page column: the shared glide, wheel and thumb,
// with the tops of the eight pages from the column's layout.
class SettingsScroller : public widgets::SmoothScroller {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(QList<qreal> page_tops READ page_tops WRITE set_page_tops NOTIFY page_topsChanged)
  Q_PROPERTY(int current_section READ current_section NOTIFY current_sectionChanged)
  Q_PROPERTY(bool at_end READ at_end NOTIFY current_sectionChanged)

 public:
  explicit SettingsScroller(QObject* parent = nullptr);

  QList<qreal> page_tops() const { return page_tops_; }
  void set_page_tops(const QList<qreal>& tops);
  int current_section() const { return current_; }
  bool at_end() const { return at_end_; }

  // One page's top, as the column lays it out.
  Q_INVOKABLE void set_page_top(int page, qreal top);
  // Glides so that page `section` starts 16 px below the top; other values do nothing.
  Q_INVOKABLE void scroll_to_section(int section);

 signals:
  void page_topsChanged();
  void current_sectionChanged();

 private:
  void update_current();

  QList<qreal> page_tops_;
  int current_ = 0;
  bool at_end_ = false;
};

// The main window's text bubble: 17 high, the text's width + 12 wide, its right
// edge 10 px left of the point 500 px short of the end of `area_width` (the
// bubble grows to the left), centred in a band `band_height` high; the text
// sits 6 px in and is centred vertically.
struct BubbleGeometry {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  double text_x = 0;
  double text_y = 0;
  bool operator==(const BubbleGeometry&) const = default;
};
BubbleGeometry bubble_geometry(double text_width, double text_height, double area_width,
                               double band_height);

// The About footer's disclaimer as styled text: the three translated pieces
// escaped, the middle one as the only link (target "guidelines"), so a
// translation cannot add markup of its own.
QString disclaimer_markup(const QString& before, const QString& link, const QString& after);

class SettingsRules : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  using QObject::QObject;
  Q_INVOKABLE static double bubble_x(double text_width, double area_width) {
    return bubble_geometry(text_width, 0, area_width, 0).x;
  }
  Q_INVOKABLE static double bubble_y(double band_height) {
    return bubble_geometry(0, 0, 0, band_height).y;
  }
  // See sections_on_screen; `rows` is the view's OptionRowsModel.
  Q_INVOKABLE static int sections_on_screen(QObject* rows, double height);
  Q_INVOKABLE static QString disclaimer_markup(const QString& before, const QString& link,
                                               const QString& after) {
    return settings::disclaimer_markup(before, link, after);
  }
};

}  // namespace ui::views::settings
