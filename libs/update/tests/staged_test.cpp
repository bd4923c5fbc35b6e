/*
 * Runs the download and staging of updates against a fake HTTP service and checks the files, log
 * lines, errors and progress reports that come out. A test gets a published and signed artifact
 * from offer(), alters the offer or injects a server fault, hands it to stage() and then looks
 * into the updates folder of its own temporary home. Refusals fall into two groups: those made
 * before a request, which artifact_requests() proves, and those made during or after a transfer,
 * which must leave no trace of the artifact. One test goes on to apply the staged build, and the
 * last checks the record's JSON without a service.
 */
#include "update/staged.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"
#include "update/apply.hpp"
#include "update/minisign.hpp"
#include "update_test_support.hpp"

namespace fs = std::filesystem;
using update::Error;
using update::install::InstallForm;
using update::staged::UpdateProgress;

namespace {

// Pseudo-random bytes, so compression or patterns hide nothing.
std::string artifact_bytes(std::size_t size, unsigned seed = 7) {
  std::string out(size, '\0');
  unsigned x = seed;
  for (auto& c : out) {
    // The same size and seed give the same bytes in every run, so a failure can be repeated. The
    // arithmetic relies on unsigned wrap-around, which the language defines.
    x = x * 1103515245u + 12345u;
    // The low bits of such a generator have short cycles (bit 0 merely alternates), so each byte
    // is taken from bits 16 to 23.
    c = static_cast<char>(x >> 16);
  }
  return out;
}

}  // namespace

// Gives each test a fresh home, service and two key pairs. The context trusts only keys_; other_
// exists to make signatures that are well formed but come from the wrong key.
class UpdateStaging : public ::testing::Test {
 protected:
  UpdateStaging()
      : keys_(update_testing::KeyPair::generate(home_.root() / "keys", "release")),
        other_(update_testing::KeyPair::generate(home_.root() / "keys", "other")) {}

  // Leaves the running version, executable and environment unset, because staging is tested
  // without them; the test that applies a build fills them in on its copy.
  update::Context context() const {
    update::Context c;
    c.http = pelmo_testing::http();
    c.launcher_dir = home_.data_home() / "pelmo";
    c.service_base = fake_.url("/update/v1");
    c.public_key = keys_.public_key;
    return c;
  }
  fs::path updates() const { return home_.data_home() / "pelmo/updates"; }

  // Serves `bytes` as /files/<name> and returns an offer signed by `signer`.
  update::manifest::UpdateInfo offer(const std::string& bytes, const std::string& name = "a.bin",
                                     const update_testing::KeyPair* signer = nullptr,
                                     bool legacy = false) {
    // The signing program needs a real file, so the bytes are written here as well as served. The
    // folder lies outside updates(), so it cannot disturb the checks on what staging left there.
    const fs::path file = home_.root() / "published" / name;
    pelmo_testing::write_file(file, bytes);
    fake_.serve("/files/" + name, bytes);
    update::manifest::UpdateInfo info;
    info.version = "0.2.0";
    info.url = fake_.url("/files/" + name);
    // Without a signer the trusted key signs. Signature and digest both describe the unaltered
    // bytes, so an untouched offer passes every check and a test changes just the part it is
    // about.
    info.signature = (signer ? *signer : keys_).sign(file, legacy);
    info.sha256 = pelmo_testing::sha256_hex(bytes);
    return info;
  }

  std::size_t artifact_requests() const {
    auto all = fake_.requests();
    // Counts artifact downloads alone, by path. The list is held in one variable so that both
    // iterators belong to the same sequence.
    return static_cast<std::size_t>(std::count_if(
        all.begin(), all.end(), [](const auto& r) { return r.path.starts_with("/files/"); }));
  }

  auto stage(const update::manifest::UpdateInfo& info,
             update::staged::UpdateProgressListener progress = nullptr) const {
    return update::staged::download_and_stage(context(), info, InstallForm::AppImage, progress);
  }

