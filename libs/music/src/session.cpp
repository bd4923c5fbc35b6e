#include "music/session.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <fstream>
#include <locale>
#include <sstream>
#include <system_error>

#include "logging/log.hpp"
#include "shared/atomic_file.hpp"
#include "shared/utf8.hpp"

namespace music {

namespace {

constexpr std::string_view kExtensions[] = {"mp3", "wav",  "ogg", "flac", "m4a",
                                            "aac", "opus", "wma", "aiff", "aif"};

// Decodes one code point of valid UTF-8 at `i`, advancing it.
char32_t next_code_point(std::string_view text, std::size_t& i) {
  const auto byte = static_cast<unsigned char>(text[i]);
  int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
  char32_t cp = length == 1   ? byte
                : length == 2 ? byte & 0x1F
                : length == 3 ? byte & 0x0F
                              : byte & 0x07;
  for (int k = 1; k < length && i + k < text.size(); ++k) {
    cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  }
  i += length;
  return cp;
}

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

const std::ctype<wchar_t>* unicode_ctype() {
  static const std::ctype<wchar_t>* facet = []() -> const std::ctype<wchar_t>* {
    try {
      static const std::locale locale("C.UTF-8");
      return &std::use_facet<std::ctype<wchar_t>>(locale);
    } catch (...) {
      return nullptr;  // ASCII only then
    }
  }();
  return facet;
}

}  // namespace

std::string unicode_lower(std::string_view text) {
  const auto* ctype = unicode_ctype();
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    char32_t cp = next_code_point(text, i);
    if (cp < 0x80) {
      if (cp >= 'A' && cp <= 'Z') cp += 'a' - 'A';
    } else if (ctype != nullptr) {
      cp = static_cast<char32_t>(ctype->tolower(static_cast<wchar_t>(cp)));
    }
    append_utf8(out, cp);
  }
  return out;
}

Playlist scan_music_folder(const std::filesystem::path& dir) {
  namespace fs = std::filesystem;
  struct Entry {
    std::string key;
    Track track;
  };
  std::vector<Entry> entries;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) return std::make_shared<const std::vector<Track>>();
  for (const fs::directory_iterator end; it != end;) {
    const fs::path path = it->path();
    std::error_code status_ec;
    const auto status = fs::status(path, status_ec);
    if (!status_ec && fs::is_regular_file(status)) {
      const std::string name = path.filename().string();
      const auto dot = name.rfind('.');
      if (dot != std::string::npos && dot != 0 && shared::utf8::is_valid(name)) {
        const std::string extension = unicode_lower(std::string_view(name).substr(dot + 1));
        if (std::ranges::find(kExtensions, extension) != std::end(kExtensions)) {
          entries.push_back({unicode_lower(name),
                             Track{.title = name, .path = shared::utf8::lossy(path.string())}});
        }
      }
    }
    it.increment(ec);
    if (ec) {
      logging::warn("music", "Could not read music directory entry: {}", ec.message());
      break;
    }
  }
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
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (json.is_discarded()) return std::nullopt;
  SavedTrack track;
  if (json.is_object()) {
    const auto path = json.find("path");
    if (path == json.end() || !path->is_string()) return std::nullopt;
    track.path = path->get<std::string>();
    if (const auto time = json.find("current_time"); time != json.end()) {
      if (!time->is_number()) return std::nullopt;
      track.current_time = time->get<double>();
    }
  } else if (json.is_array() && json.size() == 2 && json[0].is_string() && json[1].is_number()) {
    track.path = json[0].get<std::string>();
    track.current_time = json[1].get<double>();
  } else {
    return std::nullopt;
  }
  if (track.path.empty() || !std::isfinite(track.current_time)) return std::nullopt;
  return track;
}

std::optional<SavedTrack> load_saved_track(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return parse_saved_track(bytes.str());
}

std::string serialize(const SavedTrack& track) {
  nlohmann::ordered_json json;
  json["path"] = track.path;
  if (std::isfinite(track.current_time)) {
    json["current_time"] = track.current_time;
  } else {
    json["current_time"] = nullptr;
  }
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void save_session(player::PlayerShared& shared, player::Clock::time_point now) {
  SavedTrack track;
  {
    std::lock_guard lock(shared.lock);
    auto& state = shared.state;
    if (!state.current || *state.current >= state.playlist->size()) return;
    track.path = (*state.playlist)[*state.current].path;
    track.current_time = state.position;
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
