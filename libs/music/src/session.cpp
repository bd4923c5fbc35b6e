/*
 * Builds a playlist from the audio files directly inside a folder, and keeps the current track's
 * path and position in a JSON file between runs. Saving copies both values out of the shared
 * player state, turns them into JSON and replaces the session file. Loading reads the file back
 * and yields nothing unless it holds a usable path and time.
 */
#include "music/session.hpp"

#include <algorithm>
#include <cmath>
#include <system_error>

#include "logging/log.hpp"
#include "records/json.hpp"
#include "shared/atomic_file.hpp"
#include "shared/fd.hpp"
#include "shared/utf8.hpp"

namespace music {

namespace {

constexpr std::string_view kExtensions[] = {"mp3", "wav",  "ogg", "flac", "m4a",
                                            "aac", "opus", "wma", "aiff", "aif"};

}  // namespace

Playlist scan_music_folder(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  struct Entry {
    std::string key;
    Track track;
  };
  std::vector<Entry> entries;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  // A folder that can't be opened gives an empty list, not a null pointer, so the result can be
  // dereferenced without a check.
  if (ec) return std::make_shared<const std::vector<Track>>();
  for (const fs::directory_iterator end; it != end;) {
    const fs::path path = it->path();
    std::error_code status_ec;
    // This follows symbolic links, so a link to a song counts, while a dangling link or a folder
    // named "x.mp3" is skipped. Its own error code keeps one bad entry from ending the scan.
    const auto status = fs::status(path, status_ec);
    if (!status_ec && fs::is_regular_file(status)) {
      const std::string name = path.filename().string();
      const auto dot = name.rfind('.');
      // A leading dot alone is no extension: ".mp3" is skipped, while "Song.MP3" passes and is
      // matched as "mp3".
      if (dot != std::string::npos && dot != 0 && shared::utf8::is_valid(name)) {
        const std::string extension = shared::utf8::lower(std::string_view(name).substr(dot + 1));
        if (std::ranges::find(kExtensions, extension) != std::end(kExtensions)) {
          entries.push_back({shared::utf8::lower(name),
                             Track{.title = name, .path = shared::utf8::lossy(path.string())}});
        }
      }
    }
    // Unlike ++, this reports failure without throwing; the tracks found so far are kept.
    it.increment(ec);
    if (ec) {
      logging::warn("music", "Could not read music directory entry: {}", ec.message());
      break;
    }
  }
  // Directory order is unspecified, so the lowercased names decide: "b.mp3" comes before "C.mp3".
  std::ranges::stable_sort(entries, {}, &Entry::key);
  auto tracks = std::make_shared<std::vector<Track>>();
  for (auto& entry : entries) tracks->push_back(std::move(entry.track));
  return tracks;
}

}  // namespace music

namespace music::session {

std::filesystem::path session_file_path(const std::filesystem::path& launcher_dir) {
  return launcher_dir / "music_session.json";
}

std::optional<SavedTrack> parse_saved_track(std::string_view text) {
  auto track = records::json::parse<SavedTrack>(text);
  if (!track || track->path.empty() || !std::isfinite(track->current_time)) return std::nullopt;
  return *track;
}

std::optional<SavedTrack> load_saved_track(const std::filesystem::path& file) {
  auto bytes = shared::read_whole_file(file);
  if (!bytes) return std::nullopt;
  return parse_saved_track(*bytes);
}

std::string serialize(const SavedTrack& track) {
  // The path comes from the playlist, already valid UTF-8; replacing keeps a save
  // from ever failing on it.
  return records::json::to_json(track).dump(-1, ' ', false,
                                            nlohmann::ordered_json::error_handler_t::replace);
}

void save_session(player::PlayerShared& shared, player::Clock::time_point now) {
  SavedTrack track;
  {
    // Held only for the copy, so a slow disk never blocks other users of the player state.
    std::lock_guard lock(shared.lock);
    auto& state = shared.state;
    // With no valid current track, the existing session file stays untouched.
    if (!state.current || *state.current >= state.playlist->size()) return;
    track.path = (*state.playlist)[*state.current].path;
    track.current_time = state.position;
    // Set before the write, so it marks the attempt even if writing fails.
    state.last_saved = now;
  }
  // A temporary file renamed over the old one, one save at a time: the UI
  // thread and the worker both save, and the later write wins whole.
  std::lock_guard save(shared.save_lock);
  const auto written = shared::write_file_atomically(shared.session_file, serialize(track),
                                                     shared::WriteOptions{.sync = false});
  if (!written) {
    logging::warn("music::session", "could not save the music session to {}: {}",
                  shared.session_file.string(), written.error().message());
  }
}

}  // namespace music::session
