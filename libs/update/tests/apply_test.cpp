/*
 * Drives `apply_staged` against a throwaway home that holds an old AppImage, an old launcher below
 * the mounted app folder and an `updates` folder. A test stages an artifact, which writes the
 * file, its signature, the `pending.json` record and a matching verdict, and may then spoil one of
 * these before it applies. The outcome is true for an update put in place, false for nothing to
 * do, or an error for a refusal. Afterwards the tests read the disk back, because the target's
 * contents, leftover work files and the fate of the record matter as much as the returned value.
 */
#include "update/apply.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "testing/fixtures.hpp"
#include "testing/http.hpp"
#include "testing/log_capture.hpp"
#include "update/staged.hpp"
#include "update_test_support.hpp"

namespace fs = std::filesystem;
using update::Error;
using update_testing::TarEntry;

namespace {

// Keeps the set-uid, set-gid and sticky bits along with the rwx bits, so a comparison with 0755
// also fails if one of those is set. Symlinks are followed: for a link this is the mode of its
// target.
fs::perms mode_of(const fs::path& p) {
  return fs::status(p).permissions() & fs::perms::mask;
}

}  // namespace

// Each test gets a fresh home, key pair and set of old files. Loops inside one test share them, so
// an iteration has to restage or rewrite whatever the one before it changed.
class UpdateApply : public ::testing::Test {
 protected:
  UpdateApply() : keys_(update_testing::KeyPair::generate(home_.root() / "keys", "release")) {
    fs::create_directories(bin());
    // The two old files hold different text, so reading them back tells which target was touched.
    pelmo_testing::write_file(appimage(), "old appimage");
    pelmo_testing::write_file(executable(), "old launcher");
    fs::permissions(executable(), static_cast<fs::perms>(0755));
    // This is the valid setup for an AppImage: the file named by APPIMAGE exists and the
    // executable lies below APPDIR. Tests replace `env_` to break one of these conditions.
    env_ = {{"APPIMAGE", appimage().string()}, {"APPDIR", appdir().string()}};
  }

  fs::path appdir() const { return home_.root() / "mount/appdir"; }
  fs::path bin() const { return appdir() / "usr/bin"; }
  fs::path executable() const { return bin() / "pelmo-launcher"; }
  fs::path appimage() const { return home_.root() / "Pelmo.AppImage"; }
  // Must stay the `updates` folder below the `launcher_dir` set in `context()`, or staging would
  // write where applying does not look.
  fs::path updates() const { return home_.data_home() / "pelmo/updates"; }
  fs::path pending() const { return updates() / "pending.json"; }

  // Built afresh for each call, so a change to `env_` between two `apply()` calls takes effect.
  update::Context context() const {
    update::Context c;
    c.http = pelmo_testing::http();
    c.launcher_dir = home_.data_home() / "pelmo";
    // A prerelease with neighbours on both sides: the default staged 0.2.0 is newer, 0.1.0-alpha.2
    // is older.
    c.running_version = "0.1.0-alpha.3";
    c.executable = executable();
    c.env = update_testing::env_table(env_);
    c.public_key = keys_.public_key;
    return c;
  }

