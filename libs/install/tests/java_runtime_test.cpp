/*
 * Installs Java runtimes from a fake service and checks what lands on disk, what is requested and
 * which error comes back. RuntimeSetup holds an editable picture of the remote side: files becomes
 * the manifest and linux_components the Linux part of the index. Tests change those first, then
 * call install(), which publishes both and runs the installer against them. Files are served under
 * /files/, so counting those requests shows whether a refusal came before any file download.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "install/java.hpp"
#include "install_fixtures.hpp"
#include "version/java_runtime.hpp"

namespace fs = std::filesystem;
using install::Error;
using json = nlohmann::json;

namespace {

const std::string kIndexPath(version::java_runtime::kIndexPath);
const java_discovery::resolve::Platform kLinuxX64{"linux", "x64"};

// The hash and size given here describe no real manifest. publish() overwrites them for builds
// that point at /manifest.json; a build with another address keeps them.
json runtime_build(const std::string& manifest_url) {
  return {{"availability", {{"group", 1}, {"progress", 100}}},
          {"manifest", {{"sha1", "0"}, {"size", 1}, {"url", manifest_url}}},
          {"version", {{"name", "17.0.8"}, {"released", "2023-07-18T00:00:00+00:00"}}}};
}

// Hash and size are computed from the same body that gets served, so the entry matches its
// download.
json file_entry(const std::string& url, const std::string& body, bool executable) {
  return {
      {"type", "file"},
      {"executable", executable},
      {"downloads",
       {{"raw", {{"sha1", pelmo_testing::sha1_hex(body)}, {"size", body.size()}, {"url", url}}}}}};
}

// Member order matters: context is built from service and home, and the constructor then copies
// its endpoints and HTTP client into settings. The default state is one installable runtime for
// version 1.20.1 with two files, one link and one directory entry.
struct RuntimeSetup {
  pelmo_testing::TempHome home;
  pelmo_testing::FakeService service;
  install::Context context = install_testing::make_context(service, home);
  download::Progress progress;
  download::DownloadSettings settings;
  json linux_components = json::object();
  json files = json::object();
  // bin/java hands over to the machine's JDK, so the installed runtime really runs.
  const std::string java_script =
      "#!/bin/sh\nexec '" + install_testing::machine_java().string() + "' \"$@\"\n";

  RuntimeSetup() {
    settings.endpoints = context.endpoints;
    settings.http = context.http;
    write_version("1.20.1",
                  R"("javaVersion": {"component": "java-runtime-gamma", "majorVersion": 17},)");
    add_file("bin/java", java_script, true);
    add_file("lib/libjli.so", "library", false);
    files["lib/jli-link"] = {{"type", "link"}, {"target", "libjli.so"}};
    files["legal"] = {{"type", "directory"}};
    linux_components["java-runtime-gamma"] =
        json::array({runtime_build(service.url("/manifest.json"))});
  }

  // The java text is pasted in front of mainClass, so it must be empty or a complete member that
  // ends with a comma. Calling this again for the same id replaces the earlier document.
  void write_version(const std::string& id, const std::string& java) {
    pelmo_testing::write_file(context.dirs.versions_dir / id / (id + ".json"),
                              R"({"id": ")" + id + R"(", )" + java + R"( "mainClass": "Main",
        "libraries": [{"name": "com.example:lib:1.0", "downloads": {"artifact": {
          "path": "com/example/lib/1.0/lib-1.0.jar", "url": "https://x/lib.jar"}}}]})");
  }
  // The path is both the key in the manifest, which decides where the file is installed, and the
  // tail of the download address.
  void add_file(const std::string& path, const std::string& body, bool executable) {
    service.serve("/files/" + path, body);
    files[path] = file_entry(service.url("/files/" + path), body, executable);
  }
  // The index names the manifest as it is served now.
  void publish() {
    // The text is dumped once, then hashed, measured and served, so the index always agrees with
    // the bytes sent.
    const std::string manifest = json{{"files", files}}.dump();
    json index;
    for (const char* key : {"gamecore", "linux-i386", "mac-os", "mac-os-arm64", "windows-arm64",
                            "windows-x64", "windows-x86"}) {
      index[key] = json::object();
    }
    index["linux"] = linux_components;
    for (auto& [component, builds] : index["linux"].items()) {
      for (auto& build : builds) {
        // Leaves builds with another manifest address alone, such as the /other-manifest.json one.
        if (build["manifest"]["url"] != service.url("/manifest.json")) continue;
        build["manifest"]["sha1"] = pelmo_testing::sha1_hex(manifest);
        build["manifest"]["size"] = manifest.size();
      }
    }
    service.serve_json(kIndexPath, index);
    service.serve("/manifest.json", manifest, "application/json");
  }
  // Publishes on each call, so edits to files or linux_components count up to this point. A reply
  // that a test wants to override has to be set after publishing, which means calling the
  // installer directly.
  std::expected<fs::path, Error> install(
      const std::string& minecraft = "1.20.1",
      const java_discovery::resolve::Platform& platform = kLinuxX64) {
    publish();
    instance::InstanceRuntime runtime{minecraft, std::nullopt, std::nullopt};
    return install::java::install_java_runtime(runtime, context, settings, progress, platform, {});
  }
  // The folder is named linux_amd64 although the platform is given as x64 and the index key is
  // plain linux.
  fs::path runtime_dir(const std::string& component = "java-runtime-gamma") const {
    return context.dirs.runtime_dir / "linux_amd64" / component;
  }
  // The prefix leaves out requests for the index and the manifest, which every successful install
  // also needs on its first run.
  std::size_t file_requests() const {
    std::size_t n = 0;
    for (const auto& r : service.requests()) n += r.path.starts_with("/files/");
    return n;
  }
};

}  // namespace

TEST(JavaRuntimeInstall, InstallsFilesLinksAndModesAndTheRuntimeRuns) {
  RuntimeSetup s;
  // A file where a link goes is replaced by the link.
  pelmo_testing::write_file(s.runtime_dir() / "lib" / "jli-link", "stale");
  auto result = s.install();
  ASSERT_TRUE(result) << result.error().message();
  const fs::path dir = s.runtime_dir();
  EXPECT_EQ(*result, dir);
  struct stat st {};
  ASSERT_EQ(::stat((dir / "bin" / "java").c_str(), &st), 0);
  // The mask drops the file type bits and keeps the permissions together with the set-id and
  // sticky bits, so a stray special bit would fail the comparison too.
  EXPECT_EQ(st.st_mode & 07777, 0755u);
  EXPECT_EQ(fs::read_symlink(dir / "lib" / "jli-link"), "libjli.so");
  EXPECT_EQ(pelmo_testing::read_file(dir / "lib" / "jli-link"), "library");
  EXPECT_FALSE(fs::exists(dir / "legal")) << "directories exist only through their contents";

  auto version =
      pelmo_testing::run_command("'" + (dir / "bin" / "java").string() + "' -version 2>&1");
  EXPECT_EQ(version.status, 0);
  EXPECT_NE(version.out.find("version"), std::string::npos) << version.out;

  // A second run finds every file in place and fetches none; modes are set again.
  fs::permissions(dir / "bin" / "java", fs::perms::owner_read | fs::perms::owner_write);
  const std::size_t fetched = s.file_requests();
  // The two are bin/java and lib/libjli.so; the link and the directory entry need no download.
  EXPECT_EQ(fetched, 2u);
  ASSERT_TRUE(s.install());
  EXPECT_EQ(s.file_requests(), fetched);
  ASSERT_EQ(::stat((dir / "bin" / "java").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0755u);
}

// The first two entries put the link itself outside, the last two put it inside lib with a target
// outside. From lib, "../../../x" climbs past the runtime folder and linux_amd64 and ends at x in
// the runtime root.
TEST(JavaRuntimeInstall, EntriesThatWouldReachOutsideTheRuntimeCreateNothing) {
  const std::vector<std::pair<std::string, json>> entries = {
      {"../x", {{"type", "link"}, {"target", "bin"}}},
      {"/tmp/abs-link", {{"type", "link"}, {"target", "bin"}}},
      {"lib/out", {{"type", "link"}, {"target", "../../../x"}}},
      {"lib/abs", {{"type", "link"}, {"target", "/etc/passwd"}}},
  };
  for (const auto& [path, entry] : entries) {
    RuntimeSetup s;
    s.files[path] = entry;
    auto result = s.install();
    ASSERT_FALSE(result) << path;
    EXPECT_EQ(result.error().kind(), Error::Kind::Message) << path;
    EXPECT_EQ(s.file_requests(), 0u) << "refused before anything is downloaded";
    EXPECT_FALSE(fs::exists(s.context.dirs.runtime_dir / "linux_amd64" / "x"));
    EXPECT_FALSE(fs::exists(s.runtime_dir()));
  }
  for (const char* path : {"../escaped-file", "/tmp/escaped-file"}) {
    RuntimeSetup s;
    s.add_file("escaped", "data", true);
    // Reuses a valid, served entry under the bad path, so the path is the only thing that can
    // cause the refusal.
    s.files[path] = s.files["escaped"];
    EXPECT_FALSE(s.install()) << path;
    EXPECT_FALSE(fs::exists(s.context.dirs.runtime_dir / "linux_amd64" / "escaped-file"));
  }
  // Absolute paths do not depend on the temporary home, so they are checked once after all the
  // cases.
  EXPECT_FALSE(fs::exists("/tmp/abs-link"));
  EXPECT_FALSE(fs::exists("/tmp/escaped-file"));
}

TEST(JavaRuntimeInstall, ALinkThroughAnotherLinkMayNotClimbOut) {
  RuntimeSetup s;
  // "up" leads to the runtime's own directory, so "up/up/out" would sit in it
  // and its ".." would leave it, though the names alone stay inside.
  s.files["up"] = {{"type", "link"}, {"target", "."}};
  s.files["up/up/out"] = {{"type", "link"}, {"target", "../x"}};
  auto result = s.install();
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), Error::Kind::Message);
  // With "up" pointing at ".", "up/up/out" would be created as "out" directly in the runtime
  // folder. Its target "../x" would then mean linux_amd64/x, whereas by names alone it reads as
  // "up/x".
  EXPECT_FALSE(fs::is_symlink(s.runtime_dir() / "out"));
}

// Two different failures: a component listed with no builds gives a message, while an architecture
// that the index has no key for gives NoJavaRuntime before any manifest is requested.
TEST(JavaRuntimeInstall, NoRuntimeForTheComponentPlatformOrList) {
  {
    RuntimeSetup s;  // without javaVersion the legacy runtime is asked for
    s.write_version("1.7.10", "");
    s.linux_components["jre-legacy"] = json::array();
    auto result = s.install("1.7.10");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().message(), "No supported java runtime");
  }
  for (const char* arch : {"aarch64", "arm"}) {
    RuntimeSetup s;
    auto result = s.install("1.20.1", {"linux", arch});
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind(), Error::Kind::NoJavaRuntime);
    EXPECT_EQ(s.service.count("/manifest.json"), 0u);
  }
}

TEST(JavaRuntimeInstall, TheFirstOfSeveralBuildsIsInstalled) {
  RuntimeSetup s;
  s.linux_components["java-runtime-gamma"].push_back(
      runtime_build(s.service.url("/other-manifest.json")));
  ASSERT_TRUE(s.install());
  EXPECT_EQ(s.service.count("/other-manifest.json"), 0u);
}

TEST(JavaRuntimeInstall, ErrorRepliesNameTheirStatusAndAddress) {
  struct Case {
    std::string path;  // the document that fails
    int status;
    const char* body;
    const char* message;  // after the address; the whole message when it has none
  } cases[] = {
      {kIndexPath, 404, "", "HTTP status 404 for "},
      {kIndexPath, 500, "<html>oops</html>", "HTTP status 500 for "},
      {kIndexPath, 200, "<html>not json</html>", "Invalid JSON body: "},
      {"/manifest.json", 404, "{}", "HTTP status 404 for "},
  };
  for (const auto& c : cases) {
    RuntimeSetup s;
    s.publish();
    // Registered after publish(), and the installer is then called directly, because install()
    // would publish again and put the normal replies back.
    s.service.handle("GET", c.path, [&](const auto&) {
      return pelmo_testing::Response{c.status, c.body, "text/html", {}};
    });
    instance::InstanceRuntime runtime{"1.20.1", std::nullopt, std::nullopt};
    auto result = install::java::install_java_runtime(runtime, s.context, s.settings, s.progress,
                                                      kLinuxX64, {});
    ASSERT_FALSE(result) << c.path << " " << c.status;
    EXPECT_EQ(result.error().kind(), Error::Kind::Http);
    // The address follows the prefix only for failed statuses. With status 200 the parser's own
    // text comes after it, so just the start of that message is compared.
    const std::string expected =
        std::string(c.message) + (c.status == 200 ? "" : s.service.url(c.path));
    EXPECT_TRUE(result.error().message().starts_with(expected)) << result.error().message();
    if (c.status != 200) {
      EXPECT_EQ(result.error().message(), expected);
    }
    EXPECT_EQ(s.file_requests(), 0u);
  }
}

TEST(JavaRuntimeInstall, AComponentThatIsNotOneDirectoryNameIsRefused) {
  for (const char* component : {"../../escape", "..", "a/b", ""}) {
    RuntimeSetup s;
    s.write_version("1.20.1", R"("javaVersion": {"component": ")" + std::string(component) +
                                  R"(", "majorVersion": 17},)");
    // The index does list the odd name with a working build, so the refusal comes from the name
    // and not from a missing entry.
    s.linux_components[component] = json::array({runtime_build(s.service.url("/manifest.json"))});
    auto result = s.install();
    ASSERT_FALSE(result) << component;
    EXPECT_EQ(result.error().message(),
              "Invalid Java runtime component: \"" + std::string(component) + "\"");
    EXPECT_TRUE(s.service.requests().empty()) << "refused before anything is fetched";
    // From linux_amd64, "../../escape" climbs over the runtime root and would land beside it,
    // which is the place checked here.
    EXPECT_FALSE(fs::exists(s.context.dirs.runtime_dir.parent_path() / "escape"));
  }
}

// The setup writes a document for 1.20.1 only, so 1.99 has none to read. Here that is an error,
// unlike the language lookup, which treats an absent document as a modern version.
TEST(JavaRuntimeInstall, AMissingVersionDocumentIsAnIoError) {
  RuntimeSetup s;
  auto result = s.install("1.99");
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), Error::Kind::Io);
}
