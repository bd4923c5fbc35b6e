/*
 * Drives install stages through a shared reporter and compares what reaches its listener with what
 * is expected. A stage equal to the last one reported is dropped, and the others go to the
 * callback in order. The helpers for installer output and download progress feed the same
 * reporter, so the duplicate filter applies to them as well. The checks compare whole lists or
 * sizes, so a lost, extra or reordered stage fails the test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "install/progress.hpp"

using install::InstallStage;

namespace {

// The callback captures this object's address, so a Recorder has to stay where it was made: the
// reporter of a copy would still write into the first one's list.
struct Recorder {
  std::vector<InstallStage> stages;
  install::SharedReporter reporter =
      install::ProgressReporter::create([this](InstallStage s) { stages.push_back(s); });
};

}  // namespace

TEST(InstallProgress, PassesOnOnlyStagesThatDifferFromTheLastOne) {
  Recorder r;
  const std::vector<InstallStage> reported = {
      InstallStage::preparing(),
      InstallStage::preparing(),
      InstallStage::game_files({10, 100, false}),
      InstallStage::game_files({10, 100, false}),
      InstallStage::game_files({10, 100, true}),  // the flag alone changed
      InstallStage::download_installer({10, 100, true}),
      InstallStage::download_deps({10, 100, true}),  // another kind, same figures
      InstallStage::run_installer("a"),
      InstallStage::run_installer("a"),
      InstallStage::run_installer("b"),
      InstallStage::run_installer("a"),  // only the last stage is remembered
      InstallStage::install_mod_loader(),
      InstallStage::java_runtime({0, 0, false}),
  };
  for (const auto& stage : reported) r.reporter->report(stage);
  // Thirteen reports become ten: the second preparing, the repeated game_files with the flag off
  // and the second "a" in a row are gone.
  const std::vector<InstallStage> expected = {
      InstallStage::preparing(),
      InstallStage::game_files({10, 100, false}),
      InstallStage::game_files({10, 100, true}),
      InstallStage::download_installer({10, 100, true}),
      InstallStage::download_deps({10, 100, true}),
      InstallStage::run_installer("a"),
      InstallStage::run_installer("b"),
      InstallStage::run_installer("a"),
      InstallStage::install_mod_loader(),
      InstallStage::java_runtime({0, 0, false}),
  };
  EXPECT_EQ(r.stages, expected);
  EXPECT_EQ(expected[3].number(), 1);
  EXPECT_EQ(expected[4].snapshot(), (download::ProgressSnapshot{10, 100, true}));
  EXPECT_EQ(expected[5].text(), "a");
}

TEST(InstallProgress, AThrowingListenerSilencesTheReporterWithoutFailing) {
  int calls = 0;
  auto reporter = install::ProgressReporter::create([&](InstallStage) {
    ++calls;
    throw std::runtime_error("listener failed");
  });
  EXPECT_NO_THROW(reporter->report(InstallStage::preparing()));
  // A different stage from the first, so the duplicate filter can't be what keeps the count at 1;
  // the earlier throw is.
  EXPECT_NO_THROW(reporter->report(InstallStage::install_mod_loader()));
  EXPECT_EQ(calls, 1);
}

TEST(InstallProgress, InstallerLinesAreTrimmedCutToTwoHundredCharactersAndBlankOnesSkipped) {
  Recorder r;
  std::string accents;
  for (int i = 0; i < 200; ++i) accents += "\xC3\xA9";  // é: 200 characters, 400 bytes
  install::report_installer_output(r.reporter, " \t ");
  install::report_installer_output(r.reporter, "  Extracting files \r");
  install::report_installer_output(r.reporter, std::string(300, 'x'));
  // 202 characters, cut to 200. Since each takes two bytes, a cut counted in bytes would leave
  // only 100 of them.
  install::report_installer_output(r.reporter, accents + "\xC3\xA9\xC3\xA9");
  // The filter compares the text after the cut, so this input equals the previous stage although
  // the raw strings differ.
  install::report_installer_output(r.reporter, accents);  // the same text again: dropped
  ASSERT_EQ(r.stages.size(), 3u);
  EXPECT_EQ(r.stages[0], InstallStage::run_installer("Extracting files"));
  EXPECT_EQ(r.stages[1], InstallStage::run_installer(std::string(200, 'x')));
  EXPECT_EQ(r.stages[2], InstallStage::run_installer(accents));
}

TEST(InstallProgress, DownloadListenersWrapSnapshotsAsTheirStage) {
  Recorder r;
  // Both calls carry the same figures; the second still arrives because its stage is of another
  // kind.
  install::installer_progress_listener(r.reporter)({1, 2, false});
  install::deps_progress_listener(r.reporter)({1, 2, false});
  EXPECT_EQ(r.stages, (std::vector<InstallStage>{InstallStage::download_installer({1, 2, false}),
                                                 InstallStage::download_deps({1, 2, false})}));
}
