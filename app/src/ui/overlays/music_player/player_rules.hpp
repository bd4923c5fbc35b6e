#pragma once
// The music panel's rules that need no player: clocks, progress, the track
// that "previous" and "next" pick.

#include <QString>

#include <cstddef>
#include <optional>

namespace ui::overlays::music_player {

// "mm:ss" of whole seconds, minutes not capped; "00:00" for negative or
// non-finite values.
QString format_clock(double seconds);

// position / duration within 0..1; 0 without a duration.
float progress(double position, double duration);

// What "previous" does: restart the current track (nothing) past 3 seconds,
// else the track before, wrapping to the last.
std::optional<std::size_t> previous_track(std::size_t count, std::optional<std::size_t> current,
                                          double position);
// The track after the current one, wrapping to 0 (0 without a current one).
std::size_t following_track(std::size_t count, std::optional<std::size_t> current);

}  // namespace ui::overlays::music_player
