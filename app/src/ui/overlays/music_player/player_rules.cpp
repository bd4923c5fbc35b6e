/*
 * Plain functions without state that turn seconds into clock text and a progress share, and pick a
 * neighbouring track by index.
 */
#include "ui/overlays/music_player/player_rules.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace ui::overlays::music_player {

QString format_clock(double seconds) {
  if (!std::isfinite(seconds) || seconds < 0) return QStringLiteral("00:00");
  const auto s = static_cast<std::uint64_t>(std::floor(seconds));
  // Minutes run on past the hour: 3725 seconds give "62:05".
  return QStringLiteral("%1:%2")
      .arg(s / 60, 2, 10, QLatin1Char('0'))
      .arg(s % 60, 2, 10, QLatin1Char('0'));
}

float progress(double position, double duration) {
  // The negated test also turns away a NaN duration.
  if (!(duration > 0)) return 0.0f;
  return static_cast<float>(std::clamp(position / duration, 0.0, 1.0));
}

std::optional<std::size_t> previous_track(std::size_t count, std::optional<std::size_t> current,
                                          double position) {
  if (position > 3.0) return std::nullopt;
  // `count` must be above 0; a current index beyond the list also wraps to the last track.
  if (!current || *current == 0 || *current >= count) return count - 1;
  return *current - 1;
}

std::size_t following_track(std::size_t count, std::optional<std::size_t> current) {
  if (!current) return 0;
  return (*current + 1) % count;
}

}  // namespace ui::overlays::music_player
