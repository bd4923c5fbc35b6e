#include "logging/setup.hpp"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>

#include "pelmo_build_paths.h"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

std::chrono::system_clock::time_point at(int year, int month, int day, int h, int m, int s) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = h;
  tm.tm_min = m;
  tm.tm_sec = s;
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

void write_bytes(const fs::path& path, std::size_t n) {
  std::ofstream(path, std::ios::binary) << std::string(n, 'x');
}

std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

std::string read_all(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the crash probe (tests/probe) and returns its wait status.
int run_crash_probe(const fs::path& logs, const char* how, const char* extra) {
  pid_t pid = ::fork();
  if (pid == 0) {
    ::execl(PELMO_CRASH_PROBE, PELMO_CRASH_PROBE, logs.c_str(), how, extra, nullptr);
    ::_exit(127);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

class LoggingTest : public ::testing::Test {
 protected:
  logging::ScopedLogger scope;  // each case sets logging up afresh
  pelmo_testing::TempHome home;
  fs::path logs = home.root() / "logs";
  void SetUp() override { fs::create_directories(logs); }
};

}  // namespace

TEST(LogLine, HasTheFixedFormatWithoutColours) {
  auto line = logging::format_line("download::engine", logging::Level::Warn, "slow mirror",
                                   at(2026, 3, 4, 5, 6, 7));
  EXPECT_EQ(line, "[2026-03-04][05:06:07][download::engine][WARN] slow mirror\n");
  for (auto [level, name] : {std::pair{logging::Level::Error, "ERROR"},
                             {logging::Level::Info, "INFO"},
                             {logging::Level::Debug, "DEBUG"},
                             {logging::Level::Trace, "TRACE"}}) {
    EXPECT_EQ(logging::level_name(level), name);
  }
}

TEST(LogFilter, DefaultIsInfoAndTargetsNarrowIt) {
  using logging::Level;
  auto def = logging::Filter::parse("");
  EXPECT_TRUE(def.allows("shell", Level::Info));
  EXPECT_TRUE(def.allows("shell", Level::Error));
  EXPECT_FALSE(def.allows("shell", Level::Debug));

  std::vector<std::string> invalid;
  auto f =
      logging::Filter::parse("warn, download=trace, download::mirror=error, bogus=loud", &invalid);
  EXPECT_FALSE(f.allows("shell", Level::Info));
  EXPECT_TRUE(f.allows("download::engine", Level::Trace));
  EXPECT_FALSE(f.allows("downloader", Level::Info));  // not below "download"
  EXPECT_FALSE(f.allows("download::mirror", Level::Warn));
  EXPECT_EQ(invalid, std::vector<std::string>{"bogus=loud"});
}

TEST_F(LoggingTest, OversizedFileIsRotatedBeforeTheFirstRecord) {
  write_bytes(logs / "pelmo-launcher.log", 60'000);
  logging::RotatingLogFile sink(logs / "pelmo-launcher.log",
                                [] { return at(2026, 1, 2, 3, 4, 5); });
  EXPECT_EQ(sink.size(), 60'000u);
  ASSERT_TRUE(sink.write("first\n"));
  EXPECT_EQ(read_all(logs / "pelmo-launcher.log"), "first\n");
  EXPECT_EQ(fs::file_size(logs / "pelmo-launcher_2026-01-02_03-04-05.log"), 60'000u);
  EXPECT_EQ(sink.size(), 6u);
}

TEST_F(LoggingTest, FileJustBelowTheLimitTakesOneMoreRecord) {
  write_bytes(logs / "pelmo-launcher.log", 49'999);
  logging::RotatingLogFile sink(logs / "pelmo-launcher.log",
                                [] { return at(2026, 1, 2, 3, 4, 5); });
  ASSERT_TRUE(sink.write("appended past the limit\n"));
  EXPECT_GT(fs::file_size(logs / "pelmo-launcher.log"), 50'000u);
  EXPECT_EQ(names_in(logs).size(), 1u);
  ASSERT_TRUE(sink.write("rotates\n"));
  EXPECT_EQ(read_all(logs / "pelmo-launcher.log"), "rotates\n");
  EXPECT_EQ(names_in(logs).size(), 2u);
}

TEST_F(LoggingTest, TwoRotationsInOneSecondKeepABackup) {
  logging::RotatingLogFile sink(logs / "pelmo-launcher.log",
                                [] { return at(2026, 5, 6, 7, 8, 9); });
  std::string big(50'000, 'a');
  ASSERT_TRUE(sink.write(big));
  ASSERT_TRUE(sink.write(std::string(50'000, 'b')));  // first rotation
  ASSERT_TRUE(sink.write("c\n"));                     // second rotation, same second
  const std::string rotated = "pelmo-launcher_2026-05-06_07-08-09.log";
  EXPECT_EQ(names_in(logs),
            (std::set<std::string>{"pelmo-launcher.log", rotated, rotated + ".bak"}));
  EXPECT_EQ(read_all(logs / (rotated + ".bak")), big);
  EXPECT_EQ(read_all(logs / rotated), std::string(50'000, 'b'));
}

TEST_F(LoggingTest, PrunesToNineAtStartAndEightAfterRotation) {
  for (int i = 0; i < 10; ++i) {
    std::ofstream(logs / fmt::format("pelmo-launcher_2025-01-{:02}_00-00-00.log", i + 1)) << i;
  }
  std::ofstream(logs / "pelmo-launcher_zzz-arbitrary.log") << "sorted by its middle text";
  std::ofstream(logs / "pelmo-launcher_2000-01-01_00-00-00.log.bak") << "never pruned";
  std::ofstream(logs / "other_2000-01-01_00-00-00.log") << "another stem";

  logging::prune_old_logs(logs, "pelmo-launcher", 9);
  auto names = names_in(logs);
  EXPECT_FALSE(names.contains("pelmo-launcher_2025-01-01_00-00-00.log"));
  EXPECT_FALSE(names.contains("pelmo-launcher_2025-01-02_00-00-00.log"));
  EXPECT_TRUE(names.contains("pelmo-launcher_zzz-arbitrary.log"));
  EXPECT_TRUE(names.contains("pelmo-launcher_2000-01-01_00-00-00.log.bak"));
  EXPECT_TRUE(names.contains("other_2000-01-01_00-00-00.log"));
  EXPECT_EQ(names.size(), 9u + 2u);

  write_bytes(logs / "pelmo-launcher.log", 50'000);
  logging::RotatingLogFile sink(logs / "pelmo-launcher.log",
                                [] { return at(2026, 12, 1, 0, 0, 0); });
  ASSERT_TRUE(sink.write("after rotation\n"));
  int rotated = 0;
  for (const auto& name : names_in(logs)) {
    if (name.starts_with("pelmo-launcher_") && name.ends_with(".log")) ++rotated;
  }
  EXPECT_EQ(rotated, 8);
  EXPECT_TRUE(fs::exists(logs / "pelmo-launcher_2026-12-01_00-00-00.log"));
}

TEST_F(LoggingTest, DeletedFileIsCreatedAgain) {
  struct Case {
    std::size_t before;       // bytes written before the file is deleted
    std::size_t size_after;   // the sink's count after "two\n"
    std::size_t files_after;  // nothing is rotated: there was nothing left to keep
  };
  const Case cases[] = {
      {4, 4 + 4, 1},   // below the limit: the count goes on
      {50'000, 4, 1},  // at the limit: the next record starts a new file
      {60'000, 4, 1},
  };
  for (const auto& c : cases) {
    fs::remove_all(logs);
    fs::create_directories(logs);
    logging::RotatingLogFile sink(logs / "pelmo-launcher.log");
    ASSERT_TRUE(sink.write(std::string(c.before, 'x')));
    fs::remove(logs / "pelmo-launcher.log");
    ASSERT_TRUE(sink.write("two\n")) << c.before;
    EXPECT_EQ(read_all(logs / "pelmo-launcher.log"), "two\n") << c.before;
    EXPECT_EQ(sink.size(), c.size_after) << c.before;
    EXPECT_EQ(names_in(logs).size(), c.files_after) << c.before;
    ASSERT_TRUE(sink.write("three\n")) << c.before;
  }
}

TEST_F(LoggingTest, InitWritesFilteredLinesToTheLogFile) {
  unsetenv(logging::kFilterVariable);
  logging::init(logs);
  logging::info("shell", "started {}", 42);
  logging::debug("shell", "hidden");
  logging::error("download::engine", "failed: {}", "boom");
  auto text = read_all(logs / "pelmo-launcher.log");
  EXPECT_NE(text.find("][shell][INFO] started 42\n"), std::string::npos);
  EXPECT_EQ(text.find("hidden"), std::string::npos);
  EXPECT_NE(text.find("][download::engine][ERROR] failed: boom\n"), std::string::npos);
}

// A secret stays out of the file at every level, whatever the line around it.
TEST_F(LoggingTest, SecretsAndTokenOptionValuesNeverReachTheFile) {
  setenv(logging::kFilterVariable, "trace", 1);
  logging::init(logs);
  const std::string token = "eyJhbGciOiJIUzI1NiJ9.eyJzdWIiOiJwbGF5ZXIifQ.c2lnbmF0dXJl";
  logging::mask_secret(token);
  logging::mask_secret("807263");  // too short to be anyone's secret
  const std::pair<std::string, std::string> cases[] = {
      {"arg[7]=" + token, "arg[7]=********"},
      {"[" + token + "][" + token + "]", "[********][********]"},
      {"--accessToken other.jwt-value --version 1.20", "--accessToken ******** --version 1.20"},
      {"--accessToken=\"quoted\", --accessToken: x",
       "--accessToken=\"********\", --accessToken: ********"},
      {"[--username, Steve, --accessToken, abc], next",
       "[--username, Steve, --accessToken, ********], next"},
      {"ends with --accessToken", "ends with --accessToken"},
      {"--accessTokens are words", "--accessTokens are words"},
      {"offline 807263 stays", "offline 807263 stays"},
  };
  for (const auto& [message, expected] : cases) EXPECT_EQ(logging::masked(message), expected);
  logging::trace("launch", "[12] arg[7]={}", token);
  logging::debug("launch", "[12] --accessToken {}", "not-registered-value");
  logging::error("shell", "failed with {}", token);
  const auto text = read_all(logs / "pelmo-launcher.log");
  EXPECT_EQ(text.find(token), std::string::npos) << text;
  EXPECT_EQ(text.find("not-registered-value"), std::string::npos) << text;
  EXPECT_NE(text.find("][launch][TRACE] [12] arg[7]=********\n"), std::string::npos) << text;
  EXPECT_NE(text.find("][launch][DEBUG] [12] --accessToken ********\n"), std::string::npos);
  EXPECT_NE(text.find("][shell][ERROR] failed with ********\n"), std::string::npos);
}

TEST_F(LoggingTest, UnwritableLogFileLosesRecordsSilently) {
  // A directory where the log file should be: every open fails (even for root).
  fs::create_directories(logs / "pelmo-launcher.log");
  logging::RotatingLogFile sink(logs / "pelmo-launcher.log");
  EXPECT_FALSE(sink.write("lost\n"));
  EXPECT_EQ(sink.size(), 0u);
  logging::install(std::make_shared<logging::RotatingLogFile>(logs / "pelmo-launcher.log"),
                   logging::Filter::parse("info"));
  logging::error("shell", "also lost, and nothing is thrown");
}

TEST_F(LoggingTest, UncreatableLogDirectoryFallsBackToStandardError) {
  std::ofstream(home.root() / "file") << "not a directory";
  testing::internal::CaptureStderr();
  logging::init(home.root() / "file" / "logs");
  logging::warn("shell", "to stderr");
  auto err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("could not open the log file in "), std::string::npos);
  EXPECT_NE(err.find("[shell][WARN] to stderr"), std::string::npos);
}

TEST_F(LoggingTest, RotatedLogsYieldOnlyRotatedFilesOfTheStemWithTheirStamps) {
  for (const char* name :
       {"pelmo-launcher.log", "pelmo-launcher_2024-05-01_18-03-12.log", "pelmo-launcher-old.log",
        "pelmo-launcher_2024.txt", "pelmo-launcher_2024-05-02_00-00-00.log.bak",
        "other_2024-05-01.log", "pelmo-launcher_\xff\xfe.log"}) {
    std::ofstream(logs / name) << "x";
  }
  auto found = logging::rotated_logs(logs, "pelmo-launcher");
  std::set<std::string> stamps;
  for (const auto& log : found) {
    EXPECT_EQ(log.path.parent_path(), logs);
    EXPECT_TRUE(fs::exists(log.path));
    stamps.insert(log.stamp);
  }
  // A name that is not UTF-8 is read with replacement characters, its path kept.
  EXPECT_EQ(stamps, (std::set<std::string>{"2024-05-01_18-03-12", "\xEF\xBF\xBD\xEF\xBF\xBD"}));
  EXPECT_TRUE(logging::rotated_logs(logs / "missing", "pelmo-launcher").empty());
}

TEST(LogLine, KeepsAMessagesOwnNewlineAndAnExplicitTarget) {
  auto line =
      logging::format_line("probe", logging::Level::Info, "two lines\n", at(2024, 5, 1, 18, 3, 12));
  EXPECT_EQ(line, "[2024-05-01][18:03:12][probe][INFO] two lines\n\n");
}

TEST_F(LoggingTest, FatalSignalLeavesOneLineAndTheProcessStillDiesOfIt) {
  struct Case {
    const char* how;
    int signal;
    const char* line;
    const char* extra;
  };
  const Case cases[] = {
      {"segv", SIGSEGV, "Fatal signal SIGSEGV (11)", nullptr},
      {"bus", SIGBUS, "Fatal signal SIGBUS (7)", nullptr},
      {"fpe", SIGFPE, "Fatal signal SIGFPE (8)", nullptr},
      {"ill", SIGILL, "Fatal signal SIGILL (4)", nullptr},
      {"abort", SIGABRT, "Fatal signal SIGABRT (6)", nullptr},
      // The line goes to the live file, not to the one rotated away meanwhile.
      {"segv", SIGSEGV, "Fatal signal SIGSEGV (11)", "rotated"},
  };
  const std::regex last_line(
      R"(\[(\d{4})-(\d{2})-(\d{2})\]\[(\d{2}):(\d{2}):(\d{2})\]\[crash_probe\]\[ERROR\] (.*)\n$)");
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.how) + (c.extra ? " after rotation" : ""));
    const fs::path dir = logs / (std::string(c.how) + (c.extra ? "-rotated" : ""));
    const auto before = std::chrono::system_clock::now() - 1s;
    const int status = run_crash_probe(dir, c.how, c.extra);
    const auto after = std::chrono::system_clock::now() + 1s;
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), c.signal);

    const std::string text = read_all(dir / "pelmo-launcher.log");
    EXPECT_EQ(text.find("[crash_probe][ERROR] Fatal signal"),
              text.rfind("[crash_probe][ERROR] Fatal signal"));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(text, m, last_line)) << text.substr(text.size() - 200);
    EXPECT_EQ(m[7].str(), c.line);
    // The stamp is this moment's local time, as on every other line.
    const auto stamped = at(std::stoi(m[1]), std::stoi(m[2]), std::stoi(m[3]), std::stoi(m[4]),
                            std::stoi(m[5]), std::stoi(m[6]));
    EXPECT_GE(stamped, std::chrono::floor<std::chrono::seconds>(before));
    EXPECT_LE(stamped, after);
    if (c.extra) {
      EXPECT_EQ(names_in(dir).size(), 2u);  // it did rotate
    }
  }
}
