/*
 * Tests loading, resetting and saving against real files in a temporary home, checking the file's
 * bytes and mode, its neighbours in the folder and the log lines. The fixture's tests go through a
 * missing file, files that read, files that do not, things that cannot be read at all, and writes
 * that fail. The last test kills child processes while they save and reads what they leave behind.
 * The file size limit is process-wide, so its helper is kept to a small scope.
 */
#include "config/file.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "storage/paths.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"

namespace fs = std::filesystem;
using config::Config;
using pelmo_testing::read_file;
using pelmo_testing::write_file;

namespace {

// Made by the code under test, so a new setting needs no change here. What the tests compare is
// that the file holds exactly this text.
std::string default_text() {
  return *Config::to_toml(Config{});
}

mode_t mode_of(const fs::path& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0);
  // Cuts off the file type bits: 0100600 becomes 0600.
  return st.st_mode & 07777;
}

// The settings' lock file aside.
std::vector<std::string> names_in(const fs::path& dir) {
  // A directory is listed in no fixed order, so the tests compare with a list of one name or look
  // at the size alone.
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename() != "config.toml.lock") names.push_back(e.path().filename().string());
  return names;
}

// A full disk, as far as this process is concerned: writes beyond `bytes` fail
// until the object goes, when the limit and the signal's disposition are restored
// for the tests that follow in the same process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved_), 0);
    // By default this signal ends the process. Ignored, it lets the write fail with "File too
    // large", which the code under test can report.
    saved_signal_ = ::signal(SIGXFSZ, SIG_IGN);
    struct rlimit limit = saved_;
    limit.rlim_cur = bytes;  // the hard limit stays, so the old one can come back
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~FileSizeLimit() {
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &saved_), 0);
    ::signal(SIGXFSZ, saved_signal_);
  }
  // A copy would restore the limit a second time, at the end of its own life.
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  struct rlimit saved_ {};
  sighandler_t saved_signal_ = SIG_DFL;
};

class ConfigFile : public ::testing::Test {
 protected:
  // The order matters: `file` is built from `home`, and members are set up in the order they are
  // declared.
  pelmo_testing::TempHome home;
  // At "debug", so that the line "Saved config to file" is caught too.
  pelmo_testing::LogCapture logs{"debug"};
  fs::path file = home.data_home() / "pelmo" / "config.toml";
};

TEST_F(ConfigFile, MissingFileIsReplacedByTheDefaults) {
  // Ties the fixture's path to the one the launcher works out; the tests below rely on it.
  ASSERT_EQ(storage::launcher::build_paths().value().config_file, file);
  auto loaded = config::load_from(file);
  ASSERT_TRUE(loaded) << loaded.error().message();
  EXPECT_EQ(*loaded, Config{});
  EXPECT_EQ(read_file(file), default_text());
  EXPECT_EQ(mode_of(file), 0600u);
  EXPECT_TRUE(logs.contains("[config][INFO] No config file, using default config"));
  EXPECT_TRUE(logs.contains("[config][DEBUG] Saved config to file"));
}

TEST_F(ConfigFile, FileThatReadsIsWrittenBackInFullForm) {
  struct Case {
    const char* text;
    Config expected;
  };
  Config no_update;
  no_update.auto_update = false;
  // An empty text is a valid TOML document. It gives the defaults but counts as a loaded file, not
  // a missing one, hence the check that no log line speaks of a reset.
  for (const auto& [text, expected] :
       {Case{"", Config{}}, Case{"auto_update = false\n", no_update}}) {
    write_file(file, text);
    ::chmod(file.c_str(), 0644);
    auto loaded = config::load_from(file);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(*loaded, expected);
    EXPECT_EQ(read_file(file), *Config::to_toml(expected));
    // The file was set to 0644 above, so 0600 shows that the write-back also narrowed the mode.
    EXPECT_EQ(mode_of(file), 0600u);
  }
  EXPECT_TRUE(logs.contains("[config][INFO] Loaded config from file"));
  EXPECT_FALSE(logs.contains("reset"));
}

TEST_F(ConfigFile, UnknownTopLevelTablesSurviveLoadAndSave) {
  write_file(file, "[plugin]\nkey = 1\n[plugin.sub]\nlist = [\"a\"]\n");
  auto loaded = config::load_from(file);
  ASSERT_TRUE(loaded);
  // Nothing has been saved by the test yet: this is the text load_from wrote back.
  EXPECT_NE(read_file(file).find("[plugin]\nkey = 1\n"), std::string::npos);
  // Changes a known setting, so that the next save differs from the write-back while the unknown
  // tables must stay.
  loaded->music.enabled = true;
  ASSERT_TRUE(config::save_to(file, *loaded));
  const std::string saved = read_file(file);
  // toml++ puts spaces inside the brackets, so the array differs from the input in form but not in
  // value.
  EXPECT_NE(saved.find("[plugin.sub]\nlist = [ \"a\" ]"), std::string::npos) << saved;
  ASSERT_TRUE(config::save_to(file, *loaded));
  EXPECT_EQ(read_file(file), saved);  // saving again changes nothing
}

