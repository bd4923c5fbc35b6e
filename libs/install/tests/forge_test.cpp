/*
 * Tests the Forge installation from the bootstrapper's output up to a whole install against a fake
 * maven. The runner tests feed shell scripts to run_installer, the install tests serve a fake
 * installer jar with its digest and run it with a real Java, and the last tests start the
 * versioned bootstrapper directly. ForgeSetup holds the temporary home, the fake service, the
 * context and the reported stages for one install. An install test serves the jar first, then
 * installs, then looks at the files, requests, stages and log lines left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "install/forge.hpp"
#include "install_fixtures.hpp"
#include "testing/log_capture.hpp"

namespace fs = std::filesystem;
using install::Error;
using install::InstallStage;
using StageKind = install::InstallStage::Kind;

namespace {

const std::string kInstallerPath =
    "/net/minecraftforge/forge/1.20.1-47.2.0/forge-1.20.1-47.2.0-installer.jar";

// The installer's own version document, naming one library on the fake maven.
std::string version_json(const std::string& library_sha1) {
  // The size of 7 is the length of the body "library" that the tests serve; another body needs
  // another size here. LIBRARY_URL is filled in by the test.
  return R"({"id": "1.20.1-forge-47.2.0", "libraries": [{"name": "net.minecraftforge:fmlcore:47.2.0",
    "downloads": {"artifact": {"path": "net/minecraftforge/fmlcore/47.2.0/fmlcore-47.2.0.jar",
    "url": "LIBRARY_URL", "sha1": ")" +
         library_sha1 + R"(", "size": 7}}}]})";
}

// The member order matters: the context is built from the service and the home, so both have to be
// declared, and so initialised, before it.
struct ForgeSetup {
  pelmo_testing::TempHome home;
  pelmo_testing::FakeService service;
  install::Context context = install_testing::make_context(service, home);
  install_testing::Stages stages;
  fs::path java = install_testing::machine_java();

  // Serves an installer jar with its digest.
  void serve_installer(pelmo_testing::JarWriter jar, bool with_sha1 = true) {
    std::string bytes = jar.bytes();
    if (with_sha1) {
      // The digest has a line break after it, so the install has to accept one when it reads the
      // digest.
      service.serve(kInstallerPath + ".sha1", pelmo_testing::sha1_hex(bytes) + "\n");
    }
    // The bytes are moved away here, so the digest has to be taken before this line.
    service.serve(kInstallerPath, std::move(bytes));
  }

  // The behaviour properties travel inside the jar and tell the fake installer what to print and
  // which result to give.
  pelmo_testing::JarWriter modern(const std::string& behaviour) {
    auto jar = install_testing::fake_installer("forge-modern");
    jar.add("install_profile.json", R"({"version": "1.20.1-forge-47.2.0", "minecraft": "1.20.1"})");
    jar.add("fake_behaviour.properties", behaviour);
    return jar;
  }

  std::expected<void, Error> install(const std::string& forge_version = "47.2.0") {
    return install::forge::install("1.20.1", forge_version, java, context, stages.reporter);
  }
  fs::path version_file(const std::string& id) const {
    return context.dirs.versions_dir / id / (id + ".json");
  }
  // The temporary directory has to exist for this check, as is_empty() throws on a missing path.
  bool temp_is_empty() const { return fs::is_empty(context.temp_dir); }
};

// Runs `sh -c script` as a bootstrapper would be run.
std::expected<void, Error> run_script(const std::string& script, install_testing::Stages& stages,
                                      bool capture = true) {
  using shared::process::Stdio;
  // With Inherit the child has no output pipe to read, which is how a test reaches the
  // missing-pipe failure.
  auto child =
      shared::process::spawn({"sh", "-c", script}, {.out = capture ? Stdio::Pipe : Stdio::Inherit});
  EXPECT_TRUE(child);
  return install::forge::run_installer(*child, stages.reporter);
}

}  // namespace

TEST(ForgeRunner, SucceedsOnlyWithATrueLineAndExitStatusZero) {
  struct Case {
    std::string script;
    bool succeeds;
  };
  // Both signs are needed. Spaces around "true" are trimmed, but "TRUE" and "true." do not count,
  // and a true line followed by exit status 1 or by a kill signal is still a failure.
  const std::vector<Case> cases = {
      {"echo working; echo '  true  '", true},
      {"echo true; exit 1", false},
      {"echo done", false},
      {"echo TRUE; echo true.", false},
      {"echo true; kill -9 $$", false},
  };
  for (const auto& c : cases) {
    install_testing::Stages stages;
    auto result = run_script(c.script, stages);
    EXPECT_EQ(result.has_value(), c.succeeds) << c.script;
    if (!result) {
      EXPECT_EQ(result.error().kind(), Error::Kind::ForgeInstallerFailed) << c.script;
    }
  }
}

TEST(ForgeRunner, ReportsEveryOtherLineAndLogsTheOutcome) {
  pelmo_testing::LogCapture logs;
  install_testing::Stages stages;
  // At 300 characters this is above the 200 that a reported line may hold, so the stage and the
  // log must differ.
  const std::string long_line(300, 'x');
  ASSERT_TRUE(
      run_script("echo 'Extracting'; echo; echo TRUE; echo " + long_line + "; echo true", stages));
  // The empty line is dropped and the final "true" is taken as the result, not as progress. "TRUE"
  // is an ordinary line and is reported.
  EXPECT_EQ(stages.lines(),
            (std::vector<std::string>{"Extracting", "TRUE", std::string(200, 'x')}));
  EXPECT_TRUE(logs.contains("[install::forge][INFO] Successfully ran the forge installer"));
  EXPECT_TRUE(logs.contains("] " + long_line)) << "logged whole at debug level";

  ASSERT_FALSE(run_script("echo nope", stages));
  EXPECT_TRUE(logs.contains("[install::forge][ERROR] Failed to run forge installer"));
}

TEST(ForgeRunner, OutputThatIsNotUtf8OrTooLongIsPassedOnAndAMissingPipeFails) {
  pelmo_testing::LogCapture logs;
  install_testing::Stages stages;
  // Bad bytes are replaced, not a read failure; a line is held at 64 KiB.
  ASSERT_TRUE(run_script(
      "printf 'caf\\351\\n'; head -c 100000 /dev/zero | tr '\\0' y; printf '\\ntrue\\n'", stages));
  // Two lines, not three: the closing "true" is still recognised after the overlong line and is
  // not reported.
  ASSERT_EQ(stages.lines().size(), 2u);
  // The single byte written as octal 351 is not valid UTF-8 on its own and comes out as U+FFFD,
  // three bytes long.
  EXPECT_EQ(stages.lines()[0], "caf\xEF\xBF\xBD");
  EXPECT_EQ(stages.lines()[1], std::string(200, 'y'));
  EXPECT_TRUE(logs.contains("] " + std::string(65536, 'y'))) << "logged cut at 64 KiB";
  // The line had 100000 characters. One more than 65536 must not show up in the log, which proves
  // the cut and not just a long line.
  EXPECT_FALSE(logs.contains(std::string(65537, 'y')));

  auto unpiped = run_script("echo true", stages, /*capture=*/false);
  ASSERT_FALSE(unpiped);
  EXPECT_EQ(unpiped.error().kind(), Error::Kind::ForgeInstallerFailed);
  // The missing pipe is returned as an error without an error line in the log, unlike a run whose
  // output was read and judged.
  EXPECT_FALSE(logs.contains("[ERROR]"));
}

