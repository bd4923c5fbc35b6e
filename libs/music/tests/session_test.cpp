/*
 * Checks how a music folder becomes a playlist, how a saved track is read from and written as
 * JSON, and how the player's state reaches the session file. The folder tests build real files and
 * links in a temporary home and compare the titles in order. The save tests share a fixture that
 * points the player's state at a session file and gives it two tracks. They pick a current track,
 * save, and then look at the file, the state or the log.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "music/session.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"

namespace {

using music::SavedTrack;
namespace fs = std::filesystem;

// Keeps the playlist's order, so one comparison checks both which files were picked and how they
// were sorted.
std::vector<std::string> titles(const music::Playlist& playlist) {
  std::vector<std::string> out;
  for (const auto& t : *playlist) out.push_back(t.title);
  return out;
}

TEST(ScanMusicFolder, ListsAudioFilesSortedByLowerCaseTitle) {
  pelmo_testing::TempHome home;
  const auto dir = home.root() / "music";
  // The extension is matched whatever its case, and a bare ".mp3" counts as a name without one.
  // "Song.MP3" comes after "song.flac" because the lower-case forms are compared; by plain bytes
  // its capital S would put it first.
  for (const char* name : {"b.mp3", "A.mp3", "a.ogg", "Song.MP3", "song.flac", "notes.txt",
                           "cover.jpg", ".mp3", "x.Opus", "y.aif", "z.wma", "noext"}) {
    pelmo_testing::write_file(dir / name, "x");
  }
  // The scan stays in the folder itself, so deep.mp3 is not listed.
  pelmo_testing::write_file(dir / "sub" / "deep.mp3", "x");
  pelmo_testing::write_file(home.root() / "elsewhere.wav", "x");
  // A link counts as what it leads to: link.wav is listed under its own name, while the dangling
  // one is dropped.
  fs::create_symlink(home.root() / "elsewhere.wav", dir / "link.wav");
  fs::create_symlink(home.root() / "missing.wav", dir / "dangling.wav");
  fs::create_directory(dir / "folder.mp3");
  const auto playlist = music::scan_music_folder(dir);
  EXPECT_EQ(titles(playlist),
            (std::vector<std::string>{"A.mp3", "a.ogg", "b.mp3", "link.wav", "song.flac",
                                      "Song.MP3", "x.Opus", "y.aif", "z.wma"}));
  EXPECT_EQ(playlist->front().path, (dir / "A.mp3").string());
  EXPECT_TRUE(music::scan_music_folder(home.root() / "absent")->empty());
}

// Lowering only ASCII letters would fail here: "Ö" sorts before "ö" by bytes, which would put
// "Ökö" ahead of "ökb". Once both are lowered, "b" against "ö" decides.
TEST(ScanMusicFolder, SortsNonAsciiTitlesByTheirLowerCase) {
  pelmo_testing::TempHome home;
  const auto dir = home.root() / "music";
  for (const char* name : {"Ökö.mp3", "ökb.mp3", "Z.mp3"})
    pelmo_testing::write_file(dir / name, "x");
  EXPECT_EQ(titles(music::scan_music_folder(dir)),
            (std::vector<std::string>{"Z.mp3", "ökb.mp3", "Ökö.mp3"}));
}

TEST(SavedTrack, ReadsObjectsAndPairsAndIgnoresTheRest) {
  // A missing time reads as 0, but one that is present must be a number. Spaces may follow the
  // value, other text may not.
  struct Case {
    const char* text;
    std::optional<SavedTrack> expected;
  } cases[] = {
      {R"({"path":"/m/a.mp3","current_time":12.5})", SavedTrack{"/m/a.mp3", 12.5}},
      {R"({"path":"/m/a.mp3"})", SavedTrack{"/m/a.mp3", 0}},
      {R"({"current_time":3, "path":"/m/a.mp3", "other":true}  )", SavedTrack{"/m/a.mp3", 3}},
      {R"(["/m/a.mp3", 7])", SavedTrack{"/m/a.mp3", 7}},
      {R"({"current_time":3})", std::nullopt},
      {R"({"path":"","current_time":3})", std::nullopt},
      {R"({"path":"/m/a.mp3","current_time":null})", std::nullopt},
      {R"({"path":"/m/a.mp3","current_time":"3"})", std::nullopt},
      {R"({"path":"/m/a.mp3"} x)", std::nullopt},
      {"", std::nullopt},
      {"[1,2]", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(music::session::parse_saved_track(c.text), c.expected) << c.text;
  EXPECT_EQ(music::session::serialize({"/m/a \"b\".mp3", 1.5}),
            R"({"path":"/m/a \"b\".mp3","current_time":1.5})");
  // JSON has no NaN, so the position becomes null, which parse_saved_track refuses according to
  // the table above.
  EXPECT_EQ(music::session::serialize({"/m/a.mp3", std::nan("")}),
            R"({"path":"/m/a.mp3","current_time":null})");
}

struct SessionTest : ::testing::Test {
  pelmo_testing::TempHome home;
  music::player::PlayerShared shared{48000, 2};
  SessionTest() {
    shared.session_file = music::session::session_file_path(home.root());
    shared.state.playlist = std::make_shared<std::vector<music::Track>>(
        std::vector<music::Track>{{"a.mp3", "/m/a.mp3"}, {"b.mp3", "/m/b.mp3"}});
  }
};

TEST_F(SessionTest, SavesTheCurrentTrackAndPosition) {
  EXPECT_EQ(shared.session_file, home.root() / "music_session.json");
  music::session::save_session(shared);
  EXPECT_FALSE(fs::exists(shared.session_file));  // no current track
  shared.state.current = 1;
  shared.state.position = 42.25;
  music::session::save_session(shared);
  EXPECT_EQ(pelmo_testing::read_file(shared.session_file),
            R"({"path":"/m/b.mp3","current_time":42.25})");
  EXPECT_TRUE(shared.state.last_saved.has_value());
  EXPECT_EQ(music::session::load_saved_track(shared.session_file), (SavedTrack{"/m/b.mp3", 42.25}));
}

// Saves from two threads at once leave one whole document.
TEST_F(SessionTest, RacingSavesLeaveValidJson) {
  shared.state.current = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    // `t` is copied because the loop goes on changing it while the threads run. The lock covers
    // only the state change and is released before the save, so saves can overlap.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 100; ++i) {
        {
          std::lock_guard lock(shared.lock);
          shared.state.current = static_cast<std::size_t>(t % 2);
          shared.state.position = i;
        }
        music::session::save_session(shared);
      }
    });
  }
  for (auto& t : threads) t.join();
  // Either track may be saved last, so only a readable result is required.
  EXPECT_TRUE(music::session::load_saved_track(shared.session_file).has_value());
  std::size_t leftovers = 0;
  for (const auto& entry : fs::directory_iterator(home.root()))
    leftovers +=
        entry.path() != shared.session_file && entry.path().filename().string().starts_with(".");
  EXPECT_EQ(leftovers, 0u);
}

TEST_F(SessionTest, AFailedSaveIsAWarning) {
  pelmo_testing::LogCapture log;
  shared.session_file = home.root() / "absent" / "music_session.json";
  // Without a current track the save would write nothing and never reach the missing folder.
  shared.state.current = 0;
  music::session::save_session(shared);
  EXPECT_TRUE(log.contains("music::session", "could not save the music session to " +
                                                 shared.session_file.string() + ": "));
}

}  // namespace