  // An artifact in `updates` signed by the release key, and its record.
  fs::path stage(const std::string& kind, const std::string& bytes,
                 const std::string& name = "artifact", const std::string& version = "0.2.0") {
    const fs::path artifact = updates() / name;
    pelmo_testing::write_file(artifact, bytes);
    // The signature is made from the file on disk, so the artifact has to be written first.
    pelmo_testing::write_file(update::staged::signature_path(artifact), keys_.sign(artifact));
    // Path, digest and signature all fit the same bytes here, so a test that changes one of them
    // knows which check it provokes.
    write_record({version, kind, artifact.string(), pelmo_testing::sha256_hex(bytes)});
    // The verdict follows the staged kind, so `apply()` runs as an install of that same form. The
    // dereference needs a kind that `form_from_str` knows; a record with an unknown kind has to go
    // through `write_record` instead.
    verdict_ = *update::install::form_from_str(kind);
    return artifact;
  }
  // Replaces only the record. Artifact, signature and `verdict_` keep their state, which lets a
  // test make the record disagree with them. The folder is created here because a test may call
  // this before anything was staged.
  void write_record(const update::staged::Staged& record) {
    fs::create_directories(updates());
    pelmo_testing::write_file(pending(), *update::staged::to_json(record));
  }
  // The archive is built outside `updates` and copied in through `stage`, so it is signed and
  // recorded like any other artifact. The name is the same each time: a second call overwrites the
  // first archive.
  fs::path stage_archive(const std::vector<TarEntry>& entries) {
    const fs::path file = home_.root() / "build.tar.gz";
    update_testing::write_tar_gz(file, entries);
    return stage("portable", pelmo_testing::read_file(file), "pelmo.tar.gz");
  }

  // Uses the verdict of the last `stage` call. A test that needs a verdict at odds with the record
  // calls `apply_staged` itself.
  std::expected<bool, Error> apply() const {
    return update::apply::apply_staged(context(), verdict_);
  }

  // Must be declared before `keys_`: members are initialised in this order, and the key pair is
  // generated inside the home's root.
  pelmo_testing::TempHome home_;
  update_testing::KeyPair keys_;
  std::vector<std::pair<std::string, std::string>> env_;
  // The starting value serves tests that write a record, or none at all, without calling `stage`
  // first.
  update::install::Verdict verdict_ = update::install::InstallForm::AppImage;
};

TEST_F(UpdateApply, NothingStagedIsNoError) {
  pelmo_testing::LogCapture log;
  // Comparing with `false` demands a held value of false. A bare truth test would not do, since an
  // `expected` that holds false is itself true.
  EXPECT_EQ(apply(), false);
  EXPECT_EQ(log.lines().size(), 0u);
  // Looking for a record must not create the folder as a side effect.
  EXPECT_FALSE(fs::exists(updates()));
}

TEST_F(UpdateApply, AppImageReplacesTheFileTheRuntimeNames) {
  pelmo_testing::LogCapture log;
  const fs::path artifact = stage("appimage", "new appimage");
  // A leftover from an interrupted attempt must neither block the update nor end up in the target.
  pelmo_testing::write_file(fs::path(appimage().string() + ".new"), "left by a failed attempt");
  EXPECT_EQ(apply(), true);
  EXPECT_EQ(pelmo_testing::read_file(appimage()), "new appimage");
  EXPECT_EQ(mode_of(appimage()), static_cast<fs::perms>(0755));
  EXPECT_FALSE(fs::exists(appimage().string() + ".new"));
  // The record goes, so the next run does not apply the same update again, while the artifact
  // itself stays in `updates`.
  EXPECT_FALSE(fs::exists(pending()));
  EXPECT_TRUE(fs::exists(artifact));
  EXPECT_TRUE(log.contains("update::apply", "applying update 0.2.0 (appimage)"));
}

