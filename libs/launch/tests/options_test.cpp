/*
 * Checks how launch settings become Java options: the heap numbers, the merge of instance and
 * launcher settings, and the collector flags. The heap cases pass hand-made machine facts to the
 * calculation, so their expected numbers do not depend on the computer running them. The one test
 * that reads the real machine can only check lower bounds. Log text is read back through a
 * capture, which has to exist before the call it observes.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "launch/options.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"

namespace fs = std::filesystem;
using java_discovery::JavaArch;
using launch::options::Heap;
using launch::options::MachineFacts;

namespace {

constexpr std::uint64_t kGiB = 1ULL << 30;

launch::LaunchOptions automatic() {
  launch::LaunchOptions options;
  options.launch.auto_memory = true;
  return options;
}

TEST(HeapSizing, AutomaticTable) {
  struct Case {
    MachineFacts facts;
    Heap heap;
  };
  // The pairs fit one pattern: a size in GiB rounded to a tenth, times 1024 and cut to a whole
  // number, then 15 % of that, cut again. In the third row 1.9 * 1024 = 1945.6 gives 1945, and
  // 1945 * 0.15 = 291.75 gives 291.
  const Case cases[] = {
      {{16 * kGiB, 0, false, JavaArch::X64}, {5529, 829}},
      {{16 * kGiB, 120, true, JavaArch::X64}, {9318, 1397}},
      {{2 * kGiB, 0, false, JavaArch::X64}, {1945, 291}},  // 1.85 rounds up to 1.9
      {{16 * kGiB, 0, false, JavaArch::X86}, {1024, 153}},
      {{16 * kGiB, 0, false, JavaArch::Arm}, {1024, 153}},
      {{16 * kGiB, 0, false, JavaArch::Unknown}, {5529, 829}},  // unknown counts as 64-bit
      {{0, 0, false, JavaArch::X64}, {512, 76}},                // the floor
      {{16 * kGiB, 120, false, JavaArch::X64}, {5529, 829}},    // mods count only with a loader
  };
  for (const auto& c : cases) {
    EXPECT_EQ(launch::options::memory_allocation(automatic(), c.facts), c.heap)
        << c.facts.available_bytes << " bytes, " << c.facts.mod_files << " mods";
  }
}

TEST(HeapSizing, ManualUsesTheSettingAloneAndLogs) {
  pelmo_testing::LogCapture log;
  launch::LaunchOptions options;
  options.launch.auto_memory = false;
  options.launch.max_memory = 4096;
  EXPECT_EQ(launch::options::memory_allocation(options, {16 * kGiB}), (Heap{4096, 0}));
  // Zero is passed through as it is; the 512 floor of the automatic table does not apply to a
  // manual value.
  options.launch.max_memory = 0;
  EXPECT_EQ(launch::options::memory_allocation(options, {16 * kGiB}), (Heap{0, 0}));
  EXPECT_TRUE(log.contains("[launch::options][INFO] Manual memory allocation: -Xmx4096M"));

  // The result is dropped because only the log line matters here. The mod count is logged even
  // though the 32-bit limit of 1024 decides the size.
  launch::options::memory_allocation(automatic(), {16 * kGiB, 3, true, JavaArch::X86});
  EXPECT_TRUE(log.contains(
      "Auto memory allocation: -Xmx1024M -Xmn153M (available 16384 MiB, mod count 3, 32-bit "
      "Java)"));
}

TEST(HeapSizing, CountsOnlyRegularFilesOfTheModsFolder) {
  pelmo_testing::TempHome home;
  const fs::path mods = home.root() / "mods";
  pelmo_testing::write_file(mods / "a.jar", "a");
  pelmo_testing::write_file(mods / "b.jar.disabled", "b");
  pelmo_testing::write_file(mods / "sub" / "c.jar", "c");
  // The link points to a regular file, so a check that follows links would count it and give 3.
  // The expected 2 are a.jar and b.jar.disabled: the name's ending plays no part, and sub is not
  // entered.
  fs::create_symlink(mods / "a.jar", mods / "link.jar");
  EXPECT_EQ(launch::options::count_regular_files(mods), 2u);
  EXPECT_EQ(launch::options::count_regular_files(home.root() / "missing"), 0u);
  EXPECT_EQ(launch::options::count_regular_files(mods / "a.jar"), 0u);
}

TEST(HeapSizing, MachineFactsAreReadable) {
  EXPECT_GT(launch::options::available_memory_bytes(), 0u);
  EXPECT_GE(launch::options::physical_cores(), 1u);
}

TEST(EffectiveOptions, InstanceValuesWinKeyByKey) {
  config::LaunchConfig settings;
  settings.gc = config::GcType::G1;
  settings.server = config::Server{"settings.example", 25566};
  settings.width = 1000;
  settings.extra_jvm_args = "-Dfrom=settings";
  settings.launcher_name = "Pelmo_Launcher";
  instance::InstanceLaunchConfig own;
  own.gc = config::GcType::Z;
  own.width = 1280;
  own.fullscreen = false;
  own.launcher_name = "";  // an empty value set on the instance still wins
  account::OfflineAccount player{"Steve", {}, std::nullopt};

  auto options = launch::effective_options(own, settings, player);
  EXPECT_EQ(options.launch.gc, config::GcType::Z);
  EXPECT_EQ(options.launch.width, 1280u);
  EXPECT_EQ(options.launch.height, settings.height);
  EXPECT_EQ(options.launch.extra_jvm_args, "-Dfrom=settings");
  EXPECT_EQ(options.launch.launcher_name, "");
  ASSERT_TRUE(options.launch.server);  // no server on the instance: the settings' one
  EXPECT_EQ(options.launch.server->ip, "settings.example");
  EXPECT_EQ(options.user_properties, "{}");

  // The server is replaced as a whole: the missing port stays empty and is not filled with 25566
  // from the settings.
  own.server = config::Server{"own.example", std::nullopt};
  options = launch::effective_options(own, settings, player);
  EXPECT_EQ(options.launch.server, (config::Server{"own.example", std::nullopt}));
}

TEST(GcOptions, EachCollector) {
  using launch::options::gc_options;
  EXPECT_EQ(gc_options(config::GcType::Z, 4), std::vector<std::string>{"-XX:+UseZGC"});
  EXPECT_EQ(gc_options(config::GcType::Serial, 4), std::vector<std::string>{"-XX:+UseSerialGC"});
  // The second argument shows up only in this collector's thread count; the Z and Serial lists
  // above have no such flag.
  EXPECT_EQ(gc_options(config::GcType::Parallel, 6),
            (std::vector<std::string>{"-XX:+UseParallelGC", "-XX:ParallelGCThreads=6"}));
  EXPECT_EQ(gc_options(config::GcType::G1, 4).size(), 6u);
  EXPECT_EQ(gc_options(config::GcType::G1, 4).back(), "-XX:G1HeapRegionSize=16M");
}

}  // namespace
