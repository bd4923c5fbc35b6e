#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "java_discovery/scanner.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"

namespace fs = std::filesystem;
namespace jd = java_discovery;
using pelmo_testing::read_file;
using pelmo_testing::write_file;
using pelmo_testing::write_script;

namespace {

// The JDK that the setup script installs.
const fs::path kMachineJdk = "/usr/lib/jvm/java-17-openjdk-amd64";

// A fake runtime home whose bin/java answers the probe like a real runtime.
fs::path fake_runtime(const fs::path& home, const std::string& version, bool jdk = false) {
  return pelmo_testing::fake_java_runtime(home, version, "Azul Systems, Inc.", "amd64", jdk);
}

std::vector<jd::JavaInstallation> under(const std::vector<jd::JavaInstallation>& all,
                                        const fs::path& root) {
  std::vector<jd::JavaInstallation> out;
  const auto prefix = fs::canonical(root).string() + "/";
  for (const auto& i : all) {
    if (i.path.string().starts_with(prefix)) out.push_back(i);
  }
  return out;
}

const jd::JavaInstallation* find(const std::vector<jd::JavaInstallation>& all,
                                 const fs::path& path) {
  auto it = std::ranges::find(all, path, &jd::JavaInstallation::path);
  return it == all.end() ? nullptr : &*it;
}

TEST(Scan, FindsTheMachineJdkOnceThroughLinks) {
  pelmo_testing::TempHome home;
  const fs::path bin = home.root() / "bin";
  fs::create_directories(bin);
  fs::create_symlink(kMachineJdk / "bin" / "java", bin / "java");
  pelmo_testing::ScopedEnv path("PATH", bin.string() + ":/usr/bin:" + home.root().string());
  // The distribution's alias folder of the same runtime.
  pelmo_testing::ScopedEnv java_home("JAVA_HOME", "/usr/lib/jvm/java-1.17.0-openjdk-amd64");
  pelmo_testing::LogCapture logs("debug");

  auto all = jd::scan_java_installations({});
  const fs::path java = fs::canonical(kMachineJdk / "bin" / "java");
  EXPECT_EQ(std::ranges::count(all, java, &jd::JavaInstallation::path), 1);
  const auto* jdk = find(all, java);
  ASSERT_NE(jdk, nullptr);
  EXPECT_EQ(jdk->major_version, 17u);
  EXPECT_TRUE(jdk->version.starts_with("17."));
  EXPECT_EQ(jdk->vendor, jd::JavaVendor::OpenJdk);
  EXPECT_EQ(jdk->arch, jd::JavaArch::X64);
  EXPECT_EQ(jdk->java_home, fs::canonical(kMachineJdk));
  EXPECT_TRUE(jdk->is_jdk);
  EXPECT_TRUE(jdk->probed);
  EXPECT_FALSE(jdk->is_managed);
  // A PATH entry without java is dropped at canonicalisation.
  EXPECT_TRUE(logs.contains("[java_discovery::scanner][DEBUG] Cannot canonicalize " +
                            (home.root() / "java").string() + ": "));
  EXPECT_TRUE(logs.contains("[java_discovery::scanner][DEBUG] Found "));
}

TEST(Scan, FindsRuntimesInUserFoldersAndSortsThem) {
  pelmo_testing::TempHome home;
  const fs::path h = home.home();
  pelmo_testing::ScopedEnv java_home("JAVA_HOME", "");
  const auto jdks21 = fake_runtime(h / ".jdks" / "zulu-21", "21.0.1+12", true);
  const auto sdk17 = fake_runtime(h / ".sdkman" / "candidates" / "java" / "17.0.10", "17.0.10");
  const auto sdk17b = fake_runtime(h / ".sdkman" / "candidates" / "java" / "17.0.2", "17.0.2");
  // The game vendor's layout: component, platform, component, then bin/java.
  const fs::path vendor =
      h / ".minecraft" / "runtime" / "java-runtime-gamma" / "linux" / "java-runtime-gamma";
  const auto gamma = fake_runtime(vendor, "17.0.8");
  const auto too_deep = fake_runtime(h / ".minecraft" / "runtime" / "a" / "b" / "c" / "d", "8");
  const auto extra = fake_runtime(home.root() / "extra-home", "11.0.20.1");
  const fs::path roots = home.root() / "managed";
  const auto bundle = fake_runtime(roots / "jre-x" / "jre.bundle" / "Contents" / "Home", "16.0.1");
  // Silent output: a record only when the home's release file names a version.
  write_script(h / ".jdks" / "silent" / "bin" / "java", "exit 1\n");
  write_file(h / ".jdks" / "silent" / "release", "JAVA_VERSION=\"1.8.0_292\"\nOS_ARCH=\"x86\"\n");
  write_script(h / ".jdks" / "mute" / "bin" / "java", "exit 0\n");
  // A file where a home should be, and a home without bin/java.
  write_file(h / ".jdks" / "not-a-dir", "x");
  fs::create_directories(h / ".jdks" / "empty");

  auto all = jd::scan_java_installations({{home.root() / "extra-home"}, {roots}});
  auto ours = under(all, home.root());
  std::vector<fs::path> order;
  for (const auto& i : ours) order.push_back(i.path);
  const fs::path silent = fs::canonical(h / ".jdks" / "silent" / "bin" / "java");
  // Newest major first; within 17 the byte order puts 17.0.8 before 17.0.2 before 17.0.10.
  EXPECT_EQ(order, (std::vector<fs::path>{jdks21, gamma, sdk17b, sdk17, bundle, extra, silent}));
  EXPECT_EQ(find(all, too_deep), nullptr);

  EXPECT_TRUE(find(all, jdks21)->is_jdk);
  EXPECT_FALSE(find(all, sdk17)->is_jdk);
  EXPECT_EQ(find(all, jdks21)->vendor, jd::JavaVendor::Azul);
  EXPECT_TRUE(find(all, bundle)->is_managed);
  EXPECT_EQ(find(all, bundle)->java_home, roots / "jre-x" / "jre.bundle" / "Contents" / "Home");
  EXPECT_FALSE(find(all, gamma)->is_managed);

  const auto* release_only = find(all, silent);
  EXPECT_FALSE(release_only->probed);
  EXPECT_EQ(release_only->major_version, 8u);
  EXPECT_EQ(release_only->arch, jd::JavaArch::X86);
  EXPECT_EQ(release_only->java_home, silent.parent_path().parent_path());
}

TEST(Scan, ManagedDependsOnTheHomeNotOnHowItWasFound) {
  pelmo_testing::TempHome home;
  const fs::path roots = home.root() / "runtime";
  const auto java = fake_runtime(roots / "linux_amd64" / "java-runtime-delta", "21.0.3");
  pelmo_testing::ScopedEnv path("PATH", java.parent_path().string());
  auto all = jd::scan_java_installations({{}, {roots.string() + "/"}});
  ASSERT_NE(find(all, java), nullptr);
  EXPECT_TRUE(find(all, java)->is_managed);
  EXPECT_EQ(std::ranges::count(all, java, &jd::JavaInstallation::path), 1);
}

// The candidate count of one scan, from its debug line.
std::string candidate_line(const jd::JavaScanOptions& options = {}) {
  pelmo_testing::LogCapture logs("debug");
  jd::scan_java_installations(options);
  auto text = logs.text();
  auto at = text.rfind("Found ");
  return at == std::string::npos ? "" : text.substr(at, text.find('\n', at) - at);
}

TEST(Scan, JavaHomeCountsOnlyWhenItHoldsJava) {
  pelmo_testing::TempHome home;
  pelmo_testing::ScopedEnv path("PATH", "");
  const fs::path empty = home.root() / "empty-home";
  fs::create_directories(empty);
  fake_runtime(home.root() / "jdk", "21");
  std::string unset, blank, without_java, with_java;
  {
    pelmo_testing::ScopedEnv java_home("JAVA_HOME", std::nullopt);
    unset = candidate_line();
  }
  {
    pelmo_testing::ScopedEnv java_home("JAVA_HOME", "");
    blank = candidate_line();
  }
  {
    pelmo_testing::ScopedEnv java_home("JAVA_HOME", empty.string());
    without_java = candidate_line();
  }
  {
    pelmo_testing::ScopedEnv java_home("JAVA_HOME", (home.root() / "jdk").string());
    with_java = candidate_line();
  }
  ASSERT_FALSE(unset.empty());
  EXPECT_EQ(blank, unset);
  EXPECT_EQ(without_java, unset);
  EXPECT_NE(with_java, unset);
}

TEST(Scan, HangingRuntimeIsKilledAtTheLimit) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.home() / ".jdks" / "hang";
  const fs::path pid_file = home.root() / "pid";
  write_script(dir / "bin" / "java",
               "echo $$ > '" + pid_file.string() + "'\nexec /bin/sleep 600\n");
  write_file(dir / "release", "JAVA_VERSION=\"11.0.2\"\n");
  pelmo_testing::LogCapture logs("debug");

