// The start-up update check against a fake update service: what it asks for,
// what it stages and the lines it logs.

#include <gtest/gtest.h>

#include <filesystem>

#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"
#include "update/staged.hpp"
#include "usecases/update/check_for_update.hpp"

namespace fs = std::filesystem;
using config::UpdateChannel;
using update::install::InstallForm;

namespace {

// The log target the check writes under. Tests pass it to the log capture as a separate argument,
// or build it into the "[target][WARN]" prefix where the level matters too.
constexpr std::string_view kTarget = "pelmo_launcher::usecases::update";

class UpdateCheck : public ::testing::Test {
 protected:
  // Built anew for each check, so the key that sign() stores in public_key_ counts only for checks
  // made after it.
  update::Context context() const {
    update::Context c;
    c.http = pelmo_testing::http();
    c.launcher_dir = home_.data_home() / "pelmo";
    c.service_base = fake_.url("/update/v1");
    c.running_version = "0.1.0-alpha.3";
    c.public_key = public_key_;
    return c;
  }
  // Lies below the launcher_dir given in context(); the two paths must change together.
  fs::path updates() const { return home_.data_home() / "pelmo/updates"; }
  void check(UpdateChannel channel = UpdateChannel::Stable,
             update::install::Verdict verdict = InstallForm::AppImage) {
    usecases::update::check_for_update(context(), channel, verdict);
  }
  // Full request targets in the order received, query included, so a test can compare both the
  // addresses and their sequence.
  std::vector<std::string> targets() const {
    std::vector<std::string> out;
    for (const auto& r : fake_.requests()) out.push_back(r.target);
    return out;
  }
  // Ends with the running_version of context(), and must follow it. It has no query: replies are
  // registered under this path, while the recorded requests add "?kind=...".
  static std::string stable_path() { return "/update/v1/stable/linux/x86_64/0.1.0-alpha.3"; }

  // A key pair made by the minisign program; the artifact signed with it.
  std::string sign(const fs::path& file) {
    const fs::path keys = home_.root() / "keys";
    fs::create_directories(keys);
    const std::string pub = (keys / "k.pub").string();
    const std::string sec = (keys / "k.key").string();
    // -W makes a key without a password, so minisign never stops to ask for one. EXPECT is used
    // because ASSERT cannot return from a function that yields a string.
    EXPECT_EQ(pelmo_testing::run_command("minisign -G -W -f -p '" + pub + "' -s '" + sec +
                                         "' >/dev/null 2>&1")
                  .status,
              0);
    const std::string text = pelmo_testing::read_file(pub);
    // The key file holds a comment line, then the key in base64: 42 bytes give 42 / 3 * 4 = 56
    // characters, which leaves out the newline at the end.
    public_key_ = text.substr(text.find('\n') + 1, 56);
    EXPECT_EQ(pelmo_testing::run_command("minisign -S -s '" + sec + "' -x '" + file.string() +
                                         ".sig' -m '" + file.string() + "' >/dev/null 2>&1")
                  .status,
              0);
    return pelmo_testing::read_file(file.string() + ".sig");
  }

  pelmo_testing::TempHome home_;
  pelmo_testing::FakeService fake_;
  pelmo_testing::LogCapture log_;
  std::string public_key_;
};

}  // namespace

// Nightly asks at the stable address, and the install form changes only the kind in the query. No
// reply is set up, since just the requests count here.
TEST_F(UpdateCheck, ChannelsAndTheRequestAddress) {
  check(UpdateChannel::Nightly);
  check(UpdateChannel::Beta);
  check(UpdateChannel::Stable, InstallForm::Portable);
  EXPECT_EQ(targets(), (std::vector<std::string>{
                           stable_path() + "?kind=appimage",
                           "/update/v1/beta/linux/x86_64/0.1.0-alpha.3?kind=appimage",
                           stable_path() + "?kind=portable",
                       }));
  EXPECT_TRUE(log_.contains(kTarget,
                            "checking for updates on the beta channel (running "
                            "0.1.0-alpha.3)"));
}

TEST_F(UpdateCheck, NothingNewerStagesNothing) {
  fake_.handle("*", stable_path(), [](const auto&) { return pelmo_testing::Response{204, ""}; });
  check();
  // The running version offered again is not newer, so this check logs the same line as the 204
  // before it: two in all.
  fake_.serve_json(stable_path(),
                   {{"version", "0.1.0-alpha.3"}, {"url", "http://x/a"}, {"signature", "s"}});
  check();
  EXPECT_EQ(log_.count(kTarget, "no update available (running 0.1.0-alpha.3)"), 2u);
  // "latest" cannot be compared as a version. That gives a warning and then counts as no update,
  // which brings the line to three.
  fake_.serve_json(stable_path(),
                   {{"version", "latest"}, {"url", "http://x/a"}, {"signature", "s"}});
  check();
  EXPECT_TRUE(log_.contains("update::manifest", "could not compare update version "));
  EXPECT_EQ(log_.count(kTarget, "no update available (running 0.1.0-alpha.3)"), 3u);
  EXPECT_FALSE(fs::exists(updates()));
}

TEST_F(UpdateCheck, FailuresAreLoggedAsWarnings) {
  fake_.inject(stable_path(), {.status = 500});
  check();
  EXPECT_TRUE(log_.contains("[" + std::string(kTarget) +
                            "][WARN] update check failed: the update server answered with HTTP "
                            "500\n"));
  // Without this the injected 500 would also answer the next check, and its manifest would never
  // be read.
  fake_.clear_faults();
  // A release ranks above its own pre-releases, so v0.1.0 is newer than 0.1.0-alpha.3, leading "v"
  // and all. The signature is a lone comment line, and it fails before the file is requested: the
  // count below stays 0.
  fake_.serve_json(stable_path(), {{"version", "v0.1.0"},
                                   {"url", fake_.url("/files/pelmo.AppImage")},
                                   {"signature", "untrusted comment: x\n"}});
  check();
  EXPECT_TRUE(log_.contains(kTarget, "update v0.1.0 is available; downloading"));
  EXPECT_TRUE(
      log_.contains("[" + std::string(kTarget) +
                    "][WARN] update download failed: the update signature did not verify\n"));
  EXPECT_EQ(fake_.count("/files/pelmo.AppImage"), 0u);
}

TEST_F(UpdateCheck, PackageManagedInstallsAskNothing) {
  check(UpdateChannel::Stable, update::install::PackageManaged{});
  EXPECT_TRUE(fake_.requests().empty());
  EXPECT_TRUE(
      log_.contains(kTarget, "update check skipped: this install is managed by a package manager"));
}

TEST_F(UpdateCheck, ANewerBuildIsStaged) {
  const fs::path published = home_.root() / "pelmo.AppImage";
  pelmo_testing::write_file(published, "new build");
  // Signs the local file, so the bytes served below must equal it exactly; this must also come
  // before check(), which needs the new public key.
  const std::string signature = sign(published);
  fake_.serve("/files/pelmo.AppImage", "new build");
  fake_.serve_json(stable_path(), {{"version", "0.1.0"},
                                   {"url", fake_.url("/files/pelmo.AppImage")},
                                   {"signature", signature},
                                   {"sha256", pelmo_testing::sha256_hex("new build")}});
  check();
  EXPECT_TRUE(log_.contains(
      kTarget, "update 0.1.0 downloaded and staged; it will be applied as the launcher exits"))
      << log_.text();
  EXPECT_EQ(pelmo_testing::read_file(updates() / "pelmo.AppImage"), "new build");
  EXPECT_TRUE(fs::exists(updates() / "pending.json"));
}
