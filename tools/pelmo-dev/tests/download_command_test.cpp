/*
 * Drives the download command with item lists written to a temporary home. One test serves real
 * bytes from a fake service and follows the JSON lines from progress snapshots to the outcome. The
 * other gives broken lists and checks the exact message, down to the column.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>

#include "run_pelmo_dev.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;

TEST(PelmoDevDownload, PrintsChangedSnapshotsAndTheOutcome) {
  pelmo_testing::TempHome home;
  pelmo_testing::FakeService fake;
  fake.serve("/a", "alpha");
  fake.serve("/b", "bravo bravo");
  auto dir = home.root() / "out";
  // One item is checked by its SHA-1 and the other by its size, the 11 bytes of "bravo bravo".
  nlohmann::json items = {
      {{"url", fake.url("/a")},
       {"path", (dir / "a").string()},
       {"sha1", pelmo_testing::sha1_hex("alpha")}},
      {{"url", fake.url("/b")}, {"path", (dir / "b").string()}, {"size", 11}},
  };
  pelmo_testing::write_file(home.root() / "items.json", items.dump());

  auto ok = pelmo_dev_test::run("download --items " + (home.root() / "items.json").string() +
                                " --max-connections 2");
  ASSERT_EQ(ok.status, 0) << ok.out;
  auto lines = json_lines(ok.out);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back()["outcome"], "succeeded");
  EXPECT_EQ(lines.back()["files_downloaded"], 2);
  // The last line is the outcome and the lines before it are snapshots, so the loop stops one
  // short. A snapshot equal to the one before it should not have been printed.
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].contains("downloaded_bytes") && lines[i].contains("downloading"));
    if (i > 0) {
      EXPECT_NE(lines[i], lines[i - 1]);
    }
  }
  // The last snapshot must count everything: 5 bytes of "alpha" and 11 of "bravo bravo" make 16.
  EXPECT_EQ(lines[lines.size() - 2]["downloaded_bytes"], 16);
  EXPECT_EQ(pelmo_testing::read_file(dir / "b"), "bravo bravo");

  // A well-formed digest that does not belong to "alpha". The path changes too, so the file left
  // by the first run plays no part.
  items[0]["sha1"] = std::string(40, '0');
  items[0]["path"] = (dir / "c").string();
  pelmo_testing::write_file(home.root() / "bad.json", items.dump());
  auto mismatch = pelmo_dev_test::run("download --items " + (home.root() / "bad.json").string());
  EXPECT_EQ(mismatch.status, 1);
  EXPECT_EQ(json_lines(mismatch.out).back()["error"],
            "Checksum verification failed for " + fake.url("/a"));

  pelmo_testing::write_file(home.root() / "object.json", R"({"url": "x"})");
  EXPECT_EQ(
      pelmo_dev_test::run("download --items " + (home.root() / "object.json").string()).status, 1);
  EXPECT_EQ(pelmo_dev_test::run("download").status, 1);
}

// The list is read element by element: a fault is told with its place, and a
// fault of the text comes before a refused element ahead of it.
TEST(PelmoDevDownload, RefusesABadListWithItsPlace) {
  pelmo_testing::TempHome home;
  // The expected columns depend on these exact texts, so changing a character here moves them.
  // This item is 22 characters long: in "[" + item + "] x" it ends at column 23, the bracket is
  // 24, the space 25 and the stray x 26.
  const std::string item = R"({"url":"a","path":"p"})";
  // This one is 46 characters long. After the opening bracket it ends at column 47, the comma is
  // 48, the space 49, and "oops" starts at 50. It is valid JSON, refused only for having two
  // digests.
  const std::string two_digests = R"({"url":"a","path":"p","sha1":"x","sha256":"y"})";
  struct Case {
    std::string text;
    std::string message;  // after "items file <path>: " where it names the file
    bool names_file;
  } cases[] = {
      {R"({"url":"x"})", "invalid type: map, expected a sequence at line 1 column 0", true},
      {"[" + item + "," + two_digests + "]", "item 1 has more than one digest", false},
      {"[" + item + R"(,{"path":"q"}])", "missing field `url` at line 1 column 36 in `[1]`", true},
      {"[" + two_digests + ", oops]", "expected value at line 1 column 50 in `[1]`", true},
      {"[" + two_digests + R"(,{"url":"b","path":"q","size":-1}])",
       "invalid value: integer `-1`, expected u64 at line 1 column 79 in `[1].size`", true},
      {"[" + item + "] x", "trailing characters at line 1 column 26", true},
  };
  const fs::path file = home.root() / "items.json";
  for (const auto& c : cases) {
    pelmo_testing::write_file(file, c.text);
    auto result = pelmo_testing::run_command(std::string(pelmo_dev_binary()) +
                                             " download --items " + file.string() + " 2>&1");
    EXPECT_EQ(result.status, 1) << c.text;
    // The leading newline in the comparison below makes the message a line of its own, and
    // ends_with makes it the last one.
    const std::string expected =
        c.names_file ? "items file " + file.string() + ": " + c.message : c.message;
    // The log's lines come before it.
    EXPECT_TRUE(result.out.ends_with("\n" + expected + "\n")) << result.out;
  }
}