  auto all = jd::scan_java_installations({});
  const auto* hung = find(all, fs::canonical(dir / "bin" / "java"));
  ASSERT_NE(hung, nullptr);
  EXPECT_FALSE(hung->probed);
  EXPECT_EQ(hung->major_version, 11u);
  EXPECT_TRUE(logs.contains("[DEBUG] Java probe timed out for " +
                            fs::canonical(dir / "bin" / "java").string()));
  // The probe was killed and reaped: its process is gone.
  const pid_t pid = std::stoi(read_file(pid_file));
  EXPECT_EQ(::kill(pid, 0), -1);
  EXPECT_EQ(errno, ESRCH);
}

TEST(Probe, CollectsLargeOutputOfBothStreamsInOrder) {
  pelmo_testing::TempHome home;
  const fs::path java = home.root() / "bin" / "java";
  // 200 KiB on standard output would block a child whose pipe is not drained.
  write_script(java,
               "head -c 204800 /dev/zero | tr '\\0' 'o'\nprintf 'java.version = 9\\n' >&2\n"
               "printf '%s\\n' \"$*\" >&2\nexit 3\n");
  auto text = jd::scanner::run_probe(java);
  ASSERT_TRUE(text);
  EXPECT_EQ(*text, std::string(204800, 'o') + "\n" +
                       "java.version = 9\n-XshowSettings:properties -version\n");
}