  // The order of these members matters: they are initialised as declared, and the key pairs are
  // generated in a folder below home_, which therefore has to come first.
  pelmo_testing::TempHome home_;
  pelmo_testing::FakeService fake_;
  update_testing::KeyPair keys_;
  update_testing::KeyPair other_;
};

TEST_F(UpdateStaging, StagesAVerifiedArtifactWithItsRecord) {
  const std::string bytes = artifact_bytes(1 << 20);
  auto info = offer(bytes, "pelmo-0.2.0.AppImage");
  // With the size in the offer, the total can be reported before any byte has arrived.
  info.size = bytes.size();
  // The same signature text is what the real tool accepts.
  ASSERT_TRUE(keys_.verifies(home_.root() / "published/pelmo-0.2.0.AppImage", info.signature));

  std::vector<UpdateProgress> reports;
  // The listener is shared but captures the vector by reference, so the vector has to outlive
  // every report.
  auto listener = std::make_shared<std::function<void(const UpdateProgress&)>>(
      [&](const UpdateProgress& p) { reports.push_back(p); });
  pelmo_testing::LogCapture log;
  auto staged = stage(info, listener);
  ASSERT_TRUE(staged) << staged.error().message();

  const fs::path artifact = updates() / "pelmo-0.2.0.AppImage";
  EXPECT_EQ(pelmo_testing::read_file(artifact), bytes);
  // The .part name belongs to a running download; after success only the final name may remain.
  EXPECT_FALSE(fs::exists(updates() / "pelmo-0.2.0.AppImage.part"));
  const std::string digest = pelmo_testing::sha256_hex(bytes);
  // Compares the whole text, so key order, indent, the lower-case kind and the missing final
  // newline are all fixed here. A change to the writer has to change this expectation too.
  EXPECT_EQ(pelmo_testing::read_file(updates() / "pending.json"),
            "{\n  \"version\": \"0.2.0\",\n  \"kind\": \"appimage\",\n  \"artifact\": \"" +
                artifact.string() + "\",\n  \"sha256\": \"" + digest + "\"\n}");
  // The extra parentheses keep the commas inside the braces from being read as separators of macro
  // arguments.
  EXPECT_EQ(*staged, (update::staged::Staged{"0.2.0", "appimage", artifact.string(), digest}));
  EXPECT_TRUE(
      log.contains("update::staged", "update 0.2.0 downloaded and staged at " + artifact.string()));
  // The signature stays beside the artifact for the apply step.
  EXPECT_EQ(pelmo_testing::read_file(update::staged::signature_path(artifact)), info.signature);

  // 0, then one report per 256 KiB gained, then count/count.
  ASSERT_GE(reports.size(), 3u);
  EXPECT_EQ(reports.front().downloaded, 0u);
  EXPECT_EQ(reports.front().total, bytes.size());
  EXPECT_EQ(reports.back().downloaded, bytes.size());
  EXPECT_EQ(reports.back().total, bytes.size());
  // Leaves out the first report, which has no predecessor, and the last, which may come after less
  // than a full step.
  for (std::size_t i = 1; i + 1 < reports.size(); ++i) {
    EXPECT_GE(reports[i].downloaded - reports[i - 1].downloaded, update::staged::kProgressStep);
  }
  // Steps of exactly 256 KiB fit four times into 1 MiB; steps that overshoot a little use up the
  // body after three. Hence three or four reports between the first and the last.
  EXPECT_GE(reports.size() - 2, 3u);
  EXPECT_LE(reports.size() - 2, 4u);
}

