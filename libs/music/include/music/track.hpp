#pragma once
// A playlist entry and the saved session record.

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace music {

struct Track {
  std::string title;  // the file name, extension included
  std::string path;   // the full path
  bool operator==(const Track&) const = default;
};

// Built once at start-up and shared, never changed.
using Playlist = std::shared_ptr<const std::vector<Track>>;

// The session file's record: an object, or an array of the two values.
struct SavedTrack {
  std::string path;
  double current_time = 0;  // seconds

  static constexpr std::string_view kRecordName = "SavedTrack";
  static constexpr std::array<std::string_view, 1> kDefaultedKeys{"current_time"};
  template <class Self, class Visit>
  static void fields(Self& self, Visit& visit) {
    visit("path", self.path);
    visit("current_time", self.current_time);
  }
  bool operator==(const SavedTrack&) const = default;
};

}  // namespace music
