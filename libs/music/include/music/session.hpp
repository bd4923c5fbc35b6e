#pragma once
// The music folder's playlist and the session file that remembers the current
// track and position between runs.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "music/player.hpp"
#include "music/track.hpp"

namespace music {

// The audio files directly inside `dir`, sorted by their lower-cased titles.
// An unreadable folder gives an empty playlist.
Playlist scan_music_folder(const std::filesystem::path& dir);

}  // namespace music

namespace music::session {

std::filesystem::path session_file_path(const std::filesystem::path& launcher_dir);

// Nothing for a missing, unreadable, corrupt or foreign file.
std::optional<SavedTrack> load_saved_track(const std::filesystem::path& file);
std::optional<SavedTrack> parse_saved_track(std::string_view text);
// Compact JSON, keys in the order path, current_time; a position that is not
// finite is written as null.
std::string serialize(const SavedTrack& track);

// Writes the current track and position to the shared's session file; nothing
// without a current track.
void save_session(player::PlayerShared& shared,
                  player::Clock::time_point now = player::Clock::now());

}  // namespace music::session
