#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "java_discovery/resolve.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"

namespace fs = std::filesystem;
namespace jd = java_discovery;
namespace rs = java_discovery::resolve;

namespace {

const rs::Platform kLinuxX64{"linux", "x64"};

jd::JavaInstallation installation(std::string path, std::uint32_t major, bool probed = true,
                                  bool managed = false) {
  jd::JavaInstallation i;
  i.path = path;
  i.version = std::to_string(major);
  i.major_version = major;
  i.probed = probed;
  i.is_managed = managed;
  i.arch = jd::JavaArch::Arm64;
  return i;
}

// A scan that must not run.
std::vector<jd::JavaInstallation> no_scan() {
  ADD_FAILURE() << "the machine was scanned";
  return {};
}

TEST(Resolve, InstanceJavaWinsOverEverything) {
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs("debug");
  const fs::path runtime = home.root() / "runtime";
  pelmo_testing::write_file(runtime / "linux_amd64" / "jre-legacy" / "bin" / "java", "");
  jd::JavaRequest request;
  request.java_path = "/does/not/exist/java";
  request.prefer_mojang_java = true;
  auto resolved = jd::resolve_java(request, {runtime, kLinuxX64, no_scan});
  ASSERT_TRUE(resolved);
  EXPECT_EQ(*resolved, (jd::ResolvedJava{"/does/not/exist/java", jd::JavaArch::Unknown}));
  EXPECT_TRUE(
      logs.contains("[java_discovery::resolve][INFO] Using instance-specific Java: "
                    "/does/not/exist/java\n"));
}

TEST(Resolve, VendorRuntimeWhenPreferredAndPresent) {
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs("debug");
  const fs::path runtime = home.root() / "runtime";
  const fs::path java = runtime / "linux_amd64" / "java-runtime-gamma" / "bin" / "java";
  pelmo_testing::write_file(java, "");
  jd::JavaRequest request{{}, "java-runtime-gamma", std::nullopt, 17, true};
  auto resolved = jd::resolve_java(request, {runtime, kLinuxX64, no_scan});
  ASSERT_TRUE(resolved);
  EXPECT_EQ(*resolved, (jd::ResolvedJava{java, jd::JavaArch::X64}));
  EXPECT_TRUE(logs.contains("[INFO] Using Mojang-provided Java: " + java.string() + "\n"));
}

TEST(Resolve, MissingVendorRuntimeFallsBackToTheScan) {
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs("debug");
  const fs::path runtime = home.root() / "runtime";
  // A directory where the executable should be is no regular file.
  fs::create_directories(runtime / "linux_amd64" / "java-runtime-gamma" / "bin" / "java");
  jd::JavaRequest request{{}, "java-runtime-gamma", std::nullopt, 17, true};
  auto scan = [] { return std::vector{installation("/opt/jdk17/bin/java", 17)}; };
  auto resolved = jd::resolve_java(request, {runtime, kLinuxX64, scan});
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->path, "/opt/jdk17/bin/java");
  EXPECT_EQ(resolved->arch, jd::JavaArch::Arm64);
  EXPECT_TRUE(logs.contains("[INFO] Mojang-provided Java not found at " +
                            (runtime / "linux_amd64/java-runtime-gamma/bin/java").string() +
                            ", falling back to system Java\n"));
  EXPECT_TRUE(logs.contains("[INFO] Using system Java: /opt/jdk17/bin/java\n"));
}

TEST(Resolve, PlatformWithoutVendorLayoutGoesStraightToTheScan) {
  pelmo_testing::LogCapture logs("debug");
  jd::JavaRequest request{{}, "java-runtime-gamma", std::nullopt, 21, true};
  auto scan = [] { return std::vector{installation("/opt/jdk21/bin/java", 21)}; };
  auto resolved = jd::resolve_java(request, {"/nowhere", {"linux", "aarch64"}, scan});
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->path, "/opt/jdk21/bin/java");
  EXPECT_FALSE(logs.contains("Mojang-provided"));
}

TEST(Resolve, ScanOutcomes) {
  jd::JavaRequest request{{}, "jre-legacy", std::nullopt, 8, false};
  auto none = jd::resolve_java(
      request, {"/r", kLinuxX64, [] { return std::vector{installation("/a", 17)}; }});
  ASSERT_FALSE(none);
  EXPECT_EQ(none.error(), jd::Error::not_found());
  auto broken =
      jd::resolve_java(request, {"/r", kLinuxX64, []() -> std::vector<jd::JavaInstallation> {
                                   throw std::runtime_error("no threads left");
                                 }});
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.error().kind(), jd::Error::Kind::TaskFailed);
  EXPECT_EQ(broken.error().message(), "The Java scan failed: no threads left");
}

TEST(Resolve, PickTakesTheFirstFittingInScanOrder) {
  const std::vector<jd::JavaInstallation> scanned = {
      installation("/a/bin/java", 21),
      installation("/unprobed/bin/java", 17, false),
      installation("/managed/bin/java", 17, true, true),
      installation("/first/bin/java", 17),
      installation("/second/bin/java", 17),
  };
  struct Case {
    std::int32_t major;
    std::vector<fs::path> disabled;
    std::optional<fs::path> expected;
  };
  const Case cases[] = {
      {17, {}, "/first/bin/java"},
      {17, {"/first//bin/./java"}, "/first/bin/java"},  // compared by component, not normalised
      {17, {"/first/bin/java"}, "/second/bin/java"},
      {17, {"/first/bin/java", "/second/bin/java"}, std::nullopt},
      {21, {}, "/a/bin/java"},
      {8, {}, std::nullopt},
      {-17, {}, std::nullopt},
  };
  for (const auto& c : cases) {
    jd::JavaRequest request{c.disabled, "jre-legacy", std::nullopt, c.major, false};
    auto picked = rs::pick_installation(scanned, request);
    EXPECT_EQ(picked ? std::optional(picked->path) : std::nullopt, c.expected) << c.major;
  }
}

