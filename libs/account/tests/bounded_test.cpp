// Background jobs with a cap: a job that throws fails its own item only.

#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <stdexcept>

#include "../src/bounded.hpp"
#include "testing/log_capture.hpp"

namespace {

TEST(RunBounded, AJobThatThrowsFailsItsOwnItemOnly) {
  pelmo_testing::LogCapture log;
  // One job at a time and up to four at once have to give the same results.
  for (std::size_t limit : {1u, 4u}) {
    // Without this the second round would also count the first round's line, and the count of 1
    // below would fail.
    log.clear();
    std::mutex mutex;
    std::vector<int> done(10, 0);
    std::map<std::size_t, std::string> failures;
    account::detail::run_bounded(
        done.size(), limit,
        [&](std::size_t i) {
          if (i == 3) throw std::runtime_error("bad record");
          if (i == 7) throw 7;  // not even an exception class
          // With a limit above one, jobs may overlap, and both callbacks write to shared
          // containers.
          std::lock_guard lock(mutex);
          ++done[i];
        },
        [&](std::size_t i, const std::string& text) {
          std::lock_guard lock(mutex);
          failures.emplace(i, text);
        });
    // Items 3 and 7 stay at 0; a 1 elsewhere shows that the job ran exactly once.
    EXPECT_EQ(done, (std::vector<int>{1, 1, 1, 0, 1, 1, 1, 0, 1, 1})) << limit;
    EXPECT_EQ(failures,
              (std::map<std::size_t, std::string>{{3, "bad record"}, {7, "unknown failure"}}))
        << limit;
    EXPECT_EQ(log.count("account", "a background job failed: bad record"), 1u) << limit;
  }
}

}  // namespace
