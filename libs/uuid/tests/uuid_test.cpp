/*
 * Checks the UUID reader, writer and generator through the public class. Accepted spellings are
 * compared after writing them out again, refused ones need only carry some description, and random
 * values are tested for their fixed bits and a round trip.
 */
#include "uuid/uuid.hpp"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Its sixteen bytes all differ, so a swapped or misplaced byte would show. The version digit is 6,
// so reading is not limited to version 4.
constexpr const char* kLower = "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0";

TEST(Uuid, ReadsEveryStandardFormAndWritesLowerHyphenated) {
  for (const char* form : {
           "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0",
           "0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0",
           "0f1e2d3c4b5a69788796a5b4c3d2e1f0",
           "0F1E2D3C4B5A69788796A5B4C3D2E1F0",
           "{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0}",
           "urn:uuid:0F1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0",
       }) {
    auto parsed = uuid::Uuid::parse(form);
    ASSERT_TRUE(parsed) << form << ": " << parsed.error();
    EXPECT_EQ(parsed->to_string(), kLower) << form;
  }
}

// The cases reach different checks: "uuid:" is no known prefix and fails as 41 characters, blanks
// fail as separators, and the final 'g' passes the grouping and fails as a digit.
TEST(Uuid, RefusesOtherTextWithADescription) {
  for (const char* bad : {
           "",
           "0f1e2d3c4b5a69788796a5b4c3d2e1f",       // 31 digits
           "0f1e2d3c4b5a69788796a5b4c3d2e1f0a",     // 33 digits
           "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f",   // 35 characters
           "0f1e2d3c4-b5a-6978-8796-a5b4c3d2e1f0",  // hyphen in the wrong place
           "0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1fg",
           "0f1e2d3c 4b5a 6978 8796 a5b4c3d2e1f0",
           "{0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0",
           "{0f1e2d3c4b5a69788796a5b4c3d2e1f0}",  // braces only around the hyphenated form
           "urn:uuid:0f1e2d3c4b5a69788796a5b4c3d2e1f0",
           "uuid:0f1e2d3c-4b5a-6978-8796-a5b4c3d2e1f0",
       }) {
    auto parsed = uuid::Uuid::parse(bad);
    ASSERT_FALSE(parsed) << bad;
    // Only the presence of a message is fixed, so its wording can change freely.
    EXPECT_FALSE(parsed.error().empty());
  }
}

TEST(Uuid, RandomVersion4IsFreshAndWellFormed) {
  // The 4 and the [89ab] are the digits that hold the version and variant bits.
  const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
  auto a = uuid::Uuid::random_v4();
  auto b = uuid::Uuid::random_v4();
  // Two draws agree by chance only once in 2^122, so equality means the bytes are not random.
  EXPECT_NE(a, b);
  EXPECT_EQ(a.version(), 4);
  EXPECT_TRUE(std::regex_match(a.to_string(), form)) << a.to_string();
  EXPECT_EQ(uuid::Uuid::parse(a.to_string()), a);
  EXPECT_EQ(a.to_simple_string().size(), 32u);
}

}  // namespace
