/*
 * Follows an update query from its parts to the whole: versions are parsed and ordered, the JSON
 * answer is read, the request address is built, and `check` joins these against a fake HTTP
 * service. A check ends in one of three ways: an offer, an empty optional when there is nothing
 * newer, or an error. The tests keep the last two apart, since being up to date is not a failure.
 */
#include "update/manifest.hpp"

#include <gtest/gtest.h>

#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"
#include "update/semver.hpp"

using update::Error;
using update::install::InstallForm;
using update::manifest::is_newer;

TEST(UpdateSemVer, OrderFollowsPrecedenceThenBuildMetadata) {
  // Each pair: the first is older than the second.
  const std::pair<const char*, const char*> ascending[] = {
      {"0.1.0-alpha.3", "0.1.0"},       {"0.1.0-alpha.3", "0.1.0-alpha.10"},
      {"1.0.0-alpha", "1.0.0-alpha.1"}, {"1.0.0-alpha.1", "1.0.0-alpha.beta"},
      {"1.0.0-beta.11", "1.0.0-rc.1"},  {"1.9.0", "1.10.0"},
      {"1.2.0+1", "1.2.0+2"},           {"1.2.0", "1.2.0+b"},
      {"1.2.0+9", "1.2.0+10"},          {"1.2.0+1", "1.2.0+01"},
      {"1.2.0+1", "1.2.0+a"},           {"1.2.0+a", "1.2.0+a.0"},
      {"1.2.0-rc.1+zzz", "1.2.0"},      {"1.0.0", "18446744073709551615.0.0"},
  };
  for (auto [older, newer] : ascending) {
    auto a = update::semver::parse(older);
    auto b = update::semver::parse(newer);
    ASSERT_TRUE(a && b) << older << " " << newer;
    // Checked in both directions, so a comparison that is not antisymmetric fails as well.
    EXPECT_TRUE(update::semver::compare(*a, *b) < 0) << older << " < " << newer;
    EXPECT_TRUE(update::semver::compare(*b, *a) > 0) << newer << " > " << older;
  }
  auto same = update::semver::parse("1.2.3-x.7+b.1");
  ASSERT_TRUE(same);
  EXPECT_TRUE(update::semver::compare(*same, *same) == 0);
  EXPECT_EQ(same->to_string(), "1.2.3-x.7+b.1");
}

TEST(UpdateSemVer, RejectsWhatTheSyntaxForbids) {
  // 18446744073709551616 is one more than 64 bits can hold and must be refused, not wrapped round
  // to 0. A leading "v" is refused too, so callers have to trim it first.
  for (const char* bad :
       {"latest", "", "1", "1.2", "1.2.3.4", "01.2.3", "1.02.3", "1.2.3-", "1.2.3-01", "1.2.3-a..b",
        "1.2.3+", "1.2.3+a_b", "1.2.3-ä", "18446744073709551616.0.0", " 1.2.3", "v1.2.3"}) {
    EXPECT_FALSE(update::semver::parse(bad)) << '"' << bad << '"';
  }
  EXPECT_TRUE(update::semver::parse("1.2.3+007"));  // build metadata keeps its zeros
}

TEST(UpdateManifest, NewerAgainstTheRunningVersion) {
  // Strips every leading "v" in either case, not just one.
  EXPECT_EQ(update::manifest::trim_version("vV1.0.0"), "1.0.0");
  // Two rules at once: the "v" is trimmed before parsing, and a release is newer than its own
  // prerelease.
  EXPECT_EQ(is_newer("v0.1.0", "0.1.0-alpha.3"), true);
  EXPECT_EQ(is_newer("0.1.0-alpha.10", "0.1.0-alpha.3"), true);
  EXPECT_EQ(is_newer("0.1.0-alpha.3", "0.1.0-alpha.3"), false);
  EXPECT_EQ(is_newer("0.0.9", "0.1.0-alpha.3"), false);
  pelmo_testing::LogCapture log;
  // `nullopt` says the versions cannot be compared, which is kept apart from false for "not
  // newer".
  EXPECT_EQ(is_newer("latest", "0.1.0-alpha.3"), std::nullopt);
  EXPECT_TRUE(log.contains("update::manifest", "could not compare update version "));
  EXPECT_TRUE(log.contains("update::manifest", " against 0.1.0-alpha.3; ignoring"));
}