TEST_F(UpdateStaging, ChunkedBodyWithoutSizeOrDigest) {
  const std::string bytes = artifact_bytes(1 << 20, 3);
  auto info = offer(bytes, "chunked.bin");
  // With no digest and no size in the offer, the signature is the only proof of the body.
  info.sha256.reset();
  fake_.handle("GET", "/files/chunked.bin", [bytes](const auto&) {
    pelmo_testing::Response r;
    // The read position lives behind a shared pointer, so copies of the callback continue at one
    // common place, and the lambda can advance it without being mutable.
    auto offset = std::make_shared<std::size_t>(0);
    r.chunks = [bytes, offset](std::string& piece) {
      // 1,048,576 bytes make 26 pieces of 40,000 and a last one of 8,576.
      piece = bytes.substr(*offset, 40'000);
      *offset += piece.size();
      // False comes together with the last piece, not after it, so the receiver has to use the
      // piece before it looks at the result.
      return *offset < bytes.size();
    };
    return r;
  });
  std::vector<UpdateProgress> reports;
  auto listener = std::make_shared<std::function<void(const UpdateProgress&)>>(
      [&](const UpdateProgress& p) { reports.push_back(p); });
  auto staged = stage(info, listener);
  ASSERT_TRUE(staged) << staged.error().message();
  EXPECT_EQ(pelmo_testing::read_file(updates() / "chunked.bin"), bytes);
  ASSERT_FALSE(reports.empty());
  // No total is known while the chunks arrive; once the body has ended, the count itself becomes
  // the total.
  EXPECT_EQ(reports.front().total, std::nullopt);
  EXPECT_EQ(reports.back().total, bytes.size());
}

TEST_F(UpdateStaging, UpperCaseDigestMatches) {
  auto info = offer("payload");
  // Only the offer's spelling of the digest changes, so staging succeeds only if hexadecimal
  // digits are compared without regard to case.
  std::transform(info.sha256->begin(), info.sha256->end(), info.sha256->begin(), ::toupper);
  ASSERT_TRUE(stage(info));
}

// A minisign signature carries the id of its key and its algorithm, so a foreign key or the legacy
// form can be refused from the text alone. The tests hold staging to that: no artifact request may
// be made.
TEST_F(UpdateStaging, BadSignaturesFailBeforeAnyDownload) {
  pelmo_testing::LogCapture log;
  struct Case {
    const char* what;
    update::manifest::UpdateInfo info;
  };
  std::vector<Case> cases;
  cases.push_back({"wrong key", offer("payload", "a.bin", &other_)});
  cases.push_back({"legacy", offer("payload", "a.bin", nullptr, true)});
  auto unreadable = offer("payload");
  // The first line looks like a signature file's comment; the fault is in the second, which cannot
  // be decoded.
  unreadable.signature = "untrusted comment: x\nnot base64\n";
  cases.push_back({"unreadable", unreadable});
  for (const auto& c : cases) {
    auto result = stage(c.info);
    ASSERT_FALSE(result) << c.what;
    // All three cases give the user the same message; the log holds the detail, as the check on
    // the unreadable one shows.
    EXPECT_EQ(result.error().message(), "the update signature did not verify") << c.what;
  }
  EXPECT_EQ(artifact_requests(), 0u);
  EXPECT_TRUE(log.contains("update::staged", "the update signature is unreadable: "));
  EXPECT_FALSE(fs::exists(updates() / "pending.json"));

  // Here the offer is good and the key built into the context is not. The error kind stays the
  // same, but the log line names the key as the cause.
  auto bad_key = context();
  bad_key.public_key = "RWQ";
  auto result =
      update::staged::download_and_stage(bad_key, offer("payload"), InstallForm::AppImage, {});
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), Error::Kind::SignatureInvalid);
  EXPECT_TRUE(log.contains("update::staged", "the embedded update public key is unreadable: "));
  EXPECT_EQ(artifact_requests(), 0u);
}

TEST_F(UpdateStaging, ATamperedBodyFailsTheSignature) {
  auto info = offer("payload", "b.bin");
  fake_.inject("/files/b.bin", {.corrupt = true});
  // Without the digest, the checksum test cannot reject the body first, and the failure has to
  // come from the signature. The signature text itself is genuine, so the download does take
  // place.
  info.sha256.reset();
  auto result = stage(info);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), Error::Kind::SignatureInvalid);
  EXPECT_FALSE(fs::exists(updates() / "b.bin.part"));
  EXPECT_FALSE(fs::exists(updates() / "b.bin"));
}