TEST(Probe, UnstartableExecutableHasNoResult) {
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture logs("debug");
  const fs::path java = home.root() / "java";
  write_file(java, "not executable");
  EXPECT_FALSE(jd::scanner::run_probe(java));
  EXPECT_TRUE(logs.contains("[DEBUG] Cannot execute Java probe " + java.string() + ": "));
}

// A runtime whose bin/java answers the probe and appends a line to `runs` each
// time it is started.
fs::path counting_runtime(const fs::path& home, const fs::path& runs) {
  write_script(home / "bin" / "java",
               "echo run >> '" + runs.string() +
                   "'\nprintf '    java.home = %s\\n    java.runtime.version = 21.0.4\\n"
                   "    java.vendor = Acme\\n    os.arch = amd64\\n' '" +
                   home.string() + "' >&2\n");
  return fs::canonical(home / "bin" / "java");
}

std::size_t runs_of(const fs::path& runs) {
  return static_cast<std::size_t>(std::ranges::count(read_file(runs), '\n'));
}

struct CachedScan {
  pelmo_testing::TempHome home;
  pelmo_testing::ScopedEnv path{"PATH", ""};
  pelmo_testing::ScopedEnv java_home{"JAVA_HOME", std::nullopt};
  fs::path runs = home.root() / "runs";
  fs::path java = counting_runtime(home.root() / "jdk", runs);
  fs::path cache = home.root() / "cache" / "java_probes.json";

  std::vector<jd::JavaInstallation> scan(bool cached = true) {
    jd::JavaScanOptions options{{home.root() / "jdk"}, {}};
    if (cached) options.probe_cache_file = cache;
    return under(jd::scan_java_installations(options), home.root());
  }
};

TEST(ProbeCache, ProbesAgainOnlyWhenTheExecutableChanges) {
  CachedScan t;
  const auto first = t.scan();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_TRUE(first[0].probed);
  EXPECT_EQ(first[0].version, "21.0.4");
  EXPECT_EQ(runs_of(t.runs), 1u);
  ASSERT_TRUE(fs::is_regular_file(t.cache));  // its folder was made for it

  // The answer is reused whole.
  EXPECT_EQ(t.scan(), first);
  EXPECT_EQ(runs_of(t.runs), 1u);

  // A newer modification time, then a different size at the same time.
  const auto stamp = fs::last_write_time(t.java) + std::chrono::hours(1);
  fs::last_write_time(t.java, stamp);
  EXPECT_EQ(t.scan(), first);
  EXPECT_EQ(runs_of(t.runs), 2u);
  EXPECT_EQ(t.scan(), first);
  EXPECT_EQ(runs_of(t.runs), 2u);
  { std::ofstream(t.java, std::ios::app) << "# a rebuilt runtime\n"; }
  fs::last_write_time(t.java, stamp);
  EXPECT_EQ(t.scan(), first);
  EXPECT_EQ(runs_of(t.runs), 3u);

  // Without a cache file every scan probes.
  EXPECT_EQ(t.scan(false), first);
  EXPECT_EQ(runs_of(t.runs), 4u);
}

TEST(ProbeCache, RuntimeThatDoesNotAnswerIsAskedEveryTime) {
  CachedScan t;
  write_script(t.java, "echo run >> '" + t.runs.string() + "'\nexit 1\n");
  write_file(t.home.root() / "jdk" / "release", "JAVA_VERSION=\"11.0.2\"\n");
  for (std::size_t scan = 1; scan <= 2; ++scan) {
    const auto found = t.scan();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_FALSE(found[0].probed);
    EXPECT_EQ(runs_of(t.runs), scan);
  }
}

