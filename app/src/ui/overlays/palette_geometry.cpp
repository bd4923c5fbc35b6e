#include "palette_geometry.hpp"

#include <algorithm>

namespace ui::overlays {

double palette_width(double window_width) {
  return std::max(window_width - 500, 600.0);
}

double palette_list_height(double content_height, bool searching) {
  const double least = searching ? 72 : 61;
  // A NaN height counts as no rows.
  const double content = content_height > least ? content_height : least;
  return std::min(content + 12, 320.0);
}

QString palette_search_state(const QString& page, bool searching, bool query_empty, bool failed,
                             bool search_due, int row_count) {
  // A typed query that no command or instance matches says so instead of
  // leaving an empty box.
  if (page != QLatin1String("search-online"))
    return !query_empty && row_count == 0 ? QStringLiteral("no-results") : QStringLiteral("none");
  if (searching) return QStringLiteral("searching");
  if (query_empty) return QStringLiteral("type-to-search");
  if (failed) return QStringLiteral("failed");
  if (!search_due && row_count == 0) return QStringLiteral("no-results");
  return QStringLiteral("none");
}

}  // namespace ui::overlays