// A transfer cut off midway, or a body that fails its check, leaves no part
// of itself in the updates folder: nothing there for a later start to find.
TEST_F(UpdateStaging, AFailedTransferLeavesNothingBehind) {
  for (const bool cut : {true, false}) {
    SCOPED_TRACE(cut ? "cut off" : "tampered");
    // Each round has its own file name, so the fault of one is not met by the other.
    auto info = offer(artifact_bytes(256 * 1024), cut ? "cut.bin" : "tampered.bin");
    info.sha256.reset();
    fake_.inject(
        cut ? "/files/cut.bin" : "/files/tampered.bin",
        cut ? pelmo_testing::Fault{.truncate_after = 1000} : pelmo_testing::Fault{.corrupt = true});
    ASSERT_FALSE(stage(info));
    std::vector<std::string> left;
    // The folder may be missing, which also counts as nothing left; iterating over a missing one
    // would throw. Names are collected rather than counted so that a failure shows what remained.
    if (fs::exists(updates()))
      for (const auto& entry : fs::directory_iterator(updates()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{});
  }
}

TEST_F(UpdateStaging, WrongDigestKeepsTheEarlierRecord) {
  ASSERT_TRUE(stage(offer("first build", "first.bin")));
  const std::string earlier = pelmo_testing::read_file(updates() / "pending.json");

  pelmo_testing::LogCapture log;
  auto info = offer("second build", "second.bin");
  // A digest of the right length that the body does not have. The signature is valid, so only the
  // checksum can refuse this offer.
  info.sha256 = std::string(64, '0');
  auto result = stage(info);
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().message(), "the update checksum did not match");
  EXPECT_TRUE(log.contains(
      "update::staged", "update checksum mismatch: expected " + std::string(64, '0') + ", got "));
  EXPECT_FALSE(fs::exists(updates() / "second.bin.part"));
  EXPECT_FALSE(fs::exists(updates() / "second.bin"));
  // The earlier record stays byte for byte the same: a failed update must not cost the user one
  // that is already staged.
  EXPECT_EQ(pelmo_testing::read_file(updates() / "pending.json"), earlier);
}

TEST_F(UpdateStaging, UnusableFileNamesAndSchemesFailBeforeAnyRequest) {
  auto info = offer("payload");
  const std::string base = fake_.base_url();
  // These end in no name, in a dot name, or in a name reserved in the updates folder, such as that
  // of the record or the suffix of a partial download. Storing an artifact under one of those
  // could overwrite the folder's own files.
  for (const std::string& url :
       {base + "/files/", base, base + "/files/pending.json", base + "/files/..", base + "/files/.",
        base + "/files/x.part", base + "/files/x.new", base + "/files/portable-extract",
        base + "/files/x.minisig", base + "/files/a%00b/", std::string("not a url")}) {
    info.url = url;
    auto result = stage(info);
    ASSERT_FALSE(result) << url;
    EXPECT_EQ(result.error().message(),
              "this update form is not supported yet: the update URL has no file name to stage "
              "under")
        << url;
  }
  // These URLs do have a usable last segment, so they pass the name check and are refused for
  // their scheme, with a different error kind.
  for (const std::string& url :
       {std::string("file:///etc/passwd"), std::string("ftp://127.0.0.1/a")}) {
    info.url = url;
    auto result = stage(info);
    ASSERT_FALSE(result) << url;
    EXPECT_EQ(result.error().kind(), Error::Kind::Request) << url;
  }
  EXPECT_EQ(artifact_requests(), 0u);
  // Not even the folder is created, so the refusals come before any write.
  EXPECT_FALSE(fs::exists(updates()));
  // The name is taken as written: escapes stay, the query does not count.
  EXPECT_EQ(update::staged::staged_file_name(base + "/d/a%20b.tar.gz?x=1#f"), "a%20b.tar.gz");
}