TEST(ForgeRunner, ClassPathJoinsBothCanonicalPaths) {
  pelmo_testing::TempHome home;
  pelmo_testing::write_file(home.root() / "real" / "boot.jar", "b");
  pelmo_testing::write_file(home.root() / "installer.jar", "i");
  fs::create_directory_symlink(home.root() / "real", home.root() / "link");
  // The path goes through a symbolic link and back: "link/.." is the parent of "real", so it ends
  // at real/boot.jar. A class path that was merely joined would keep the detour and fail the
  // comparison below.
  auto path = install::forge::bootstrap_class_path(
      home.root() / "link" / ".." / "link" / "boot.jar", home.root() / "installer.jar");
  ASSERT_TRUE(path);
  const fs::path root = fs::canonical(home.root());
  EXPECT_EQ(*path, (root / "real" / "boot.jar").string() + ":" + (root / "installer.jar").string());
  // A canonical path needs an existing file, so a missing jar shows up here, before Java is
  // started.
  auto missing =
      install::forge::bootstrap_class_path(home.root() / "none.jar", home.root() / "installer.jar");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind(), Error::Kind::Io);
}

TEST(ForgeInstall, ModernInstallerRunsThroughTheHeadlessBootstrapper) {
  ForgeSetup s;
  pelmo_testing::LogCapture logs;
  const std::string library = "library";
  std::string doc = version_json(pelmo_testing::sha1_hex(library));
  // The service's address is known only at run time, so the 11 characters of the LIBRARY_URL
  // placeholder are replaced now.
  doc.replace(doc.find("LIBRARY_URL"), 11,
              s.service.url("/net/minecraftforge/fmlcore/47.2.0/fmlcore-47.2.0.jar"));
  s.service.serve("/net/minecraftforge/fmlcore/47.2.0/fmlcore-47.2.0.jar", library);
  // The bar separates two output lines of the fake installer, as the stage lines checked below
  // show.
  s.serve_installer(
      s.modern("lines=Extracting|Downloading libraries\nresult=true\n").add("version.json", doc));

  auto result = s.install();
  ASSERT_TRUE(result) << result.error().message();
  EXPECT_TRUE(fs::exists(s.version_file("1.20.1-forge-47.2.0")));
  EXPECT_EQ(pelmo_testing::read_file(s.context.dirs.libraries_dir /
                                     "net/minecraftforge/fmlcore/47.2.0/fmlcore-47.2.0.jar"),
            library);
  EXPECT_TRUE(s.temp_is_empty()) << "installer and bootstrapper are removed";
  EXPECT_EQ(s.stages.lines(), (std::vector<std::string>{"Extracting", "Downloading libraries"}));
  const auto stages = s.stages.all();
  ASSERT_FALSE(stages.empty());
  // An empty snapshot comes first, so the stage is visible while the installer is still being
  // requested.
  EXPECT_EQ(stages.front(), InstallStage::download_installer({0, 0, true}))
      << "reported before any byte";
  EXPECT_GE(s.stages.count(StageKind::DownloadDeps), 1u);
  EXPECT_TRUE(logs.contains("Trying headless forge install bootstrapper"));
  // The versioned bootstrapper is a fallback, so a success of the headless one must end the
  // attempts.
  EXPECT_FALSE(logs.contains("Trying Tavrik forge install bootstrapper"));
  EXPECT_TRUE(logs.contains("[install::forge][INFO] The installer url is: " +
                            s.service.url(kInstallerPath)));
}

