/*
 * Checks the statistics list from its JSON text up to launches recorded by several threads and
 * processes at once. The first tests pin the exact written form, the layouts the reader accepts or
 * refuses, and which error kind a failure has. The later ones record launches in a temporary
 * folder and read the file back, covering broken lists, a root that is no folder, and a writer
 * held up by a lock. Tests that record with the current time compare ids, or bracket the stamp
 * between two clock readings, because its value is not known beforehand.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <set>

#include <chrono>
#include <filesystem>
#include <thread>
#include <vector>

#include "shared/fd.hpp"
#include "statistics/statistics.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;
using pelmo_testing::read_file;
using pelmo_testing::write_file;
using statistics::AccountRef;
using statistics::StatisticsEntry;
using Kind = AccountRef::Kind;

namespace {

// Both are already lower-case and hyphenated, so entries built from them equal what the reader
// returns after normalizing.
const std::string kUuidA = "0b6b1e0a-5f3c-4a5e-9d2e-1c2b3a4d5e6f";
const std::string kUuidB = "7f000001-0000-4000-8000-00000000beef";

// Whole seconds, the unit of the stored time, so readings taken before and after a launch can be
// compared with its stamp directly.
std::uint64_t now_secs() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

TEST(StatisticsFile, WrittenExactlyInTheFileForm) {
  // One entry for each account kind. The ids need escaping or hold non-ASCII bytes, and the times
  // are the two ends of the 64-bit range as well as an ordinary one.
  const std::vector<StatisticsEntry> entries = {
      {{Kind::Microsoft, kUuidA}, "survival", 1700000000},
      {{Kind::Offline, kUuidB}, "mods \"1\"", 0},
      {{Kind::Yggdrasil, kUuidA}, "caf\xC3\xA9", 18446744073709551615u},
  };
  const std::string expected =
      "[\n"
      "  {\n"
      "    \"profile\": {\n"
      "      \"Microsoft\": \"0b6b1e0a-5f3c-4a5e-9d2e-1c2b3a4d5e6f\"\n"
      "    },\n"
      "    \"instance_id\": \"survival\",\n"
      "    \"launch_at_unix_secs\": 1700000000\n"
      "  },\n"
      "  {\n"
      "    \"profile\": {\n"
      "      \"Offline\": \"7f000001-0000-4000-8000-00000000beef\"\n"
      "    },\n"
      "    \"instance_id\": \"mods \\\"1\\\"\",\n"
      "    \"launch_at_unix_secs\": 0\n"
      "  },\n"
      "  {\n"
      "    \"profile\": {\n"
      "      \"Yggdrasil\": \"0b6b1e0a-5f3c-4a5e-9d2e-1c2b3a4d5e6f\"\n"
      "    },\n"
      "    \"instance_id\": \"caf\xC3\xA9\",\n"
      "    \"launch_at_unix_secs\": 18446744073709551615\n"
      "  }\n"
      "]";
  // The expected text has no final line feed, and the non-ASCII bytes stand in it unescaped.
  EXPECT_EQ(statistics::format_entries(entries), expected);
  EXPECT_EQ(statistics::format_entries({}), "[]");
  EXPECT_EQ(statistics::parse_entries(expected), entries);

  pelmo_testing::TempHome home;
  // The file must hold the same bytes as format_entries returns, with nothing added on the way to
  // the disk.
  ASSERT_TRUE(statistics::write_entries(home.root(), entries));
  EXPECT_EQ(read_file(home.root() / "statistics.json"), expected);
  // Not UTF-8: the writer refuses instead of writing a file nobody can read.
  auto bad = statistics::format_entries({{{Kind::Offline, kUuidB}, "\xFF", 1}});
  // The byte FF occurs nowhere in valid UTF-8, so formatting has to fail. The kind is Json, not
  // Io, because no file is involved yet.
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind(), statistics::Error::Kind::Json);
}

TEST(StatisticsFile, ReaderAcceptsOtherLayouts) {
  const StatisticsEntry one{{Kind::Offline, kUuidB}, "a", 5};
  // Accepted besides the written form: spare whitespace, members in another order, an unknown
  // member (even one with a name repeated inside it), an entry as an array in field order, and
  // UUIDs in upper case, in braces or without hyphens. All but the empty list must give the same
  // entry.
  const std::pair<std::string, std::vector<StatisticsEntry>> cases[] = {
      {" [ ] \n", {}},
      {R"([{"launch_at_unix_secs":5,"note":{"x":1,"x":2},"instance_id":"a",)"
       R"("profile":{"Offline":"7F000001-0000-4000-8000-00000000BEEF"}}])",
       {one}},
      {R"([[{"Offline":"7f00000100004000800000000000beef"},"a",5]])", {one}},
      {R"([{"profile":{"Offline":"{7f000001-0000-4000-8000-00000000beef}"},"instance_id":"a",)"
       R"("launch_at_unix_secs":5}])",
       {one}},
  };
  for (const auto& [text, expected] : cases) {
    auto parsed = statistics::parse_entries(text);
    ASSERT_TRUE(parsed) << text << ": " << parsed.error().message();
    EXPECT_EQ(*parsed, expected) << text;
  }
}

TEST(StatisticsFile, ReaderRejectsBrokenLists) {
  // Valid pieces from which most cases are built, so that each of those breaks a single rule.
  const std::string profile = R"("profile":{"Offline":"7f000001-0000-4000-8000-00000000beef"})";
  const std::string rest = R"("instance_id":"a","launch_at_unix_secs":5)";
  // Among the times, 18446744073709551616 is one more than the largest 64-bit value, and -5 and
  // 1.5 are not unsigned integers. Arrays with two or four elements show that the array form needs
  // exactly three. The last cases are wrong around the entry: text after the list, an object
  // instead of a list, a number as an entry, and empty text.
  const std::string cases[] = {
      R"([{"profile":"Offline",)" + rest + "}]",
      "[{" + profile + R"(,"instance_id":"a","launch_at_unix_secs":-5}])",
      "[{" + profile + R"(,"instance_id":"a","launch_at_unix_secs":1.5}])",
      "[{" + profile + R"(,"instance_id":"a","launch_at_unix_secs":18446744073709551616}])",
      "[{" + profile + R"(,"instance_id":7,"launch_at_unix_secs":5}])",
      "[{" + profile + "," + rest + R"(,"instance_id":"b"}])",  // a member twice
      "[{" + rest + "}]",                                       // a member missing
      R"([{"profile":{"Offline":"7f000001-0000-4000-8000-00000000beef","Offline":"7f000001-0000-4000-8000-00000000beef"},)" +
          rest + "}]",
      R"([{"profile":{"Mojang":"7f000001-0000-4000-8000-00000000beef"},)" + rest + "}]",
      R"([{"profile":{"Offline":"not-a-uuid"},)" + rest + "}]",
      R"([{"profile":{},)" + rest + "}]",
      R"([[{"Offline":"7f000001-0000-4000-8000-00000000beef"},"a"]])",
      R"([[{"Offline":"7f000001-0000-4000-8000-00000000beef"},"a",5,6]])",
      "[{" + profile + "," + rest + "}] x",
      "{" + profile + "," + rest + "}",
      "[5]",
      "",
  };
  for (const auto& text : cases) {
    auto parsed = statistics::parse_entries(text);
    ASSERT_FALSE(parsed) << text;
    // Every refusal is of kind Json, since the text was at hand and only its content is wrong.
    EXPECT_EQ(parsed.error().kind(), statistics::Error::Kind::Json) << text;
  }
}

TEST(StatisticsFile, ReadEntriesReportsFileFailuresAsIo) {
  pelmo_testing::TempHome home;
  auto missing = statistics::read_entries(home.root());
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind(), statistics::Error::Kind::Io);
  // The message is the text for the kind, then a colon and the system's own text for the cause.
  EXPECT_EQ(missing.error().message(),
            "Cannot read or write statistics.json: No such file or directory");

  // C3 opens a two-byte UTF-8 sequence, but 28 cannot continue one. The failure arises while the
  // text is read, before any parsing, hence Io below.
  write_file(home.root() / "statistics.json", "[\"\xC3\x28\"]");
  auto not_utf8 = statistics::read_entries(home.root());
  ASSERT_FALSE(not_utf8);
  EXPECT_EQ(not_utf8.error().kind(), statistics::Error::Kind::Io);

  // An empty list is a success with no entries, unlike the missing file above.
  write_file(home.root() / "statistics.json", "[]");
  EXPECT_EQ(statistics::read_entries(home.root()), std::vector<StatisticsEntry>{});
}

TEST(RecordLaunch, StartsAndExtendsTheList) {
  pelmo_testing::TempHome home;
  // The folder must exist before the first launch is recorded; only the file may be missing.
  const fs::path root = home.root() / "launcher";
  fs::create_directories(root);
  // Taken before the first launch, and its counterpart after the second, so the second stamp must
  // lie between them.
  const auto before = now_secs();
  ASSERT_TRUE(statistics::record_launch(root, {Kind::Yggdrasil, kUuidA}, "first"));
  auto first = statistics::read_entries(root);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->size(), 1u);
  // Replaces the file by hand with a compact list holding an unknown member, to see what recording
  // does to an entry it did not write.
  write_file(root / "statistics.json",
             R"([{"profile":{"Offline":")" + kUuidB +
                 R"("},"instance_id":"old","launch_at_unix_secs":7,"note":"kept?"}])");
  ASSERT_TRUE(statistics::record_launch(root, {Kind::Microsoft, kUuidA}, "second"));
  const auto after = now_secs();

  auto entries = statistics::read_entries(root);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 2u);
  // The older entry stays first and keeps its values; the new one goes to the end.
  EXPECT_EQ((*entries)[0], (StatisticsEntry{{Kind::Offline, kUuidB}, "old", 7}));
  EXPECT_EQ((*entries)[1].profile, (AccountRef{Kind::Microsoft, kUuidA}));
  EXPECT_EQ((*entries)[1].instance_id, "second");
  EXPECT_GE((*entries)[1].launch_at_unix_secs, before);
  EXPECT_LE((*entries)[1].launch_at_unix_secs, after);
  // The unknown member is ignored when reading and so is gone once the list is written again.
  EXPECT_EQ(read_file(root / "statistics.json").find("note"), std::string::npos);
  // No temporary file is left behind; the lock file stays, for the next change.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(root)) names.push_back(entry.path().filename());
  // A directory iterator gives names in no particular order.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"statistics.json", "statistics.json.lock"}));
}

TEST(RecordLaunch, MovesAnUnreadableListAsideInsteadOfLosingIt) {
  pelmo_testing::TempHome home;
  // Valid JSON, but the profile is a string where an object is needed, so it fails as a list.
  const std::string broken = R"([{"profile":"Offline","instance_id":"a","launch_at_unix_secs":1}])";
  write_file(home.root() / "statistics.json", broken);
  // A broken list does not make the call fail: it is moved away and the launch is recorded in a
  // new one.
  ASSERT_TRUE(statistics::record_launch(home.root(), {Kind::Offline, kUuidB}, "new"));
  auto entries = statistics::read_entries(home.root());
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ((*entries)[0].instance_id, "new");

  std::vector<fs::path> aside;
  for (const auto& e : fs::directory_iterator(home.root())) {
    if (e.path().filename().string().starts_with("statistics.json.broken-")) aside.push_back(e);
  }
  ASSERT_EQ(aside.size(), 1u);
  // The moved file must hold the original bytes, so that its entries can still be recovered by
  // hand.
  EXPECT_EQ(read_file(aside[0]), broken);

  // A second broken list in the same second gets its own name.
  write_file(home.root() / "statistics.json", "garbage");
  // This time the file is not JSON at all. The first broken list must survive this second move.
  ASSERT_TRUE(statistics::record_launch(home.root(), {Kind::Offline, kUuidB}, "newer"));
  int count = 0;
  for (const auto& e : fs::directory_iterator(home.root())) {
    // The bool adds 1 for each matching name.
    count += e.path().filename().string().starts_with("statistics.json.broken-");
  }
  // Two files are expected whether or not the clock moved on to the next second between the two
  // moves.
  EXPECT_EQ(count, 2);
}

TEST(RecordLaunch, FailsWithoutTouchingAnythingWhenTheFolderIsMissing) {
  pelmo_testing::TempHome home;
  // The root is a regular file, so nothing can be opened or created beneath it.
  write_file(home.root() / "launcher", "a file where the launcher root should be");
  auto result = statistics::record_launch(home.root() / "launcher", {Kind::Offline, kUuidB}, "x");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), statistics::Error::Kind::Io);
  // The file in the way must be left as it was.
  EXPECT_EQ(read_file(home.root() / "launcher"), "a file where the launcher root should be");
}

TEST(RecordLaunch, ConcurrentAppendsAreAllKept) {
  pelmo_testing::TempHome home;
  // A jthread joins when it is destroyed, so leaving the test early through a failed assertion
  // still waits for the threads.
  std::vector<std::jthread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < 25; ++i) {
        // The id names the thread and its round, such as "2-17". A failed assertion here ends only
        // this thread's function; the count at the end shows the loss.
        ASSERT_TRUE(statistics::record_launch(home.root(), {Kind::Offline, kUuidB},
                                              std::to_string(t) + "-" + std::to_string(i)));
      }
    });
  }
  // Destroying the threads joins them, so the file is read only after the last append.
  threads.clear();
  auto entries = statistics::read_entries(home.root());
  ASSERT_TRUE(entries);
  // 4 threads with 25 launches each. An append that worked from an outdated list would leave
  // fewer.
  EXPECT_EQ(entries->size(), 100u);
}

// The window and the tool, or two tools, launching at once: every process
// records all its launches, none is lost to another's write.
TEST(RecordLaunch, LaunchesOfSeveralProcessesAtOnceAreAllKept) {
  pelmo_testing::TempHome home;
  constexpr int kProcesses = 6;
  constexpr int kEach = 15;
  // The pipe is a starting gate: nothing is ever written to it, and the children wait for its end
  // of file.
  int go[2];
  ASSERT_EQ(::pipe(go), 0);
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    // Forked before any child may start, so that the processes compete for the file instead of
    // running one after another.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(go[1]);
      char byte;
      // read returns 0 only when no process holds the write end any more. That is why each child
      // first closes its own copy; with it open, the child would wait for itself.
      if (::read(go[0], &byte, 1) != 0) ::_exit(3);  // all start when the pipe closes
      for (int i = 0; i < kEach; ++i) {
        // The children report through their exit status, as a failed assertion in a child would
        // not reach the parent's test result. They leave by _exit so that they do not run the exit
        // handlers inherited from the test program.
        if (!statistics::record_launch(home.root(), {Kind::Offline, kUuidB},
                                       std::to_string(p) + "-" + std::to_string(i)))
          ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(child);
  }
  ::close(go[0]);
  ::close(go[1]);
  // Each child is collected by its pid, and the file is read only after all have ended. Being
  // killed by a signal counts as a failure as well as a status other than 0.
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  auto entries = statistics::read_entries(home.root());
  ASSERT_TRUE(entries);
  // The ids differ for each process and round, so the set tells lost entries from doubled ones.
  // Both sizes must be 6 times 15, which is 90: a lost entry lowers both, while a doubled one
  // raises only the list's.
  std::set<std::string> recorded;
  for (const auto& entry : *entries) recorded.insert(entry.instance_id);
  EXPECT_EQ(entries->size(), static_cast<std::size_t>(kProcesses * kEach));
  EXPECT_EQ(recorded.size(), static_cast<std::size_t>(kProcesses * kEach));
}

// An ending process waits for the record being written, but no longer than
// its bound: with the file held by another writer the wait gives up and says
// so, and the record still lands once the writer lets go.
TEST(RecordLaunch, TheWaitAtTheEndIsBoundedAndTheRecordStillLands) {
  pelmo_testing::TempHome home;
  // The name must match the lock file the store uses, or nothing would be held up.
  const fs::path lock_file = home.root() / "statistics.json.lock";
  const shared::UniqueFd held{::open(lock_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)};
  ASSERT_TRUE(held);
  // A flock lock belongs to the open file description, not to the process, so it also blocks a
  // writer thread in this same process that opens the file for itself.
  ASSERT_EQ(::flock(held.get(), LOCK_EX), 0);  // another writer, in the middle of its change

  // Returns at once although the lock is held: only the writer thread waits for it.
  statistics::record_launch_later(home.root(), {Kind::Offline, kUuidB}, "quick-quit");
  const auto before = std::chrono::steady_clock::now();
  // The record cannot be finished while the lock is held, so the full bound passes and the result
  // is false.
  EXPECT_FALSE(statistics::wait_for_recorded_launches(std::chrono::milliseconds(300)));
  const auto waited = std::chrono::steady_clock::now() - before;
  EXPECT_GE(waited, std::chrono::milliseconds(300));
  EXPECT_LT(waited, std::chrono::seconds(30));  // it did give up
  // The blocked writer must not have put a list in place before it got the lock.
  EXPECT_FALSE(fs::exists(home.root() / "statistics.json"));

  ASSERT_EQ(::flock(held.get(), LOCK_UN), 0);
  // Giving up did not drop the record: the thread still has it and goes on once the lock is free.
  // The two minutes are only a ceiling, as the wait ends as soon as the record is written.
  EXPECT_TRUE(statistics::wait_for_recorded_launches(std::chrono::minutes(2)));
  auto entries = statistics::read_entries(home.root());
  ASSERT_TRUE(entries);
  // Exactly one entry: the wait that gave up caused neither a loss nor a second write.
  ASSERT_EQ(entries->size(), 1u);
  EXPECT_EQ((*entries)[0].instance_id, "quick-quit");
}

TEST(Uuid, TextFormsTable) {
  // The refused texts are, in order, a letter beyond f, a plus sign where the first hyphen
  // belongs, one character too few (35), and empty text. The 32-digit case shows where the hyphens
  // are put in.
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"7F000001-0000-4000-8000-00000000BEEF", "7f000001-0000-4000-8000-00000000beef"},
      {"7f0000010000400080000000000beef0", "7f000001-0000-4000-8000-0000000beef0"},
      {"urn:uuid:7f000001-0000-4000-8000-00000000beef", "7f000001-0000-4000-8000-00000000beef"},
      {"{7f000001-0000-4000-8000-00000000beef}", "7f000001-0000-4000-8000-00000000beef"},
      {"7f000001-0000-4000-8000-00000000beeg", std::nullopt},
      {"7f000001+0000-4000-8000-00000000beef", std::nullopt},
      {"7f000001-0000-4000-8000-00000000bee", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(statistics::normalize_uuid(text), expected) << text;
  }
}

}  // namespace
