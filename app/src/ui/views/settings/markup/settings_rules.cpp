#include "settings_rules.hpp"

#include <algorithm>

#include "ui/globals/theme.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/rows/option_rows_model.hpp"
#include "ui/views/settings/settings_bridge.hpp"

namespace ui::views::settings {

std::optional<double> section_target(const QList<qreal>& page_tops, int section,
                                     double max_scroll) {
  if (section < 0 || section >= kPageCount || section >= page_tops.size()) return std::nullopt;
  return std::clamp(page_tops[section] - 16, 0.0, std::max(max_scroll, 0.0));
}

bool at_end(double position, double max_scroll) {
  return max_scroll > 0 && position >= max_scroll - 1;
}

int current_section(const QList<qreal>& page_tops, double position, double max_scroll) {
  if (at_end(position, max_scroll)) return kPageCount - 1;
  const int last = std::min<int>(kPageCount, page_tops.size()) - 1;
  for (int k = last; k >= 1; --k) {
    if (page_tops[k] - position <= 100) return k;
  }
  return 0;
}

double row_floor(bool described, bool has_slot) {
  // 10 px above and below; a 13 px title line is at least 15 high, a 12 px
  // description line 14 more with its 2 px gap; the icon slot is 28 high.
  const double text = described ? 15 + 2 + 14 : 15;
  return 20 + std::max(text, has_slot ? 28.0 : 0.0);
}

int sections_on_screen(const std::vector<SectionOutline>& sections, double height) {
  // The column's 24 px padding, 24 between pages, each page's 18 px title band
  // and 18 below it, 16 between sections, a header 16 high and 10 above its
  // card, rows 1 apart.
  double y = 24;
  int page = -1;
  int count = 0;
  for (const SectionOutline& section : sections) {
    if (section.page != page) {
      if (page >= 0) y += 24;
      y += 36;
      page = section.page;
    } else {
      y += 16;
    }
    if (y >= height) break;
    ++count;
    if (section.labelled) y += 26;
    for (std::size_t i = 0; i < section.rows.size(); ++i) y += section.rows[i] + (i > 0 ? 1 : 0);
  }
  return count;
}

std::vector<SectionOutline> section_outlines(const rows::OptionRowsModel& model) {
  std::vector<SectionOutline> out;
  const auto& all = model.section_model();
  const auto& rows = model.row_model();
  for (int s = 0; s < all.rowCount(); ++s) {
    const auto section = all.row(s);
    if (!section) continue;
    SectionOutline outline{
        .page = section->page, .labelled = !section->label.isEmpty(), .rows = {}};
    for (int r = section->first; r < section->first + section->count; ++r) {
      const auto row = rows.row(r);
      if (!row || row->in_body) continue;
      outline.rows.push_back(
          row_floor(!row->description.isEmpty(), !row->icon.isEmpty() || !row->image.isEmpty()));
    }
    out.push_back(std::move(outline));
  }
  return out;
}

int SettingsRules::sections_on_screen(QObject* rows, double height) {
  auto* model = qobject_cast<rows::OptionRowsModel*>(rows);
  if (model == nullptr) return 0;
  return settings::sections_on_screen(section_outlines(*model), height);
}

void palette_changed(globals::Theme& theme, globals::SettingsBridge& settings) {
  theme.set_palette_picked(true);
  settings.settings_changed();
}

void palette_chosen(globals::Theme& theme, globals::SettingsBridge& settings, const QString& id) {
  theme.set_palette_picked(true);
  settings.set_palette(id);
  settings.settings_changed();
}

void SettingsPalette::changed() {
  auto& globals = globals::UiGlobals::require();
  palette_changed(globals.theme(), globals.settings_bridge());
}

void SettingsPalette::choose(const QString& id) {
  auto& globals = globals::UiGlobals::require();
  palette_chosen(globals.theme(), globals.settings_bridge(), id);
}

SettingsScroller::SettingsScroller(QObject* parent) : SmoothScroller(parent) {
  connect(this, &SmoothScroller::positionChanged, this, &SettingsScroller::update_current);
  connect(this, &SmoothScroller::geometryChanged, this, &SettingsScroller::update_current);
}

void SettingsScroller::set_page_tops(const QList<qreal>& tops) {
  if (page_tops_ == tops) return;
  page_tops_ = tops;
  emit page_topsChanged();
  update_current();
}

void SettingsScroller::set_page_top(int page, qreal top) {
  if (page < 0 || page >= kPageCount) return;
  QList<qreal> tops = page_tops_;
  if (tops.size() < kPageCount) tops.resize(kPageCount, 0);
  tops[page] = top;
  set_page_tops(tops);
}

void SettingsScroller::scroll_to_section(int section) {
  if (auto target = settings::section_target(page_tops_, section, max_position())) {
    set_target(*target);
  }
}

void SettingsScroller::update_current() {
  const int current = settings::current_section(page_tops_, position(), max_position());
  const bool end = settings::at_end(position(), max_position());
  if (current == current_ && end == at_end_) return;
  current_ = current;
  at_end_ = end;
  emit current_sectionChanged();
}

BubbleGeometry bubble_geometry(double text_width, double text_height, double area_width,
                               double band_height) {
  constexpr double kHeight = 17;
  const double width = text_width + 12;
  return {.x = std::max(area_width - 500, 0.0) - width - 10,
          .y = (band_height - kHeight) / 2,
          .width = width,
          .height = kHeight,
          .text_x = (width - text_width) / 2,
          .text_y = (kHeight - text_height) / 2};
}

QString disclaimer_markup(const QString& before, const QString& link, const QString& after) {
  return before.toHtmlEscaped() + QStringLiteral("<a href=\"guidelines\">") + link.toHtmlEscaped() +
         QStringLiteral("</a>") + after.toHtmlEscaped();
}

}  // namespace ui::views::settings