// The installer's libraries are fetched with the user's download settings:
// a library the official host lacks comes from the configured mirror.
TEST(ForgeInstall, TheInstallersLibrariesComeThroughTheUsersMirror) {
  // The document names the official service as the library's address, but only the mirror serves
  // the file. The install can get it from nowhere else, and the single mirror request below
  // confirms the path taken.
  ForgeSetup s;
  pelmo_testing::FakeService mirror;
  const std::string path = "/net/minecraftforge/fmlcore/47.2.0/fmlcore-47.2.0.jar";
  const std::string library = "library";
  std::string doc = version_json(pelmo_testing::sha1_hex(library));
  doc.replace(doc.find("LIBRARY_URL"), 11, s.service.url(path));
  mirror.serve(path, library);
  s.context.download.mirror.libraries = {mirror.base_url()};
  s.serve_installer(s.modern("result=true\n").add("version.json", doc));

  auto result = s.install();
  ASSERT_TRUE(result) << result.error().message();
  EXPECT_EQ(pelmo_testing::read_file(s.context.dirs.libraries_dir / path.substr(1)), library);
  EXPECT_EQ(mirror.count(path), 1u);
}

TEST(ForgeInstall, LegacyInstallerFallsBackToTheVersionedBootstrapperAndItsId) {
  ForgeSetup s;
  pelmo_testing::LogCapture logs;
  auto jar = install_testing::fake_installer("forge-legacy");
  // The same long id stands in "target" and "versionInfo", where it is to be replaced. The ids
  // under "logging" and "optionals" are there to catch a replacement that goes by the field name
  // alone.
  jar.add("install_profile.json",
          R"({"install": {"target": "1.20.1-forge1.20.1-47.2.0", "minecraft": "1.20.1"},
              "versionInfo": {"id": "1.20.1-forge1.20.1-47.2.0", "logging": {"id": "nested"}},
              "optionals": [{"id": "later"}]})");
  s.serve_installer(std::move(jar));  // no version.json: no library head start

  auto result = s.install();
  ASSERT_TRUE(result) << result.error().message();
  // The profile is stored under the normalised id 1.20.1-forge-47.2.0, not under the
  // 1.20.1-forge1.20.1-47.2.0 that the installer carries.
  const std::string profile = pelmo_testing::read_file(s.version_file("1.20.1-forge-47.2.0"));
  EXPECT_NE(profile.find(R"("target": "1.20.1-forge-47.2.0")"), std::string::npos) << profile;
  EXPECT_NE(profile.find(R"({"id": "nested"})"), std::string::npos) << "nested fields stay";
  EXPECT_FALSE(fs::exists(s.version_file("1.20.1-forge1.20.1-47.2.0")));
  EXPECT_EQ(s.stages.count(StageKind::DownloadDeps), 0u);
  EXPECT_TRUE(logs.contains("Trying Tavrik forge install bootstrapper"));
  EXPECT_TRUE(s.temp_is_empty());
}

