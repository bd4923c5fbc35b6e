/*
 * Checks how launch rules are evaluated, how machine names and OS versions are normalised, and how
 * a version's library list becomes download paths and URLs. Rules and libraries are written as
 * JSON text, parsed by a small helper and passed on with a fixed Linux host, so those results do
 * not depend on the machine running the tests. Library tests go through one wrapper that supplies
 * the same context, and they compare results in input order.
 */
#include <gtest/gtest.h>

#include "shared/platform.hpp"
#include "version/libraries.hpp"
#include "version/rules.hpp"

using version::Platform;
using version::Value;

namespace {

// OS name, architecture and version, in that order. The rows on `os` conditions are written
// against these values, so changing one changes their expected outcomes.
const Platform kLinuxHost{"linux", "x64", "12.0.0"};

Value parse(const char* text) {
  return Value::parse(text);
}

}  // namespace

// The rows fit one reading: an empty list allows, a non-empty list starts as refused, and the last
// rule that applies decides. So disallow followed by allow for linux gives true, and a disallow
// whose feature is off still leaves false. The pattern `(12` is not a valid regular expression;
// its disallow rule does not apply, and the earlier allow stands.
TEST(Rules, TableOfCases) {
  struct Case {
    const char* rules;
    bool allowed;
  } cases[] = {
      {R"([])", true},
      {R"([{"os":{"name":"linux"}}])", false},  // no action: ignored
      {R"([{"action":"allow"},{"action":"disallow","os":{"name":"osx"}}])", true},
      {R"([{"action":"allow"},{"action":"disallow","os":{"name":"linux"}}])", false},
      {R"([{"action":"disallow"},{"action":"allow","os":{"name":"linux"}}])", true},
      {R"([{"action":"allow","os":{"name":"Linux"}}])", false},  // exact comparison
      {R"([{"action":"allow","os":{"version":"^12\\."}}])", true},
      {R"([{"action":"allow","os":{"version":"^10\\."}}])", false},
      {R"([{"action":"allow","os":{"version":".0.0"}}])", true},  // searched, not anchored
      {R"([{"action":"allow"},{"action":"disallow","os":{"version":"(12"}}])", true},
      {R"([{"action":"allow","os":{"arch":"x86"}}])", false},
      {R"([{"action":"allow","os":{"arch":"x64"}}])", true},
      {R"([{"action":"allow","os":"linux"}])", true},  // wrong type sets no condition
      {R"([{"action":"allow","features":{"is_demo_user":true}}])", false},
      {R"([{"action":"allow","features":{}}])", true},
      {R"([{"action":"disallow","features":{"has_custom_resolution":true}}])", false},
      {R"([{"action":"deny"}])", false},
      {R"([{"action":"allow","os":{"name":"linux","arch":"x64"}}])", true},
  };
  for (const auto& c : cases) {
    // The empty braces mean that no feature is enabled, so a rule asking for one cannot match in
    // this loop.
    EXPECT_EQ(version::check_rules(parse(c.rules), {}, kLinuxHost), c.allowed) << c.rules;
  }
  // A named feature matches only when it is enabled and asked for with true.
  auto demo = parse(R"([{"action":"allow","features":{"is_demo_user":true}}])");
  EXPECT_TRUE(version::check_rules(demo, {"is_demo_user"}, kLinuxHost));
  // The feature is enabled in the call below, so the number 1 in place of true is what stops the
  // match.
  auto not_true = parse(R"([{"action":"allow","features":{"is_demo_user":1}}])");
  EXPECT_FALSE(version::check_rules(not_true, {"is_demo_user"}, kLinuxHost));
}

TEST(Rules, MachineNamesAndOsVersions) {
  EXPECT_EQ(shared::platform::arch_name("x86_64"), "x64");
  EXPECT_EQ(shared::platform::arch_name("amd64"), "x64");
  EXPECT_EQ(shared::platform::arch_name("arm64"), "aarch64");
  EXPECT_EQ(shared::platform::arch_name("armv7l"), "arm");
  EXPECT_EQ(shared::platform::arch_name("i386"), "x86");
  EXPECT_EQ(shared::platform::arch_name("riscv64"), "unknown");
  // Sends a mapped name through a rule, which shows that arch_name yields the spelling rules are
  // compared with: arm64 becomes aarch64.
  Platform arm{"linux", std::string(shared::platform::arch_name("arm64")), "1.0.0"};
  EXPECT_TRUE(
      version::check_rules(parse(R"([{"action":"allow","os":{"arch":"aarch64"}}])"), {}, arm));

  // Numeric versions are filled up to three parts, with or without quotes: 12 becomes 12.0.0.
  // Parts are read as numbers, so 22.04 becomes 22.4.0 and loses its leading zero.
  EXPECT_EQ(version::os_version_text("ID=debian\nVERSION_ID=\"12\"\n"), "12.0.0");
  EXPECT_EQ(version::os_version_text("VERSION_ID=22.04\n"), "22.4.0");
  // Without a VERSION_ID, a rolling BUILD_ID gives a fixed text. A VERSION_ID that is not a number
  // is returned as it is, and empty input gives "Unknown".
  EXPECT_EQ(version::os_version_text("ID=arch\nBUILD_ID=rolling\n"), "Rolling Release");
  EXPECT_EQ(version::os_version_text("VERSION_ID=\"tumbleweed\"\n"), "tumbleweed");
  EXPECT_EQ(version::os_version_text(""), "Unknown");
  // Asks the real machine, so this line passes only on Linux.
  EXPECT_EQ(version::host_platform().os_name, "linux");
}

namespace {

// The base URL ends in a slash because the expected URLs are the base directly followed by the
// library path.
version::Context context() {
  version::Context c;
  c.platform = kLinuxHost;
  c.libraries_base = "https://libraries.example/";
  return c;
}

// `libraries` must be the text of a JSON array; its elements are handed over as separate values.
std::expected<std::vector<version::ResolvedLibrary>, version::Error> resolve(
    const char* libraries) {
  return version::resolve_libraries(parse(libraries).get<std::vector<Value>>(), context());
}

}  // namespace

// Eight libraries give six results: `clientreq` false removes one and the macOS rule another. A
// library with a native for this OS yields only the native, even if it also lists an artifact. One
// whose `natives` lacks linux falls back to its artifact. The repeated `kept` library stays twice,
// so nothing is merged here.
TEST(Libraries, ResolvesNativesArtifactsAndMavenNames) {
  auto resolved = resolve(R"([
    {"name": "org.example:skipped:1", "clientreq": false},
    {"name": "org.example:kept:1", "clientreq": true},
    {"name": "org.example:mac-only:1", "rules": [{"action":"allow","os":{"name":"osx"}}]},
    {"name": "org.lwjgl:lwjgl-platform:2.9.4", "natives": {"linux": "natives-linux-${arch}"},
     "downloads": {"classifiers": {"natives-linux-64": {"url": "https://n/x.jar", "path": "n/x.jar",
                                                        "sha1": "abc", "size": -4}},
                   "artifact": {"url": "https://a/a.jar", "path": "a/a.jar"}}},
    {"name": "org.example.lib:lib-platform:1.0", "natives": {"linux": "natives-linux"}},
    {"name": "org.example:no-linux:1", "natives": {"windows": "natives-windows"},
     "downloads": {"artifact": {"url": "https://a/b.jar", "path": "a/b.jar", "sha1": "def", "size": 9}}},
    {"name": "org.example:loader:2.1", "url": "https://maven.example/"},
    {"name": "org.example:kept:1", "clientreq": true}
  ])");
  ASSERT_TRUE(resolved) << resolved.error().message();
  using version::LibraryKind;
  struct Expect {
    LibraryKind kind;
    const char* path;
    const char* url;
  } expected[] = {
      {LibraryKind::Artifact, "org/example/kept/1/kept-1.jar",
       "https://libraries.example/org/example/kept/1/kept-1.jar"},
      {LibraryKind::Native, "n/x.jar", "https://n/x.jar"},
      {LibraryKind::Native, "org/example/lib/lib-platform/1.0/lib-platform-1.0-natives-linux.jar",
       "https://libraries.example/org/example/lib/lib-platform/1.0/"
       "lib-platform-1.0-natives-linux.jar"},
      {LibraryKind::Artifact, "a/b.jar", "https://a/b.jar"},
      {LibraryKind::Artifact, "org/example/loader/2.1/loader-2.1.jar",
       "https://maven.example/org/example/loader/2.1/loader-2.1.jar"},
      {LibraryKind::Artifact, "org/example/kept/1/kept-1.jar",
       "https://libraries.example/org/example/kept/1/kept-1.jar"},
  };
  // Must come before the loop, which indexes `expected` by the size of the result.
  ASSERT_EQ(resolved->size(), std::size(expected));
  for (std::size_t i = 0; i < resolved->size(); ++i) {
    EXPECT_EQ((*resolved)[i].kind, expected[i].kind) << i;
    EXPECT_EQ((*resolved)[i].download.path, expected[i].path) << i;
    EXPECT_EQ((*resolved)[i].download.url, expected[i].url) << i;
  }
  // The classifier's digest is kept, its negative size dropped.
  EXPECT_EQ((*resolved)[1].download.sha1, "abc");
  EXPECT_FALSE((*resolved)[1].download.size);
  EXPECT_EQ((*resolved)[3].download.size, 9u);
  // This library has no `downloads`, so its path comes from the name alone and no digest is known.
  EXPECT_FALSE((*resolved)[0].download.sha1);
}

