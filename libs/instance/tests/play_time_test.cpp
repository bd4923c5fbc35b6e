/*
 * Checks how play time is read out of game logs, from a single line up to a whole instance. A
 * stamp at the head of a line becomes seconds since midnight, the stamps of one log become a span,
 * and the spans in an instance's logs folder add up to its total. The tests that need files build
 * them in a temporary home of their own. A damaged log counts as 0, while a missing logs folder is
 * an error.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "instance/play_time.hpp"
#include "testing/fixtures.hpp"

using namespace instance;
namespace fs = std::filesystem;
using pelmo_testing::gzip;
using pelmo_testing::write_file;

TEST(PlayTime, ReadsStampsAtTheStartOfLines) {
  struct Case {
    const char* line;
    std::optional<std::uint32_t> stamp;
  };
  // Each field needs two digits within clock range and the closing bracket must be there: 23:59:59
  // gives 23 * 3600 + 59 * 60 + 59 = 86399.
  const Case cases[] = {
      {"[10:00:00]", 36000},
      {"[23:59:59] [Render thread/INFO]: x", 86399},
      {"[00:00:00] ", 0},
      {"[24:00:00] x", std::nullopt},
      {"[12:60:00] x", std::nullopt},
      {"[12:00:60] x", std::nullopt},
      {"[1:02:03] x", std::nullopt},
      {"[10:00:00", std::nullopt},
      {" [10:00:00]", std::nullopt},
      {"[10-00-00]", std::nullopt},
      {"[1a:00:00]", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(line_stamp(c.line), c.stamp) << c.line;
}

TEST(PlayTime, SpanOfOneLog) {
  pelmo_testing::TempHome home;
  struct Case {
    std::string content;
    std::uint64_t span;
  };
  // The span runs from the first valid stamp to the largest one, not to the last: 10:00, 10:30,
  // 09:00 gives 1800. Passing midnight adds nothing, so 23:00, 23:59, 00:20 stays at 3540.
  const Case cases[] = {
      {"[10:00:00] start\n[10:30:00] a\n[09:00:00] b\n", 1800},
      {"[10:00:00] only\nno stamp here\n", 0},
      {"[10:00:00] a\n[10:00:00] b\n[09:59:59] c\n", 0},
      {"[23:00:00] a\n[23:59:00] b\n[00:20:00] c\n", 3540},
      {"[10:00:00] a\n[24:00:00] b\n[12:60:00] c\n[1:02:03] d\n", 0},
      {"[10:00:00] a\r\n[10:00:05]\r\n", 5},
      {"no stamp\n[10:00:00] a\n[10:01:00] last line without newline", 60},
      {"[10:00:00] ünïcode ✓\n[10:00:10] 日本\n", 10},
      {"[10:00:00] a\n[10:00:10] b\xFF\n[10:00:20] c\n",
       0},                                           // one line of invalid UTF-8 spoils it all
      {"[10:00:00] a\n[10:00:10] cut \xE2\x9C", 0},  // a sequence cut off at the end
      {"", 0},
  };
  for (const auto& c : cases) {
    write_file(home.root() / "logs" / "latest.log", c.content);
    EXPECT_EQ(log_span(home.root() / "logs" / "latest.log"), c.span) << c.content;
    // The same bytes compressed must give the same span, spoiled content included.
    write_file(home.root() / "logs" / "2024-01-01-1.log.gz", gzip(c.content));
    EXPECT_EQ(log_span(home.root() / "logs" / "2024-01-01-1.log.gz"), c.span)
        << "gzip: " << c.content;
  }
}

// Lines and UTF-8 sequences cut by the reader's buffer boundaries still count.
TEST(PlayTime, LinesAcrossReadBoundaries) {
  pelmo_testing::TempHome home;
  for (std::size_t boundary : {std::size_t{256} * 1024, std::size_t{512} * 1024}) {
    // "é" and the next stamp start a few bytes before, on and after the boundary.
    for (std::size_t shift = 0; shift < 10; ++shift) {
      std::string content = "[08:00:00] start\n";
      // The first line takes 17 bytes, so "é" starts at boundary - 4 + shift: shift 3 splits its
      // two bytes, and shift 0 leaves only the "[" of the next stamp before the boundary.
      content += std::string(boundary - content.size() - 4 + shift, 'x') + "é\n";
      content += "[09:00:00] a very long line " + std::string(300'000, 'y') + "\n[10:00:00] end\n";
      write_file(home.root() / "latest.log", content);
      EXPECT_EQ(log_span(home.root() / "latest.log"), 7200) << "shift " << shift;
    }
  }
}

TEST(PlayTime, SumsTheLogsOfAnInstance) {
  pelmo_testing::TempHome home;
  const fs::path root = home.root() / "instances";
  const fs::path logs = root / "pack" / "logs";

  fs::create_directories(root / "nologs");
  auto missing = play_time_from_logs(root, "nologs");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind(), Error::Kind::Io);

  fs::create_directories(logs);
  // An existing but empty folder is zero, not an error, so this must run before any log is
  // written.
  EXPECT_EQ(play_time_from_logs(root, "pack"), 0u);

  write_file(logs / "latest.log", "[10:00:00] a\n[10:30:00] b\n");                 // 1800
  write_file(logs / "2024-05-01-1.log.gz", gzip("[12:00:00] a\n[12:01:00] b\n"));  // 60
  const std::string whole = gzip("[12:00:00] a\n[13:00:00] b\n" + std::string(5000, 'z') + "\n");
  write_file(logs / "2024-05-01-2.log.gz", whole.substr(0, whole.size() / 2));  // truncated: 0
  write_file(logs / "debug.log", "[01:00:00] a\n[02:00:00] b\n");               // not gzip: 0
  write_file(logs / "sub" / "latest.log", "[01:00:00] a\n[02:00:00] b\n");  // a directory: skipped
  write_file(home.root() / "elsewhere.log.gz",
             gzip("[05:00:00] a\n[05:00:07] b\n"));  // 7 through a link
  fs::create_symlink(home.root() / "elsewhere.log.gz", logs / "linked.log.gz");
  fs::create_symlink(home.root() / "missing.gz", logs / "dangling.log.gz");

  // 1800 + 60 + 7; the dangling link adds nothing and does not fail the sum.
  EXPECT_EQ(play_time_from_logs(root, "pack"), 1867u);
  EXPECT_FALSE(play_time_from_logs(root, "../pack"));
}
