/*
 * Checks how an error type built from an enum puts its message together from a text and a cause.
 * `ByKind` gets its text from `message_of`, so the tests pass it a kind and a cause; `Given` has
 * no such function and takes the message itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "shared/kinded_error.hpp"

namespace {

enum class Kind { Wrapped, Fixed, Prefix, Silent };

// An empty KindText leaves the message to the cause alone. A text with no join named puts ": "
// before a cause that is not empty; Append adds the cause directly, so "i/o error: " brings its
// own separator; Omit keeps it out.
shared::KindText message_of(Kind kind) {
  using enum shared::CauseJoin;
  switch (kind) {
    case Kind::Wrapped:
      return {};
    case Kind::Fixed:
      return {"Could not find home"};
    case Kind::Prefix:
      return {"i/o error: ", Append};
    case Kind::Silent:
      return {"the update signature did not verify", Omit};
  }
  return {};
}

using ByKind = shared::KindedError<Kind, message_of>;
using Given = shared::KindedError<Kind>;

TEST(KindedError, EachKindsTextTakesTheCauseAsItsJoinSays) {
  struct Case {
    Kind kind;
    std::string cause;
    std::string message;
  };
  const Case cases[] = {
      {Kind::Wrapped, "No such file or directory", "No such file or directory"},
      {Kind::Wrapped, "", ""},
      {Kind::Fixed, "", "Could not find home"},
      {Kind::Fixed, "HOME is unset", "Could not find home: HOME is unset"},
      {Kind::Prefix, "disk full", "i/o error: disk full"},
      {Kind::Prefix, "", "i/o error: "},
      {Kind::Silent, "bad signature bytes", "the update signature did not verify"},
  };
  for (const auto& c : cases) {
    const ByKind error(c.kind, c.cause);
    EXPECT_EQ(error.kind(), c.kind);
    EXPECT_EQ(error.cause(), c.cause);
    EXPECT_EQ(error.message(), c.message) << c.cause;
    EXPECT_EQ(error.text(), c.message) << c.cause;
  }
  EXPECT_EQ(ByKind(Kind::Fixed), ByKind(Kind::Fixed, ""));
  // Both messages read the same here, so equality has to look at the cause as well.
  EXPECT_NE(ByKind(Kind::Silent, "a"), ByKind(Kind::Silent, "b"));
}

TEST(KindedError, AGivenMessageTakesTheCauseAfterAColonWhenThereIsOne) {
  const Given alone(Kind::Fixed, "xdg-open could not be started");
  EXPECT_EQ(alone.text(), "xdg-open could not be started");
  const Given caused(Kind::Fixed, "xdg-open could not be started", "No such file or directory");
  EXPECT_EQ(caused.text(), "xdg-open could not be started: No such file or directory");
  EXPECT_EQ(caused.message(), caused.text());
  EXPECT_EQ(caused.cause(), "No such file or directory");
  EXPECT_NE(alone, caused);
  EXPECT_NE(Given(Kind::Fixed, "a"), Given(Kind::Silent, "a"));
}

}  // namespace