TEST_F(UpdateApply, AppImageOnlyForTheAppImagesOwnProgram) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> env;
  };
  // Each case breaks one condition of the valid setup. The folder case is absolute and exists, so
  // it gets past the reasons that stop the empty and relative ones and fails for not being a file.
  const Case cases[] = {
      {"no APPIMAGE", {{"APPDIR", appdir().string()}}},
      {"empty APPIMAGE", {{"APPIMAGE", ""}, {"APPDIR", appdir().string()}}},
      {"relative APPIMAGE", {{"APPIMAGE", "Pelmo.AppImage"}, {"APPDIR", appdir().string()}}},
      {"APPIMAGE a folder", {{"APPIMAGE", home_.root().string()}, {"APPDIR", appdir().string()}}},
      {"no APPDIR", {{"APPIMAGE", appimage().string()}}},
      {"executable outside APPDIR",
       {{"APPIMAGE", appimage().string()}, {"APPDIR", (home_.root() / "other").string()}}},
  };
  // Staging once is enough, because a refusal leaves both record and artifact for the next case.
  stage("appimage", "new appimage");
  const std::string record = pelmo_testing::read_file(pending());
  for (const auto& c : cases) {
    env_ = c.env;
    auto result = apply();
    ASSERT_FALSE(result) << c.what;
    EXPECT_EQ(result.error().message(), "the running executable's path is unavailable") << c.what;
    EXPECT_EQ(pelmo_testing::read_file(appimage()), "old appimage") << c.what;
    // The record must survive byte for byte, so that a later run in the right environment can
    // still apply it.
    EXPECT_EQ(pelmo_testing::read_file(pending()), record) << c.what;
  }
  EXPECT_FALSE(fs::exists(appimage().string() + ".new"));
}

// The steps share one home and run in order; each writes a new record over whatever the previous
// step left.
TEST_F(UpdateApply, RecordsThatAreNotToBeApplied) {
  pelmo_testing::LogCapture log;
  // Unreadable: a kind in capitals.
  write_record({"0.2.0", "APPIMAGE", (updates() / "a").string(), "00"});
  // Kinds in a record are matched exactly, without folding case. A record that cannot be read is
  // an error and is kept, unlike one that is merely out of date.
  auto capitals = apply();
  ASSERT_FALSE(capitals);
  EXPECT_EQ(capitals.error().kind(), Error::Kind::Json);
  EXPECT_TRUE(fs::exists(pending()));

  // The artifact deleted by hand: the record goes, no error.
  write_record({"0.2.0", "appimage", (updates() / "gone").string(), "00"});
  // The digest "00" plays no part: a missing artifact is noticed before its bytes could be
  // compared.
  EXPECT_EQ(apply(), false);
  EXPECT_FALSE(fs::exists(pending()));
  EXPECT_TRUE(log.contains("update::apply", "staged update " + (updates() / "gone").string() +
                                                " is gone; dropping the record"));

  // Not newer than the running build: dropped without installing.
  stage("appimage", "older build", "old.AppImage", "0.1.0-alpha.2");
  // The artifact is properly signed and its digest fits, so the version alone decides: alpha.2
  // sorts before the running alpha.3.
  EXPECT_EQ(apply(), false);
  EXPECT_FALSE(fs::exists(pending()));
  EXPECT_EQ(pelmo_testing::read_file(appimage()), "old appimage");

  // Signed, but not the digest the record names: nothing installed, the record stays.
  const fs::path artifact = stage("appimage", "verified build");
  // Changes only the digest of a good record. The signature still verifies, so the checksum error
  // shows that the digest is checked in its own right.
  auto record = *update::staged::from_json(pelmo_testing::read_file(pending()));
  record.sha256 = pelmo_testing::sha256_hex("another build");
  write_record(record);
  auto changed = apply();
  ASSERT_FALSE(changed);
  EXPECT_EQ(changed.error().message(), "the update checksum did not match");
  EXPECT_EQ(pelmo_testing::read_file(appimage()), "old appimage");
  EXPECT_FALSE(fs::exists(appimage().string() + ".new"));
  EXPECT_TRUE(fs::exists(pending()));

  // An artifact outside `updates`, even with the right digest.
  const fs::path outside = home_.root() / "elsewhere.AppImage";
  pelmo_testing::write_file(outside, "other build");
  write_record({"0.2.0", "appimage", outside.string(), pelmo_testing::sha256_hex("other build")});
  auto elsewhere = apply();
  ASSERT_FALSE(elsewhere);
  // The file has no signature either, yet the error is the checksum kind: the location is refused
  // before the signature is looked at.
  EXPECT_EQ(elsewhere.error().kind(), Error::Kind::ChecksumMismatch);
  EXPECT_EQ(pelmo_testing::read_file(appimage()), "old appimage");
}