// Every occurrence of the placeholder is replaced, not just the first. With no `downloads`, the
// result becomes the classifier at the end of the file name.
TEST(Libraries, ArchPlaceholderBecomes64) {
  auto resolved =
      resolve(R"([{"name": "a:b:1", "natives": {"linux": "natives-${arch}-${arch}"}}])");
  ASSERT_TRUE(resolved);
  EXPECT_EQ(resolved->at(0).download.path, "a/b/1/b-1-natives-64-64.jar");
}

// Paths are checked whether they come from `downloads` or are built from the name. A `..` part is
// refused even when the path would still end up inside: `org/x/../1/..-1.jar` reduces to
// `org/1/..-1.jar`, yet it fails. A library without a name gets as far as the path check if it has
// an artifact; with neither, it is a plain "Bad Version JSON".
TEST(Libraries, FailuresEndTheResolution) {
  struct Case {
    const char* libraries;
    version::Error::Kind kind;
    const char* message;
  } cases[] = {
      {R"([{"name": "a:b:c:d"}])", version::Error::Kind::BadVersionJson, "Bad Version JSON"},
      {R"([{"url": "https://x/"}])", version::Error::Kind::BadVersionJson, "Bad Version JSON"},
      {R"([{"name": "a:b:1", "downloads": {"artifact": {"path": "p"}}}])",
       version::Error::Kind::Json, "missing field `url`"},
      {R"([{"downloads": {"artifact": {"url": "u", "path": "/etc/x"}}}])",
       version::Error::Kind::BadVersionJson,
       "Bad Version JSON: library path outside the libraries directory: /etc/x"},
      {R"([{"downloads": {"artifact": {"url": "u", "path": "a/../../x.jar"}}}])",
       version::Error::Kind::BadVersionJson,
       "Bad Version JSON: library path outside the libraries directory: a/../../x.jar"},
      {R"([{"name": "org.x:..:1"}])", version::Error::Kind::BadVersionJson,
       "Bad Version JSON: library path outside the libraries directory: org/x/../1/..-1.jar"},
      {R"([{"name": "/etc:x:1"}])", version::Error::Kind::BadVersionJson,
       "Bad Version JSON: library path outside the libraries directory: /etc/x/1/x-1.jar"},
      {R"([{"name": "a:b:1", "natives": {"linux": "../../x"}}])",
       version::Error::Kind::BadVersionJson,
       "Bad Version JSON: library path outside the libraries directory: a/b/1/b-1-../../x.jar"},
  };
  for (const auto& c : cases) {
    auto r = resolve(c.libraries);
    ASSERT_FALSE(r) << c.libraries;
    // The kind is checked besides the message because a missing `url` is reported as Json, while
    // bad names and paths are BadVersionJson.
    EXPECT_EQ(r.error().kind(), c.kind) << c.libraries;
    EXPECT_EQ(r.error().message(), c.message) << c.libraries;
  }
}
