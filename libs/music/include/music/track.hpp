#pragma once
// A playlist entry and the saved session record.

#include <memory>
#include <string>
#include <vector>

namespace music {

struct Track {
  std::string title;  // the file name, extension included
  std::string path;   // the full path
  bool operator==(const Track&) const = default;
};

// Built once at start-up and shared, never changed.
using Playlist = std::shared_ptr<const std::vector<Track>>;

struct SavedTrack {
  std::string path;
  double current_time = 0;  // seconds
  bool operator==(const SavedTrack&) const = default;
};

}  // namespace music