TEST(ForgeInstall, BothBootstrappersFailingIsOneFailureAndTheInstallerIsRemoved) {
  ForgeSetup s;
  // The result is false for whichever bootstrapper runs the installer, so the fallback fails as
  // well.
  s.serve_installer(s.modern("result=false\n"));
  auto result = s.install();
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().message(), "Failed to run forge installer");
  EXPECT_TRUE(s.temp_is_empty());
}

TEST(ForgeInstall, AnInstallerWithoutAValidDigestIsNeverRun) {
  // Without a digest the jar is not even requested. With forty zeros, which has the form of a
  // SHA-1 but is not this jar's, the jar is fetched and then refused.
  for (bool published : {false, true}) {
    ForgeSetup s;
    s.serve_installer(s.modern("result=true\n"), /*with_sha1=*/false);
    if (published) s.service.serve(kInstallerPath + ".sha1", std::string(40, '0'));
    auto result = s.install();
    ASSERT_FALSE(result) << published;
    EXPECT_EQ(result.error().kind(), Error::Kind::Message) << published;
    // No versions directory means the installer left nothing behind, which a run of it would have.
    EXPECT_FALSE(fs::exists(s.context.dirs.versions_dir)) << published;
    if (published) {
      EXPECT_GE(s.service.count(kInstallerPath), 1u);
    } else {
      EXPECT_EQ(s.service.count(kInstallerPath), 0u);
    }
  }
}

TEST(ForgeInstall, TheDigestRequestIsRetriedLikeADownload) {
  // The table pins five attempts in all. Two faults lead to success on the third request and four
  // to success on the fifth, while five faults use up the attempts. A 404 and a cut-off reply are
  // retried just like a server error.
  struct Case {
    pelmo_testing::Fault fault;
    std::size_t digest_requests;
    bool installed;
  } cases[] = {
      {{.status = 503, .times = 2}, 3, true},
      {{.truncate_after = 5, .times = 4}, 5, true},
      {{.status = 404, .times = 4}, 5, true},
      {{.status = 500, .times = 5}, 5, false},
      {{.status = 502}, 5, false},
  };
  for (const auto& c : cases) {
    ForgeSetup s;
    s.serve_installer(s.modern("result=true\n"));
    s.service.inject(kInstallerPath + ".sha1", c.fault);
    auto result = s.install();
    EXPECT_EQ(s.service.count(kInstallerPath + ".sha1"), c.digest_requests);
    if (c.installed) {
      EXPECT_TRUE(result) << result.error().message();
      // The retries concern the digest alone; the jar itself is fetched once.
      EXPECT_EQ(s.service.count(kInstallerPath), 1u);
    } else {
      ASSERT_FALSE(result);
      EXPECT_EQ(result.error().message(), "Could not get the checksum of the forge installer");
      EXPECT_EQ(s.service.count(kInstallerPath), 0u) << "never fetched, never run";
      EXPECT_FALSE(fs::exists(s.context.dirs.versions_dir));
    }
  }
}

TEST(ForgeInstall, AMissingJavaIsAnIoErrorAndTheInstallerStillGoes) {
  ForgeSetup s;
  s.serve_installer(s.modern("result=true\n"));
  // The download works and the failure comes when the missing program is started, so there is an
  // installer file to clean up.
  s.java = s.home.root() / "no-java";
  auto result = s.install();
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), Error::Kind::Io);
  EXPECT_FALSE(fs::exists(s.context.temp_dir / "forge-installer-47.2.0.jar"));
}