// Whoever can write the data folder can write `pending.json` and an artifact
// with its digest: only the release key's signature lets a file in.
TEST_F(UpdateApply, OnlyWhatTheReleaseKeySignedIsPutInPlace) {
  // A valid key pair of the same make, but `context()` hands over only the release key.
  const auto other = update_testing::KeyPair::generate(home_.root() / "keys", "other");
  struct Case {
    const char* what;
    // Runs after `stage`, so it starts from a consistent artifact, signature and record.
    std::function<void(const fs::path& artifact)> spoil;
  };
  const auto sig = [](const fs::path& artifact) {
    return update::staged::signature_path(artifact);
  };
  // The legacy form is signed by the right key, so it is refused for its form alone. In the last
  // case the digest matches the swapped file while the signature still covers the old bytes, so
  // only the signature check can stop it.
  const Case cases[] = {
      {"no signature", [&](const fs::path& a) { fs::remove(sig(a)); }},
      {"another key's signature",
       [&](const fs::path& a) { pelmo_testing::write_file(sig(a), other.sign(a)); }},
      {"the legacy form",
       [&](const fs::path& a) { pelmo_testing::write_file(sig(a), keys_.sign(a, true)); }},
      {"an unreadable signature",
       [&](const fs::path& a) { pelmo_testing::write_file(sig(a), "x"); }},
      {"a signature that is a folder",
       [&](const fs::path& a) {
         // The signature file has to go first, as a folder cannot be created over it.
         fs::remove(sig(a));
         fs::create_directories(sig(a));
       }},
      {"the artifact swapped with its digest rewritten",
       [&](const fs::path& a) {
         pelmo_testing::write_file(a, "unsigned build");
         write_record(
             {"0.2.0", "appimage", a.string(), pelmo_testing::sha256_hex("unsigned build")});
       }},
  };
  for (const auto& c : cases) {
    pelmo_testing::LogCapture log;
    // Staging again restores the artifact, signature and record that the previous case spoiled.
    const fs::path artifact = stage("appimage", "signed build");
    c.spoil(artifact);
    // Read after spoiling, because the last case rewrites the record itself.
    const std::string record = pelmo_testing::read_file(pending());
    auto result = apply();
    ASSERT_FALSE(result) << c.what;
    EXPECT_EQ(result.error().message(), "the update signature did not verify") << c.what;
    EXPECT_EQ(pelmo_testing::read_file(appimage()), "old appimage") << c.what;
    EXPECT_FALSE(fs::exists(appimage().string() + ".new")) << c.what;
    EXPECT_EQ(pelmo_testing::read_file(pending()), record) << c.what;
    EXPECT_TRUE(log.contains("update::apply", "staged update " + artifact.string())) << c.what;
    std::error_code ec;
    // Clears a signature that may be a file, a folder or already absent. A folder left here would
    // get in the way when the next `stage` writes its signature file.
    fs::remove_all(sig(artifact), ec);
  }
}

TEST_F(UpdateApply, ATamperedPortableArchiveUnpacksNothing) {
  const fs::path artifact =
      stage_archive({{TarEntry::Type::File, "pelmo-launcher", "signed launcher", 0755}});
  const fs::path file = home_.root() / "evil.tar.gz";
  update_testing::write_tar_gz(file, {{TarEntry::Type::File, "pelmo-launcher", "evil", 0755}});
  const std::string evil = pelmo_testing::read_file(file);
  // The signature from `stage_archive` stays beside the artifact and covers the earlier bytes,
  // while the record below is given the digest of the new ones.
  pelmo_testing::write_file(artifact, evil);
  write_record({"0.2.0", "portable", artifact.string(), pelmo_testing::sha256_hex(evil)});
  auto result = apply();
  ASSERT_FALSE(result);
  EXPECT_EQ(result.error().kind(), Error::Kind::SignatureInvalid);
  EXPECT_EQ(pelmo_testing::read_file(executable()), "old launcher");
  // Neither the extraction folder nor the partial archive may remain: the refusal comes with no
  // work files left behind.
  EXPECT_FALSE(fs::exists(updates() / "portable-extract"));
  EXPECT_FALSE(fs::exists(updates() / "portable-archive.part"));
  EXPECT_TRUE(fs::exists(pending()));
}