// One bad value keeps the whole file beside itself, byte for byte, before the
// defaults are written; the reason names the line and the key.
TEST_F(ConfigFile, AFileThatDoesNotReadIsKeptAsideBeforeTheDefaultsAreWritten) {
  struct Case {
    std::string text;
    std::string reason;  // what the problem's message ends with
  };
  const std::string account =
      "setup_completed = true\nauto_update = false\n[current_account]\ntype = \"Offline\"\n"
      "[current_account.data]\nname = \"P\"\nuuid = \"0f1e2d3c4b5a69788796a5b4c3d2e1f0\"\n";
  // The cases fail at different stages: wrong types and ranges when the record is read, the
  // duplicate key and the integer above 9223372036854775807 in the parser, and the byte 0xff,
  // which occurs in no UTF-8 text, before parsing.
  const Case cases[] = {
      {account + "[launch]\nwidth = -5\n",
       "invalid value for `launch.width` at line 9: expected an integer from 0 to "
       "9223372036854775807"},
      {"[launch]\nmax_memory = 12345678901234567890\n", "at line 2"},
      {"auto_update = false\n[launch]\nwidth = \"wide\"\n",
       "invalid value for `launch.width` at line 3: expected an unsigned integer"},
      {"auto_update = true\nauto_update = false\n", "at line 2"},
      {"auto_update = false\nlanguage = \"d\xff\"\n", "the text is not UTF-8 at line 2"},
      {"[music]\nmain_volumn = 300\n",
       "`music.main_volumn` at line 2: expected an integer from 0 to 255"},
  };
  for (const auto& c : cases) {
    // Clears the copy kept by the previous case, since the folder is expected to hold one name
    // below.
    fs::remove_all(file.parent_path());
    write_file(file, c.text);
    const auto loaded = config::load_leaving_reset(file);
    EXPECT_EQ(loaded.config, Config{}) << c.text;
    EXPECT_TRUE(loaded.save_defaults) << c.text;
    EXPECT_FALSE(loaded.keep_off) << c.text;
    ASSERT_TRUE(loaded.problem && loaded.kept) << c.text;
    EXPECT_TRUE(loaded.problem->message().ends_with(c.reason)) << loaded.problem->message();
    EXPECT_EQ(loaded.kept->parent_path(), file.parent_path());
    EXPECT_TRUE(loaded.kept->filename().string().starts_with("config.toml.broken-"))
        << *loaded.kept;
    // Compared as bytes, which matters for the case that is not UTF-8.
    EXPECT_EQ(read_file(*loaded.kept), c.text);
    // Nothing is written in its place yet.
    EXPECT_EQ(names_in(file.parent_path()),
              std::vector<std::string>{loaded.kept->filename().string()});
    EXPECT_TRUE(logs.contains("[config][ERROR] Config file does not read (" +
                              loaded.problem->message() + "); kept it as " + loaded.kept->string() +
                              " and reset it"));
  }
  // load_from writes the defaults after keeping the file.
  fs::remove_all(file.parent_path());
  write_file(file, "[launch]\nwidth = -5\n");
  auto loaded = config::load_from(file);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(*loaded, Config{});
  EXPECT_EQ(read_file(file), default_text());
  // The new config.toml and the copy kept beside it.
  EXPECT_EQ(names_in(file.parent_path()).size(), 2u);
}