TEST(UpdateManifest, AnswerKeysAndTypes) {
  // Only these three keys are required. The unknown key `extra` is passed over, and missing notes
  // become an empty string.
  auto minimal = update::manifest::parse_update_info(
      R"({"version":"1.0.0","url":"https://h/a.AppImage","signature":"s","extra":1})");
  ASSERT_TRUE(minimal) << minimal.error();
  EXPECT_EQ(minimal->notes, "");
  EXPECT_EQ(minimal->sha256, std::nullopt);
  EXPECT_EQ(minimal->size, std::nullopt);
  auto full = update::manifest::parse_update_info(
      R"({"version":"1.0.0","url":"u","signature":"s","notes":"n","pub_date":"d",
          "sha256":"AB","size":18446744073709551615})");
  ASSERT_TRUE(full);
  // The digest is kept as written, without folding its case.
  EXPECT_EQ(full->sha256, "AB");
  EXPECT_EQ(full->size, 18446744073709551615ULL);
  // Null counts as absent for these two keys, while `notes` may be left out but not be null. The
  // version "1" passes because parsing the answer does not check version syntax.
  EXPECT_TRUE(update::manifest::parse_update_info(
      R"({"version":"1","url":"u","signature":"s","sha256":null,"size":null})"));
  // Also refused are a repeated key, where the last value could otherwise win silently, and text
  // after the closing brace.
  for (const char* bad : {
           R"({"version":"1.0.0","url":"u"})",
           R"({"version":"1.0.0","url":"u","signature":"s","version":"2.0.0"})",
           R"({"version":1,"url":"u","signature":"s"})",
           R"({"version":"1","url":"u","signature":"s","size":-1})",
           R"({"version":"1","url":"u","signature":"s","size":1.5})",
           R"({"version":"1","url":"u","signature":"s","notes":null})",
           R"(["version"])",
           R"({"version":"1","url":"u","signature":"s"} x)",
       }) {
    EXPECT_FALSE(update::manifest::parse_update_info(bad)) << bad;
  }
}

TEST(UpdateManifest, RequestAddress) {
  auto url = update::manifest::check_url("https://u.example/update/v1", "stable",
                                         InstallForm::AppImage, "1.0.0");
  ASSERT_TRUE(url);
  // The system and architecture in the expected address are those of the build, so this holds on
  // 64-bit x86 Linux.
  EXPECT_EQ(*url, "https://u.example/update/v1/stable/linux/x86_64/1.0.0?kind=appimage");
  auto odd = update::manifest::check_url("https://u.example/update/v1", "beta",
                                         InstallForm::Portable, "1.0.0+a/b c");
  ASSERT_TRUE(odd);
  // The version must remain one path segment: "1.0.0+a/b c" has its slash escaped to %2F and its
  // space to %20, while the plus stays.
  EXPECT_EQ(*odd, "https://u.example/update/v1/beta/linux/x86_64/1.0.0+a%2Fb%20c?kind=portable");
  auto bad = update::manifest::check_url("not a url", "stable", InstallForm::AppImage, "1.0.0");
  ASSERT_FALSE(bad);
  EXPECT_EQ(bad.error().kind(), Error::Kind::InvalidUrl);
  EXPECT_TRUE(bad.error().message().starts_with("the update URL is not valid: "));
  // This address parses well, so it is the scheme that gets it refused.
  auto ftp = update::manifest::check_url("ftp://u.example/update/v1", "stable",
                                         InstallForm::AppImage, "1.0.0");
  ASSERT_FALSE(ftp);
  EXPECT_EQ(ftp.error().kind(), Error::Kind::InvalidUrl);
  // Also parses, but a `mailto` address has no path to append segments to, hence a different
  // message.
  auto no_base = update::manifest::check_url("mailto:updates@example.org", "stable",
                                             InstallForm::AppImage, "1.0.0");
  ASSERT_FALSE(no_base);
  EXPECT_EQ(no_base.error().message(),
            "the update endpoint cannot be built: URL cannot be used as a base URL");
}