TEST_F(UpdateApply, OnlyALauncherThatUpdatesItselfAppliesItsOwnForm) {
  stage("appimage", "signed build");
  const std::string record = pelmo_testing::read_file(pending());
  struct Case {
    const char* what;
    update::install::Verdict verdict;
    const char* reason;
  };
  const Case cases[] = {
      {"package-managed", update::install::PackageManaged{},
       "this install is managed by a package manager"},
      {"another form", update::install::InstallForm::Portable,
       "the staged update is for another install form"},
  };
  for (const auto& c : cases) {
    pelmo_testing::LogCapture log;
    // Passes the case's own verdict, since `stage` has set `verdict_` to the AppImage form that
    // would be accepted.
    auto result = update::apply::apply_staged(context(), c.verdict);
    ASSERT_FALSE(result) << c.what;
    EXPECT_EQ(result.error().message(),
              std::string("this update form is not supported yet: ") + c.reason);
    EXPECT_EQ(pelmo_testing::read_file(appimage()), "old appimage") << c.what;
    EXPECT_EQ(pelmo_testing::read_file(executable()), "old launcher") << c.what;
    EXPECT_EQ(pelmo_testing::read_file(pending()), record) << c.what;
    // These refusals come before the "applying update" line. Forms of another system, tested next,
    // are refused after it.
    EXPECT_FALSE(log.contains("update::apply", "applying update")) << c.what;
  }
}

TEST_F(UpdateApply, OtherSystemsFormsAreRefusedEveryTime) {
  const std::pair<const char*, const char*> forms[] = {
      {"msi", "an MSI update on a non-Windows host"},
      {"nsis", "an NSIS update on a non-Windows host"},
      {"app", "a macOS bundle update on another host"},
  };
  for (auto [kind, reason] : forms) {
    // This also sets the verdict to the same form, so the mismatch refusal does not apply and the
    // host is what stops the update.
    stage(kind, "installer");
    // The second round shows that a refusal does not use up the record: the same error and log
    // line come again.
    for (int exit = 0; exit < 2; ++exit) {
      pelmo_testing::LogCapture log;
      auto result = apply();
      ASSERT_FALSE(result) << kind;
      EXPECT_EQ(result.error().message(),
                std::string("this update form is not supported yet: ") + reason);
      EXPECT_TRUE(log.contains("update::apply", std::string("applying update 0.2.0 (") + kind));
      EXPECT_TRUE(fs::exists(pending()));
    }
  }
}

TEST_F(UpdateApply, PortableArchiveReplacesTheExecutable) {
  // Extraction has to cope with a folder left by an earlier run, and the whole folder must be gone
  // at the end.
  fs::create_directories(updates() / "portable-extract/stale");
  // Laid out as the release archive is: everything in one top folder.
  stage_archive(
      {{TarEntry::Type::Dir, "pelmo-launcher-0.2.0", "", 0755},
       {TarEntry::Type::File, "pelmo-launcher-0.2.0/pelmo-launcher", "new launcher", 0755},
       {TarEntry::Type::File, "pelmo-launcher-0.2.0/update-policy", "portable\n", 0644},
       {TarEntry::Type::File, "pelmo-launcher-0.2.0/README.md", "read me", 0644},
       {TarEntry::Type::File, "pelmo-launcher-0.2.0/NOTICE", "notices", 0644}});
  EXPECT_EQ(apply(), true);
  EXPECT_EQ(pelmo_testing::read_file(executable()), "new launcher");
  EXPECT_EQ(mode_of(executable()), static_cast<fs::perms>(0755));
  // The policy file is installed beside the executable, where install detection looks first among
  // its files.
  EXPECT_EQ(pelmo_testing::read_file(bin() / "update-policy"), "portable\n");
  EXPECT_FALSE(fs::exists(updates() / "portable-extract"));
  EXPECT_FALSE(fs::exists(executable().string() + ".new"));
  EXPECT_FALSE(fs::exists(pending()));
  EXPECT_TRUE(fs::exists(updates() / "pelmo.tar.gz"));
}