TEST_F(ConfigFile, AFileThatCannotBeReadIsLeftAsItIs) {
  // A directory or a pipe in its place can be neither read nor replaced; the
  // pipe, with no writer, must not hold up the start either.
  struct Case {
    const char* what;
    void (*make)(const fs::path&);
    bool (*still_there)(const fs::path&);
    std::string reason;
  };
  // Lambdas without captures turn into the function pointers of Case. ASSERT_EQ returns from the
  // function it stands in, so it needs one that returns void, and a failure there leaves the
  // lambda but not the test.
  const Case cases[] = {
      {"directory", [](const fs::path& at) { fs::create_directories(at / "inside"); },
       [](const fs::path& at) { return fs::is_directory(at / "inside"); }, "Is a directory"},
      {"pipe", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
       [](const fs::path& at) { return fs::is_fifo(at); }, "not a regular file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(file.parent_path());
    fs::create_directories(file.parent_path());
    c.make(file);
    const auto loaded = config::load_leaving_reset(file);
    EXPECT_EQ(loaded.config, Config{});
    EXPECT_TRUE(loaded.keep_off);
    EXPECT_FALSE(loaded.save_defaults);
    EXPECT_FALSE(loaded.kept);
    ASSERT_TRUE(loaded.problem);
    EXPECT_EQ(loaded.problem->kind(), config::Error::Kind::Io);
    EXPECT_TRUE(loaded.problem->message().ends_with(c.reason)) << loaded.problem->message();
    // The same path a second time: load_from turns `keep_off` into an error instead of handing out
    // the defaults.
    auto blocked = config::load_from(file);
    ASSERT_FALSE(blocked);
    EXPECT_TRUE(
        blocked.error().message().starts_with("failed to read or write the configuration: "))
        << blocked.error().message();
    EXPECT_TRUE(c.still_there(file));
    // Neither a moved copy nor a temporary file may be left beside it.
    EXPECT_EQ(names_in(file.parent_path()), std::vector<std::string>{"config.toml"});
  }
}

// A full disk at start: the file that read is used, and it stays as it was.
TEST_F(ConfigFile, AFailedWriteBackStillUsesTheFile) {
  const std::string original = "auto_update = false\n";
  write_file(file, original);
  // Declared outside the block so that the result outlives the limit, which is lifted before the
  // checks.
  std::expected<Config, config::Error> loaded;
  {
    // 64 bytes are too few for the full form that is written back. Reading the 20 bytes of the
    // original is not affected by the limit.
    FileSizeLimit full_disk(64);
    loaded = config::load_from(file);
  }
  ASSERT_TRUE(loaded) << loaded.error().message();
  EXPECT_FALSE(loaded->auto_update);
  EXPECT_TRUE(logs.contains(
      "[config][ERROR] Could not write the config file back: failed to read or write the "
      "configuration: File too large"));
  EXPECT_EQ(read_file(file), original);
  // The unfinished new file must be gone as well.
  EXPECT_EQ(names_in(file.parent_path()), std::vector<std::string>{"config.toml"});
}

TEST_F(ConfigFile, ResetAndSaveToCreateDirectories) {
  auto reset = config::reset_at(file);
  ASSERT_TRUE(reset);
  EXPECT_EQ(read_file(file), default_text());

  // Neither "new" nor "root" exists yet, so two levels have to be made.
  const fs::path moved = home.root() / "new" / "root" / "config.toml";
  Config c;
  c.language = "";
  ASSERT_TRUE(config::save_to(moved, c));
  // An empty text must be written out, not dropped. The newline in front ties the match to the
  // start of a line.
  EXPECT_NE(read_file(moved).find("\nlanguage = \"\"\n"), std::string::npos);
  EXPECT_EQ(mode_of(moved), 0600u);

  // A regular file where a folder is needed makes the creation of the parent fail, whoever runs
  // the test.
  write_file(home.root() / "plain-file", "x");
  auto failed = config::save_to(home.root() / "plain-file" / "config.toml", c);
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error().kind(), config::Error::Kind::Io);
}

// Writers killed at arbitrary moments leave the old or the new settings, never a
// broken file that the next start would reset.
TEST(ConfigSave, KilledWritersNeverLeaveABrokenFile) {
  pelmo_testing::TempHome home;
  const fs::path file = home.root() / "launcher" / "config.toml";
  Config small;
  Config large;
  // 262144 characters make a save long enough for a kill to have a fair chance of landing inside
  // it.
  large.launch.extra_jvm_args = std::string(256 * 1024, 'x');
  // Saved before the first fork, so there is a whole file to find in the first round too.
  ASSERT_TRUE(config::save_to(file, small));

  // The wait before the kill moves through the range below 5000 microseconds: round 12 waits 4764,
  // round 13 waits 5161 - 5000 = 161.
  for (int round = 0; round < 40; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      // The child does not leave this loop, so it runs none of the parent's test code; the kill
      // ends it.
      for (long i = 0;; ++i) {
        (void)config::save_to(file, i % 2 == 0 ? large : small);
        // Sent after the first save is done, so the parent does not kill a child that has yet to
        // start.
        if (i == 0) (void)!::write(ready[1], "x", 1);
      }
    }
    ::close(ready[1]);
    char byte;
    // The parent has closed its own write end, so a child that dies early gives 0 here instead of
    // a wait without end.
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);  // the child is saving
    ::close(ready[0]);
    // Only spreads the moment of the kill; the check below holds whenever it lands.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 397 % 5000));
    ::kill(child, SIGKILL);
    // Once the child is reaped no one writes any more, so the read below sees a settled file, and
    // the next round starts with no other writer.
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);

    auto read = Config::from_toml(read_file(file));
    ASSERT_TRUE(read) << "round " << round << ": " << read.error().message();
    // The child swaps between the two records, so either may be the last one saved whole. Reading
    // without an error is not enough: the record must equal one of them.
    EXPECT_TRUE(*read == small || *read == large);
  }
}

}  // namespace