TEST(Resolve, VendorRuntimeLayoutTable) {
  struct Case {
    rs::Platform platform;
    std::string component;
    std::optional<std::string> executable;  // below /rt; nothing when unsupported
    jd::JavaArch arch;
  };
  const Case cases[] = {
      {{"linux", "x64"},
       "java-runtime-gamma",
       "linux_amd64/java-runtime-gamma/bin/java",
       jd::JavaArch::X64},
      {{"linux", "x86"}, "jre-legacy", "linux_i386/jre-legacy/bin/java", jd::JavaArch::X86},
      {{"windows", "x64"},
       "minecraft-java-exe",
       "windows_x64/minecraft-java-exe/MinecraftJava.exe",
       jd::JavaArch::X64},
      {{"windows", "aarch64"},
       "jre-legacy",
       "windows_arm64/jre-legacy/bin/javaw.exe",
       jd::JavaArch::Arm64},
      {{"windows", "x86"}, "jre-legacy", "windows_x86/jre-legacy/bin/javaw.exe", jd::JavaArch::X86},
      {{"osx", "aarch64"},
       "delta",
       "macos_arm64/delta/jre.bundle/Contents/Home/bin/java",
       jd::JavaArch::Arm64},
      {{"osx", "x64"},
       "delta",
       "macos_x64/delta/jre.bundle/Contents/Home/bin/java",
       jd::JavaArch::X64},
      {{"linux", "aarch64"}, "delta", std::nullopt, jd::JavaArch::Arm64},
      {{"linux", "arm"}, "delta", std::nullopt, jd::JavaArch::Arm},
      {{"osx", "x86"}, "delta", std::nullopt, jd::JavaArch::X86},
      {{"linux", "powerpc64"}, "delta", std::nullopt, jd::JavaArch::Unknown},
  };
  for (const auto& c : cases) {
    auto dir = rs::mojang_runtime_directory("/rt", c.platform, c.component);
    if (c.executable) {
      ASSERT_TRUE(dir) << *c.executable;
      EXPECT_EQ(rs::mojang_java_executable(*dir, c.platform, c.component), "/rt/" + *c.executable);
    } else {
      EXPECT_EQ(dir, std::unexpected(jd::Error::unsupported_platform())) << c.platform.arch;
    }
    EXPECT_EQ(rs::machine_arch(c.platform), c.arch) << c.platform.arch;
  }
}

TEST(Resolve, ComponentMustBeOnePlainPathComponent) {
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs("debug");
  const fs::path runtime = home.root() / "runtime";
  // A Java outside the runtime directory that "../../outside" would reach.
  pelmo_testing::write_file(home.root() / "outside" / "bin" / "java", "");
  for (const std::string& component : std::vector<std::string>{
           "../../outside", "..", ".", "", "a/b", "/abs", std::string("x\0y", 3)}) {
    auto dir = rs::mojang_runtime_directory(runtime, kLinuxX64, component);
    EXPECT_EQ(dir, std::unexpected(jd::Error::invalid_component(component))) << component;
    jd::JavaRequest request{{}, component, std::nullopt, 17, true};
    auto scan = [] { return std::vector{installation("/opt/jdk17/bin/java", 17)}; };
    auto resolved = jd::resolve_java(request, {runtime, kLinuxX64, scan});
    ASSERT_TRUE(resolved) << component;
    EXPECT_EQ(resolved->path, "/opt/jdk17/bin/java") << component;
  }
  EXPECT_TRUE(logs.contains("[WARN] Invalid Java runtime component: \"../../outside\"\n"));
  EXPECT_TRUE(rs::mojang_runtime_directory(runtime, kLinuxX64, "java-runtime-gamma..x"));
}

TEST(Resolve, RealScanFindsTheMachineJdk) {
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs("debug");
  jd::JavaRequest request{{}, "java-runtime-gamma", std::nullopt, 17, false};
  auto resolved = jd::resolve_java(request, {home.root() / "runtime", kLinuxX64, {}});
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->arch, jd::JavaArch::X64);
  EXPECT_TRUE(logs.contains("[INFO] Using system Java: " + resolved->path.string()));
}

TEST(ProbeCache, ReusesTheScanForThirtySecondsAndHidesManagedRuntimes) {
  using namespace std::chrono_literals;
  auto now = std::chrono::steady_clock::time_point{} + 1h;
  int scans = 0;
  std::vector<jd::JavaScanOptions> seen;
  rs::ProbeCache cache(
      [&](const jd::JavaScanOptions& options) {
        ++scans;
        seen.push_back(options);
        return std::vector{installation("/own/bin/java", 17, true, true),
                           installation("/sys/bin/java", 21)};
      },
      [&] { return now; });

  auto first = cache.probe("/data/runtime");
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].path, "/sys/bin/java");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].extra_java_homes.empty());
  EXPECT_EQ(seen[0].runtime_roots, std::vector<fs::path>{"/data/runtime"});

  now += 29s + 999ms;
  EXPECT_EQ(cache.probe("/data/runtime"), first);
  EXPECT_EQ(scans, 1);
  now += 1ms;  // 30 whole seconds: scan again
  EXPECT_EQ(cache.probe("/data/runtime"), first);
  EXPECT_EQ(scans, 2);
}

}  // namespace