// The program is searched at the top of the archive or in its single top folder. If no file has
// the expected name, an executable one is taken.
TEST_F(UpdateApply, PortableArchiveProgramAtItsTopOrUnderAnotherName) {
  struct Case {
    const char* what;
    std::vector<TarEntry> entries;
  };
  // In the renamed cases the README is 0644 and `launcher-bin` 0750, so the execute bits single
  // out the program. Its archived mode is not carried over: 0750 becomes 0755 once installed.
  const Case cases[] = {
      {"at the top, as before the folder",
       {{TarEntry::Type::File, "pelmo-launcher", "new launcher", 0755},
        {TarEntry::Type::File, "update-policy", "portable\n", 0644},
        {TarEntry::Type::Dir, "lib", "", 0755},
        {TarEntry::Type::File, "lib/libx.so", "x", 0644}}},
      {"renamed, at the top",
       {{TarEntry::Type::File, "README", "read me", 0644},
        {TarEntry::Type::File, "launcher-bin", "new launcher", 0750}}},
      {"renamed, in the folder",
       {{TarEntry::Type::Dir, "pelmo", "", 0755},
        {TarEntry::Type::File, "pelmo/README", "read me", 0644},
        {TarEntry::Type::File, "pelmo/launcher-bin", "new launcher", 0750}}},
  };
  for (const auto& c : cases) {
    // Puts the old text back, or the result of the previous case would satisfy the check below.
    pelmo_testing::write_file(executable(), "old launcher");
    stage_archive(c.entries);
    EXPECT_EQ(apply(), true) << c.what;
    EXPECT_EQ(pelmo_testing::read_file(executable()), "new launcher") << c.what;
    EXPECT_EQ(mode_of(executable()), static_cast<fs::perms>(0755)) << c.what;
    EXPECT_FALSE(fs::exists(pending())) << c.what;
  }
}

// These archives unpack without trouble but hold no program in the places searched: a folder with
// a file beside it, a program two levels deep, an empty folder, and nothing at all. The old
// launcher and the record must both survive.
TEST_F(UpdateApply, PortableArchiveWithoutTheProgramWhereItIsLookedFor) {
  const std::vector<std::vector<TarEntry>> archives = {
      // a folder beside another entry is not the release's folder
      {{TarEntry::Type::Dir, "pelmo", "", 0755},
       {TarEntry::Type::File, "pelmo/pelmo-launcher", "nested", 0755},
       {TarEntry::Type::File, "notes.txt", "text", 0644}},
      {{TarEntry::Type::Dir, "a", "", 0755},
       {TarEntry::Type::Dir, "a/b", "", 0755},
       {TarEntry::Type::File, "a/b/pelmo-launcher", "two deep", 0755}},
      {{TarEntry::Type::Dir, "pelmo-launcher-0.2.0", "", 0755}},
      {},
  };
  for (std::size_t i = 0; i < archives.size(); ++i) {
    stage_archive(archives[i]);
    auto result = apply();
    ASSERT_FALSE(result) << i;
    EXPECT_EQ(result.error().message(),
              "this update form is not supported yet: the portable archive has no executable")
        << i;
    EXPECT_TRUE(fs::exists(pending())) << i;
    EXPECT_EQ(pelmo_testing::read_file(executable()), "old launcher") << i;
    EXPECT_FALSE(fs::exists(updates() / "portable-extract")) << i;
  }
}