TEST_F(UpdateStaging, TransportFailuresLeaveNoRecord) {
  auto info = offer(artifact_bytes(100'000), "t.bin");
  // Half of the 100,000 bytes arrive. The error has to be a transport error, not a signature
  // failure on the incomplete body.
  fake_.inject("/files/t.bin", {.truncate_after = 50'000});
  auto truncated = stage(info);
  ASSERT_FALSE(truncated);
  EXPECT_EQ(truncated.error().kind(), Error::Kind::Request) << truncated.error().message();
  fake_.inject("/files/t.bin", {.status = 404});
  auto missing = stage(info);
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error().kind(), Error::Kind::Request);
  EXPECT_FALSE(fs::exists(updates() / "pending.json"));

  // A redirect may lead to http or https only.
  fake_.handle("GET", "/files/moved.bin", [](const auto&) {
    // The kind expected below tells a refused redirect from one that was followed to a local file
    // whose bytes then failed the signature.
    return pelmo_testing::Response{302, "", "text/plain", {{"Location", "file:///etc/passwd"}}};
  });
  info.url = fake_.url("/files/moved.bin");
  auto redirected = stage(info);
  ASSERT_FALSE(redirected);
  EXPECT_EQ(redirected.error().kind(), Error::Kind::Request);
  EXPECT_FALSE(fs::exists(updates() / "moved.bin"));
}

TEST_F(UpdateStaging, AStagedBuildIsAppliedAtExit) {
  const fs::path appdir = home_.root() / "mount";
  const fs::path appimage = home_.root() / "Pelmo.AppImage";
  pelmo_testing::write_file(appdir / "pelmo-launcher", "running");
  pelmo_testing::write_file(appimage, "old build");
  // One context serves both calls: the launcher folder it names is where the first leaves the
  // record and the second finds it.
  auto c = context();
  c.running_version = "0.1.0";
  c.executable = appdir / "pelmo-launcher";
  c.env = update_testing::env_table({{"APPIMAGE", appimage.string()}, {"APPDIR", appdir.string()}});
  // The staged name differs in case from the build in use. The content has to arrive at the path
  // given by APPIMAGE, whatever the artifact was called.
  ASSERT_TRUE(update::staged::download_and_stage(c, offer("new build", "pelmo.AppImage"),
                                                 InstallForm::AppImage, nullptr));
  auto applied = update::apply::apply_staged(c, InstallForm::AppImage);
  ASSERT_TRUE(applied) << applied.error().message();
  EXPECT_TRUE(*applied);
  EXPECT_EQ(pelmo_testing::read_file(appimage), "new build");
}

TEST(UpdateStagedRecord, ReadsBackOnlyAWellFormedRecord) {
  update::staged::Staged record{"1.0.0", "portable", "/u/a.tar.gz", std::string(64, 'a')};
  auto text = update::staged::to_json(record);
  ASSERT_TRUE(text);
  EXPECT_EQ(update::staged::from_json(*text), record);
  // In turn: a kind in the wrong case, a missing member, a repeated member, text after the object,
  // and a number where a string belongs.
  for (const char* bad : {
           R"({"version":"1","kind":"APPIMAGE","artifact":"a","sha256":"s"})",
           R"({"version":"1","kind":"appimage","artifact":"a"})",
           R"({"version":"1","kind":"appimage","artifact":"a","sha256":"s","kind":"msi"})",
           R"({"version":"1","kind":"appimage","artifact":"a","sha256":"s"} {})",
           R"({"version":1,"kind":"appimage","artifact":"a","sha256":"s"})",
       }) {
    auto r = update::staged::from_json(bad);
    ASSERT_FALSE(r) << bad;
    EXPECT_TRUE(
        r.error().message().starts_with("the update server returned an unreadable manifest: "));
  }
  // Unknown members are skipped along with their content, so the inner "kind" is not a repeat of
  // the outer one. The one-letter digest shows that reading does not check its length.
  EXPECT_TRUE(update::staged::from_json(
      R"({"version":"1","kind":"msi","artifact":"a","sha256":"s","extra":{"kind":1}})"));
  // The byte 0xff never occurs in UTF-8, so such a path cannot be written as JSON and has to give
  // an error instead of a damaged record.
  auto invalid_utf8 = update::staged::to_json({"1", "appimage", "/u/\xff.bin", "s"});
  ASSERT_FALSE(invalid_utf8);
  EXPECT_EQ(invalid_utf8.error().kind(), Error::Kind::Json);
}
