/*
 * Checks the marker files that let a launch skip finished steps: which contents count as fresh at
 * a given time, and that a marker just written passes the same test.
 */
#include <gtest/gtest.h>

#include "launch/complete.hpp"
#include "testing/fixtures.hpp"

namespace fs = std::filesystem;

namespace {

TEST(Markers, Freshness) {
  pelmo_testing::TempHome home;
  const fs::path marker = home.root() / ".pelmo-assets-ok";
  // A fixed time makes the limits exact: 864000 seconds back, 1699136000, is still fresh and one
  // second earlier is not. A time ahead of now is never fresh.
  const std::uint64_t now = 1'700'000'000;
  const std::pair<std::string, bool> cases[] = {
      {std::to_string(now - 60), true},
      {std::to_string(now - 60) + "\n", false},
      {"+" + std::to_string(now - 60), true},
      {std::to_string(now - 864000), true},
      {std::to_string(now - 864001), false},
      {std::to_string(now + 1), false},
      {std::to_string(now), true},
      {"", false},
      {"+", false},
      {"-", false},
      {"-5", false},
      {" 1699999990", false},
      {"18446744073709551616", false},  // past 64 bits
      {"12a", false},
  };
  // The whole text must be a number; a leading plus is accepted, but a space or newline is not.
  for (const auto& [text, fresh] : cases) {
    pelmo_testing::write_file(marker, text);
    EXPECT_EQ(launch::complete::marker_is_fresh(marker, now), fresh) << "'" << text << "'";
  }
  EXPECT_FALSE(launch::complete::marker_is_fresh(home.root() / "missing", now));
  EXPECT_FALSE(launch::complete::marker_is_fresh(home.root(), now));  // a directory
}

TEST(Markers, WrittenMarkerIsFreshAndAFailedWriteIsIgnored) {
  pelmo_testing::TempHome home;
  const fs::path marker = home.root() / ".pelmo-libraries-ok";
  launch::complete::write_marker(marker);
  const std::string text = pelmo_testing::read_file(marker);
  EXPECT_EQ(text.find_first_not_of("0123456789"), std::string::npos);
  EXPECT_TRUE(launch::complete::marker_is_fresh(marker));
  // Passes simply by returning, as the parent directories do not exist.
  launch::complete::write_marker(home.root() / "no" / "such" / "dir" / "marker");
}

}  // namespace
