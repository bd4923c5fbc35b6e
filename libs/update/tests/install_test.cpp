/*
 * Checks how the install form is decided, from parsing one policy word to choosing among the
 * sources. Most tests pass `detect_with` a `Probe` holding a made-up environment, executable path
 * and system folder, so the real environment stays out of it. The sources are asked in order: the
 * policy variable, the policy files, then the presence of APPIMAGE, with package-managed as the
 * fallback. The last test uses `detect()`, which keeps its first answer for the whole process, so
 * that test has to be the first to call it.
 */
#include "update/install.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"
#include "update_test_support.hpp"

namespace fs = std::filesystem;
using update::install::InstallForm;
using update::install::PackageManaged;
using update::install::Verdict;
using update_testing::env_table;

TEST(UpdateInstallPolicy, ValuesAreTrimmedFoldedAndMatchedExactly) {
  struct Case {
    const char* text;
    std::optional<Verdict> verdict;
  };
  // `nullopt` means the text decides nothing and the next source is asked, whereas
  // `PackageManaged` is a decision that ends the search.
  const Case cases[] = {
      {" Portable \n", InstallForm::Portable},
      {"PACKAGE", PackageManaged{}},
      {"package-manager", PackageManaged{}},
      {"appimage", InstallForm::AppImage},
      {"app", InstallForm::AppBundle},
      {"msi", InstallForm::Msi},
      {"nsis", InstallForm::Nsis},
      {"deb", std::nullopt},
      {"msi nsis", std::nullopt},
      {"", std::nullopt},
      {"  \t", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(update::install::parse_policy(c.text), c.verdict) << '"' << c.text << '"';
  }
  for (auto form : {InstallForm::AppImage, InstallForm::AppBundle, InstallForm::Msi,
                    InstallForm::Nsis, InstallForm::Portable}) {
    EXPECT_EQ(update::install::form_from_str(update::install::as_str(form)), form);
  }
  // Unlike `parse_policy`, this does not fold case; it reads the kind in a staged record, which
  // has to match exactly.
  EXPECT_EQ(update::install::form_from_str("APPIMAGE"), std::nullopt);
}

// Lays out the three folders where a policy file can lie. `bin` has to exist even without a file
// in it, because the Resources candidate is reached through `bin/..`.
class UpdateInstallDetect : public ::testing::Test {
 protected:
  UpdateInstallDetect() {
    fs::create_directories(bin());
    fs::create_directories(resources());
    fs::create_directories(system());
  }
  fs::path bin() const { return home_.root() / "app/bin"; }
  fs::path resources() const { return home_.root() / "app/Resources"; }
  fs::path system() const { return home_.root() / "share"; }

  // The launcher named here is never created, as only its folder is used to find policy files.
  update::install::Probe probe(std::vector<std::pair<std::string, std::string>> env) const {
    return {env_table(std::move(env)), bin() / "pelmo-launcher", system()};
  }

  pelmo_testing::TempHome home_;
};

TEST_F(UpdateInstallDetect, VariableWinsOverFilesAndAppImage) {
  // Both lower sources say AppImage, so a package-managed answer can only come from the variable.
  pelmo_testing::write_file(bin() / "update-policy", "appimage");
  EXPECT_EQ(update::install::detect_with(
                probe({{"PELMO_UPDATE_POLICY", "PACKAGE"}, {"APPIMAGE", "/x.AppImage"}})),
            Verdict{PackageManaged{}});
  // An unknown value is passed over and the file beside the executable decides.
  pelmo_testing::LogCapture log;
  EXPECT_EQ(update::install::detect_with(probe({{"PELMO_UPDATE_POLICY", "deb"}})),
            Verdict{InstallForm::AppImage});
  EXPECT_TRUE(log.contains("update::install",
                           "update policy read from " + (bin() / "update-policy").string()));
}

TEST_F(UpdateInstallDetect, FilesAreReadInOrderSkippingUnusableOnes) {
  // Files are added from the last place searched to the first, so each new usable one takes over
  // from the one before.
  pelmo_testing::write_file(system() / "update-policy", "nsis");
  EXPECT_EQ(update::install::detect_with(probe({})), Verdict{InstallForm::Nsis});
  pelmo_testing::write_file(resources() / "update-policy", "app");
  EXPECT_EQ(update::install::detect_with(probe({})), Verdict{InstallForm::AppBundle});
  // Two words, then a file that is no UTF-8: both skipped.
  pelmo_testing::write_file(bin() / "update-policy", "msi nsis");
  EXPECT_EQ(update::install::detect_with(probe({})), Verdict{InstallForm::AppBundle});
  // The literal is split because a hex escape takes in all hex digits that follow, and the "a" of
  // "app" would become part of `\xfe`.
  pelmo_testing::write_file(resources() / "update-policy",
                            "\xff\xfe"
                            "app");
  EXPECT_EQ(update::install::detect_with(probe({})), Verdict{InstallForm::Nsis});
  pelmo_testing::write_file(bin() / "update-policy", "msi\n");
  EXPECT_EQ(update::install::detect_with(probe({})), Verdict{InstallForm::Msi});
  // Without an executable path only the system-wide file is read.
  auto no_exe = probe({});
  // The file in `bin` still says "msi", so the "nsis" answer shows that it is no longer consulted.
  no_exe.executable.reset();
  EXPECT_EQ(update::install::detect_with(no_exe), Verdict{InstallForm::Nsis});
  // The candidates keep `..` unresolved, and path comparison does not normalise it either.
  EXPECT_EQ(update::install::policy_candidates(probe({})),
            (std::vector<fs::path>{bin() / "update-policy", bin() / "../Resources/update-policy",
                                   system() / "update-policy"}));
}

TEST_F(UpdateInstallDetect, AppImageVariableDecidesLast) {
  // Being set is enough, even with an empty value.
  EXPECT_EQ(update::install::detect_with(probe({{"APPIMAGE", ""}})),
            Verdict{InstallForm::AppImage});
  EXPECT_EQ(update::install::detect_with(probe({})), Verdict{PackageManaged{}});
}

// The process-wide verdict: decided once, whatever changes afterwards.
TEST(UpdateInstallOnce, ConcurrentCallersShareOneVerdict) {
  pelmo_testing::TempHome home;
  // Has to be set before the threads start, since the first call fixes the answer.
  pelmo_testing::ScopedEnv policy("PELMO_UPDATE_POLICY", "package");
  // Sized up front so that each thread writes its own element, with no lock and no reallocation.
  std::vector<const Verdict*> seen(8);
  std::vector<std::thread> threads;
  for (int i = 0; i < 8; ++i) {
    // `i` is copied because the loop goes on changing it. Addresses are stored rather than values,
    // to prove that the callers share one object.
    threads.emplace_back([&, i] { seen[i] = &update::install::detect(); });
  }
  for (auto& t : threads) t.join();
  for (const auto* v : seen) EXPECT_EQ(v, seen[0]);
  EXPECT_EQ(*seen[0], Verdict{PackageManaged{}});
  EXPECT_FALSE(update::install::self_update_supported());
  // A changed variable must have no effect once the verdict is fixed.
  pelmo_testing::ScopedEnv later("PELMO_UPDATE_POLICY", "portable");
  EXPECT_EQ(update::install::detect(), Verdict{PackageManaged{}});
}