TEST(ForgeInstall, VersionsThatWouldLeaveTheirDirectoryFailBeforeAnyRequest) {
  ForgeSetup s;
  // The slashes would lead the installer's file name out of the temporary directory.
  auto slash = s.install("47/../../x");
  ASSERT_FALSE(slash);
  EXPECT_EQ(slash.error().kind(), Error::Kind::Io);
  // Here the Minecraft version is the bad part, and it is refused with a message of its own
  // because it goes into the version id.
  auto bad_id = install::forge::install("1.20/1", "47.2.0", s.java, s.context, s.stages.reporter);
  ASSERT_FALSE(bad_id);
  EXPECT_EQ(bad_id.error().message(), "Could not understand forge version");
  EXPECT_TRUE(s.service.requests().empty());
}

TEST(ForgeBootstrapper, VersionedBootstrapperRefusesAmbiguousProfiles) {
  pelmo_testing::TempHome home;
  const fs::path boot = home.root() / "boot.jar";
  pelmo_testing::write_file(boot, install::forge::versioned_bootstrapper().jar);
  struct Case {
    std::string profile;
    std::string message;
  };
  // In turn: two ids in one section, a missing section, and a section without its field. Each must
  // be refused, as a guess would write the new id in the wrong place.
  const std::vector<Case> cases = {
      {R"({"install": {"target": "a"}, "versionInfo": {"id": "a", "id": "b"}})",
       R"(Multiple candidates for field "id" in section "versionInfo")"},
      {R"({"versionInfo": {"id": "a"}})", R"(Section "install" not found in install_profile.json)"},
      {R"({"install": {"path": "a"}, "versionInfo": {"id": "a"}})",
       R"(Field "target" not found in section "install")"},
  };
  for (const auto& c : cases) {
    const fs::path installer = home.root() / "installer.jar";
    install_testing::fake_installer("forge-legacy")
        .add("install_profile.json", c.profile)
        .write(installer);
    // The installer comes after the bootstrapper on the class path, and 2>&1 joins both streams so
    // that the message and the result line can be checked together.
    auto run = pelmo_testing::run_command(install_testing::machine_java().string() + " -cp '" +
                                          boot.string() + ":" + installer.string() +
                                          "' app.tavrik.Bootstrap '" + home.root().string() +
                                          "' 1.20.1-forge-47.2.0 2>&1");
    EXPECT_EQ(run.status, 1) << c.profile;
    EXPECT_NE(run.out.find(c.message), std::string::npos) << run.out;
    // The last line is "false", the same result line that the runner looks for, so a refusal reads
    // as a failed install.
    EXPECT_TRUE(run.out.ends_with("false\n")) << run.out;
  }
  // Three arguments are one too many. The usage text is then the entire output, without a result
  // line.
  auto usage = pelmo_testing::run_command(install_testing::machine_java().string() + " -cp '" +
                                          boot.string() + "' app.tavrik.Bootstrap a b c 2>&1");
  EXPECT_EQ(usage.status, 1);
  EXPECT_EQ(usage.out, "Usage: bootstrapper <minecraft-dir> [target-version-id]\n");
}

TEST(ForgeBootstrapper, TheVersionIdIsWrittenAsAJsonString) {
  ForgeSetup s;
  auto jar = install_testing::fake_installer("forge-legacy");
  jar.add("install_profile.json", R"({"install": {"target": "x"}, "versionInfo": {"id": "x"}})");
  const fs::path installer = s.context.temp_dir / "installer.jar";
  jar.write(installer);
  // The id contains a quote and a backslash, which would break the profile if they were pasted in
  // unescaped.
  ASSERT_TRUE(install::forge::run_helper(install::forge::versioned_bootstrapper(),
                                         {s.context.dirs.minecraft_dir.string(), "q\"uote\\d"},
                                         s.java, installer, s.context.temp_dir, s.stages.reporter));
  // The fake stores the profile under the id as the JSON text has it.
  const std::string profile = pelmo_testing::read_file(s.version_file(R"(q\"uote\\d)"));
  EXPECT_NE(profile.find(R"("target": "q\"uote\\d")"), std::string::npos) << profile;
  // run_helper removes the bootstrapper it unpacked, though the installer was put there by the
  // test.
  EXPECT_FALSE(fs::exists(s.context.temp_dir / install::forge::kBootstrapperFile));
}
