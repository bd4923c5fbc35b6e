// The create-instance use case: the "name N" rule over the listed instances.

#include "usecases/create_instance/create_instance.hpp"

#include <gtest/gtest.h>

#include <barrier>
#include <set>
#include <thread>

#include "testing/fixtures.hpp"

namespace {

std::vector<instance::Instance> listed(std::initializer_list<const char*> ids) {
  std::vector<instance::Instance> out;
  for (const char* id : ids) {
    instance::Instance item;
    item.id = id;
    out.push_back(item);
  }
  return out;
}

TEST(CreateInstance, FreeIdTakesTheFirstUnusedCounter) {
  using usecases::create_instance::free_id;
  const std::tuple<std::vector<instance::Instance>, std::string, std::string> cases[] = {
      {listed({}), "Pack", "Pack"},
      {listed({"Pack"}), "Pack", "Pack 1"},
      {listed({"Pack", "Pack 1", "Pack 3"}), "Pack", "Pack 2"},
      {listed({"Pack 1"}), "Pack", "Pack"},  // a gap at the name itself is free
      {listed({"pack"}), "Pack", "Pack"},    // ids compare exactly
  };
  for (const auto& [instances, name, id] : cases) EXPECT_EQ(free_id(instances, name), id) << id;
}

TEST(CreateInstance, TwoInstancesOfOneNameGetTwoDirectories) {
  pelmo_testing::TempHome home;
  const auto root = home.root() / "instances";
  instance::InstanceConfig config;
  config.name = "Pack";
  config.runtime.minecraft = "1.20.1";
  auto first = usecases::create_instance::create_instance(root, config);
  auto second = usecases::create_instance::create_instance(root, config);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->id, "Pack");
  EXPECT_EQ(second->id, "Pack 1");
  EXPECT_EQ(second->dir, root / "Pack 1");
  auto loaded = instance::load_instance(root, "Pack 1");
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->config.name, "Pack");

  // A root that cannot be listed is the instance library's own error.
  pelmo_testing::write_file(home.root() / "file", "");
  auto refused = usecases::create_instance::create_instance(home.root() / "file", config);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error().kind(), instance::Error::Kind::Io);
}

// Two windows, or a window and the developer tool, creating one name at
// once: each list finds the name free, and the one whose rename comes second
// takes the next free id instead of writing over the first one's record.
TEST(CreateInstance, CreationsOfOneNameAtOnceEachKeepTheirOwnInstance) {
  pelmo_testing::TempHome home;
  constexpr int kCreators = 6;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const auto root = home.root() / ("instances-" + std::to_string(round));
    std::filesystem::create_directories(root);
    std::barrier start(kCreators);
    std::vector<std::expected<usecases::create_instance::Created, instance::Error>> made(
        kCreators, std::unexpected(instance::Error::io("not run")));
    {
      std::vector<std::jthread> creators;
      for (int i = 0; i < kCreators; ++i) {
        creators.emplace_back([&, i] {
          instance::InstanceConfig config;
          config.name = "Pack";
          config.runtime.minecraft = "1.20." + std::to_string(i);  // whose record it is
          start.arrive_and_wait();
          made[i] = usecases::create_instance::create_instance(root, config);
        });
      }
    }
    std::set<std::string> ids;
    for (int i = 0; i < kCreators; ++i) {
      ASSERT_TRUE(made[i]) << made[i].error().message();
      ids.insert(made[i]->id);
      auto loaded = instance::load_instance(root, made[i]->id);
      ASSERT_TRUE(loaded) << made[i]->id;
      EXPECT_EQ(loaded->config.runtime.minecraft, "1.20." + std::to_string(i)) << made[i]->id;
    }
    EXPECT_EQ(ids.size(), static_cast<std::size_t>(kCreators));
    EXPECT_TRUE(ids.contains("Pack"));
    auto listed = instance::list_instances(root, instance::InstanceSort::Name);
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->size(), static_cast<std::size_t>(kCreators));
  }
}

}  // namespace