TEST_F(UpdateApply, PortableArchiveEntriesThatLeadOutsideWriteNothing) {
  // The place most of the entries aim at. From `updates/portable-extract`, the path `a/../../../x`
  // enters `a`, then climbs past the extraction folder and `updates` to reach `pelmo/x`. The link
  // `up` to `../..` leads to the same spot.
  const fs::path victim = home_.data_home() / "pelmo/x";
  const std::vector<std::vector<TarEntry>> archives = {
      {{TarEntry::Type::File, "../x", "escaped", 0755}},
      {{TarEntry::Type::File, "pelmo-launcher", "ok", 0755},
       {TarEntry::Type::File, "a/../../../x", "escaped", 0755}},
      {{TarEntry::Type::File, (home_.data_home() / "pelmo/x").string(), "escaped", 0755}},
      {{TarEntry::Type::Symlink, "link", "", 0777, home_.data_home().string()},
       {TarEntry::Type::File, "link/pelmo/x", "escaped", 0644}},
      {{TarEntry::Type::Symlink, "up", "", 0777, "../.."},
       {TarEntry::Type::File, "up/x", "escaped", 0644}},
      {{TarEntry::Type::Hardlink, "pelmo-launcher", "", 0755, "../../x"}},
  };
  for (std::size_t i = 0; i < archives.size(); ++i) {
    stage_archive(archives[i]);
    auto result = apply();
    ASSERT_FALSE(result) << i;
    EXPECT_EQ(result.error().kind(), Error::Kind::Io) << i;
    EXPECT_NE(result.error().message().find("leads outside the extraction directory"),
              std::string::npos)
        << result.error().message();
    EXPECT_FALSE(fs::exists(victim)) << i;
    // The first archive's `../x` climbs only one level and would land here instead of at `victim`.
    EXPECT_FALSE(fs::exists(updates() / "x")) << i;
    // Matters most for the second archive, whose valid program comes before the bad entry: one
    // such entry rejects the whole archive.
    EXPECT_EQ(pelmo_testing::read_file(executable()), "old launcher") << i;
    EXPECT_TRUE(fs::exists(pending())) << i;
  }
}

TEST(UpdateApplyHelpers, FindEntryAndMode) {
  pelmo_testing::TempHome home;
  const fs::path dir = home.root() / "d";
  fs::create_directories(dir / "sub");
  pelmo_testing::write_file(dir / "sub/name", "deep");
  // Only direct children count: `name` exists, but one level down in `sub`.
  EXPECT_EQ(update::apply::find_entry(dir, "name"), std::nullopt);
  EXPECT_EQ(update::apply::find_entry(dir, "sub"), dir / "sub");
  // A folder that cannot be listed reads as "not found", not as an error.
  EXPECT_EQ(update::apply::find_entry(home.root() / "missing", "sub"), std::nullopt);
  ASSERT_TRUE(update::apply::make_executable(dir / "sub/name"));
  EXPECT_EQ(mode_of(dir / "sub/name"), static_cast<fs::perms>(0755));
  auto missing = update::apply::make_executable(dir / "none");
  ASSERT_FALSE(missing);
  EXPECT_TRUE(missing.error().message().starts_with("i/o error: "));
}

TEST_F(UpdateApply, PortableArchiveLinksInsideAreKept) {
  stage_archive({{TarEntry::Type::Dir, "bin", "", 0755},
                 {TarEntry::Type::File, "bin/real", "linked launcher", 0755},
                 {TarEntry::Type::Symlink, "pelmo-launcher", "", 0777, "bin/real"}});
  EXPECT_EQ(apply(), true);
  EXPECT_EQ(pelmo_testing::read_file(executable()), "linked launcher");
  // The linked file's contents are installed, not the link. Moved as it is, `bin/real` would be
  // resolved below the launcher's own folder, where no such file exists.
  EXPECT_FALSE(fs::is_symlink(executable()));
}