class UpdateManifestCheck : public ::testing::Test {
 protected:
  update::Context context() const {
    update::Context c;
    c.http = pelmo_testing::http();
    c.launcher_dir = home_.data_home() / "pelmo";
    c.service_base = fake_.url("/update/v1");
    return c;
  }
  // The default has to equal the last segment of `kPath`, because the running version is part of
  // the address requested.
  auto check(std::string_view running = "0.1.0-alpha.3") const {
    return update::manifest::check(context(), "stable", InstallForm::AppImage, running);
  }
  // Without the query: the fake service finds its answer by path alone but records the full
  // target.
  static constexpr const char* kPath = "/update/v1/stable/linux/x86_64/0.1.0-alpha.3";

  pelmo_testing::TempHome home_;
  pelmo_testing::FakeService fake_;
};

TEST_F(UpdateManifestCheck, AnswersOfTheService) {
  fake_.serve_json(kPath, {{"version", "v0.1.0"}, {"url", "http://x/a"}, {"signature", "s"}});
  auto offer = check();
  ASSERT_TRUE(offer) << offer.error().message();
  // The outer value tells whether the check worked, the inner one whether there is an offer.
  ASSERT_TRUE(offer->has_value());
  // The "v" is trimmed for comparing only; the offer keeps the version as the service wrote it.
  EXPECT_EQ((*offer)->version, "v0.1.0");
  ASSERT_EQ(fake_.requests().size(), 1u);
  EXPECT_EQ(fake_.requests()[0].target, std::string(kPath) + "?kind=appimage");

  // Replaces the previous answer for this path. The offered version equals the running one, so the
  // result is empty.
  fake_.serve_json(kPath, {{"version", "0.1.0-alpha.3"}, {"url", "u"}, {"signature", "s"}});
  auto same = check();
  ASSERT_TRUE(same);
  EXPECT_FALSE(same->has_value());

  // HTTP 204 carries no body, so it has to be handled before any JSON is parsed.
  fake_.handle("GET", kPath, [](const auto&) { return pelmo_testing::Response{204, ""}; });
  auto none = check();
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->has_value());
}

TEST_F(UpdateManifestCheck, FailuresBecomeTheirErrors) {
  fake_.inject(kPath, {.status = 500});
  auto status = check();
  ASSERT_FALSE(status);
  EXPECT_EQ(status.error().message(), "the update server answered with HTTP 500");
  // Otherwise the injected 500 would go on hiding the answers served below.
  fake_.clear_faults();

  fake_.serve(kPath, "{not json", "application/json");
  auto undecodable = check();
  ASSERT_FALSE(undecodable);
  EXPECT_EQ(undecodable.error().kind(), Error::Kind::Request);
  EXPECT_TRUE(undecodable.error().message().starts_with("the update request failed: "));

  // Well-formed JSON that lacks a required key ends in the same error kind as JSON that cannot be
  // parsed.
  fake_.serve_json(kPath, {{"version", "1.0.0"}, {"url", "u"}});  // no signature
  auto unsigned_offer = check();
  ASSERT_FALSE(unsigned_offer);
  EXPECT_EQ(unsigned_offer.error().kind(), Error::Kind::Request);

  // The whole body would be a valid offer, so the failure below comes from the cut alone. Its
  // first ten bytes are just `{"version"`.
  const std::string body = R"({"version":"1.0.0","url":"u","signature":"s"})";
  fake_.serve(kPath, body, "application/json");
  fake_.inject(kPath, {.truncate_after = 10});
  auto truncated = check();
  ASSERT_FALSE(truncated);
  EXPECT_EQ(truncated.error().kind(), Error::Kind::Request);
}