// A cache document with @JAVA@, @SIZE@ and @MTIME@ replaced by the runtime's
// real path and stamp, so that only its own faults can reject an entry.
std::string cache_text(std::string text, const fs::path& java) {
  struct stat st {};
  if (::stat(java.c_str(), &st) != 0) return text;
  const auto mtime = static_cast<long long>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"@JAVA@", java.string()},
                                   {"@SIZE@", std::to_string(st.st_size)},
                                   {"@MTIME@", std::to_string(mtime)}}) {
    if (auto at = text.find(key); at != std::string::npos) text.replace(at, key.size(), value);
  }
  return text;
}

TEST(ProbeCache, UnusableCacheFileIsIgnoredAndReplaced) {
  // The well-formed entry is taken as it stands: no probe runs.
  {
    CachedScan t;
    write_file(t.cache, cache_text("{\"format\": 1, \"runtimes\": {\"@JAVA@\": {\"size\": @SIZE@, "
                                   "\"mtime_ns\": @MTIME@, \"facts\": {\"version\": \"99.0.1\"}}}}",
                                   t.java));
    const auto found = t.scan();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].major_version, 99u);
    EXPECT_FALSE(fs::exists(t.runs));
  }
  const std::vector<std::string> broken = {
      "",
      "{\"format\": 1, \"runtimes\": {",
      "\xff\xfe not text",
      "[]",
      "{\"format\": 2, \"runtimes\": {}}",
      "{\"format\": \"1\", \"runtimes\": {}}",
      "{\"format\": 1, \"runtimes\": []}",
      "{\"format\": 1, \"runtimes\": {\"@JAVA@\": {\"size\": \"big\", \"mtime_ns\": @MTIME@, "
      "\"facts\": {\"version\": \"99\"}}}}",
      "{\"format\": 1, \"runtimes\": {\"@JAVA@\": {\"size\": @SIZE@, \"mtime_ns\": @MTIME@, "
      "\"facts\": {\"version\": 99}}}}",
      "{\"format\": 1, \"runtimes\": {\"@JAVA@\": {\"size\": @SIZE@, \"mtime_ns\": @MTIME@, "
      "\"facts\": {\"major_version\": 99999999999}}}}",
      "{\"format\": 1, \"runtimes\": {\"@JAVA@\": {\"size\": @SIZE@, \"mtime_ns\": @MTIME@, "
      "\"facts\": {}}}}",
  };
  for (const auto& text : broken) {
    SCOPED_TRACE(text);
    CachedScan t;
    write_file(t.cache, cache_text(text, t.java));
    const auto found = t.scan();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].version, "21.0.4");
    EXPECT_EQ(runs_of(t.runs), 1u);
    // Rewritten with the fresh answer, which the next scan uses.
    auto document = nlohmann::json::parse(read_file(t.cache), nullptr, false);
    ASSERT_TRUE(document.is_object());
    EXPECT_TRUE(document["runtimes"].contains(t.java.string()));
    EXPECT_EQ(t.scan(), found);
    EXPECT_EQ(runs_of(t.runs), 1u);
  }

  // A cache that cannot be read or written costs a probe per scan, nothing more.
  CachedScan t;
  fs::create_directories(t.cache);
  for (std::size_t scan = 1; scan <= 2; ++scan) {
    ASSERT_EQ(t.scan().size(), 1u);
    EXPECT_EQ(runs_of(t.runs), scan);
  }
}

TEST(ProbeCache, CachedMachineJdkMatchesAFreshProbe) {
  pelmo_testing::TempHome home;
  pelmo_testing::ScopedEnv path("PATH", "");
  pelmo_testing::ScopedEnv java_home("JAVA_HOME", std::nullopt);
  const fs::path cache = home.root() / "java_probes.json";
  const fs::path java = fs::canonical(kMachineJdk / "bin" / "java");
  const jd::JavaScanOptions options{{kMachineJdk}, {}, cache};

  const auto fresh = jd::scan_java_installations({{kMachineJdk}, {}});
  ASSERT_NE(find(fresh, java), nullptr);
  jd::scan_java_installations(options);
  ASSERT_TRUE(read_file(cache).contains(java.string()));
  const auto again = jd::scan_java_installations(options);
  ASSERT_NE(find(again, java), nullptr);
  EXPECT_EQ(*find(again, java), *find(fresh, java));
}

}  // namespace
