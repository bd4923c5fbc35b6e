// The file form of instance.toml, byte for byte, against committed files.

#include <gtest/gtest.h>

#include "every_member.hpp"
#include "instance/config.hpp"
#include "testing/fixtures.hpp"

using namespace instance;
using config::Server;

namespace {

// Half-filled on purpose: an empty list, and a server without a port. Neither state occurs in the
// minimal or the full record.
InstanceConfig few_members() {
  InstanceConfig c;
  c.name = "Survival";
  c.runtime.minecraft = "1.21.1";
  c.group = std::vector<std::string>{};
  c.launch_config.server = Server{"localhost", std::nullopt};
  return c;
}

}  // namespace

TEST(InstanceFileForm, MatchesTheGoldenFiles) {
  // The minimal record is filled by position, so it has to follow any change in the member order
  // of `InstanceConfig`.
  const std::vector<std::pair<const char*, InstanceConfig>> cases = {
      {"minimal", InstanceConfig{"Survival", {}, {"1.21.1", {}, {}}, {}, {}, false, 0}},
      {"few", few_members()},
      {"full", test::every_member()},
  };
  for (const auto& [name, record] : cases) {
    SCOPED_TRACE(name);
    auto text = format_config(record);
    ASSERT_TRUE(text) << text.error();
    // Comparing the bytes catches changes in layout or quoting that the round trip below would
    // accept.
    EXPECT_EQ(*text, pelmo_testing::golden_file(
                         std::string("libs/instance/tests/golden/") + name + ".toml", *text));
    auto back = parse_config(*text);
    ASSERT_TRUE(back) << back.error();
    EXPECT_EQ(*back, record);
  }
}
