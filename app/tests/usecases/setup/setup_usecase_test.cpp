// The wizard's work on real folders in a temporary home: which chosen folders
// are refused, keeping the locations, applying them (a moved launcher root
// that leaves the game roots where they are and records them, a conflict that
// stops everything before it moves, a failed copy that leaves all as it was)
// and a first instance from a fake vendor manifest on loopback.

#include "usecases/setup/setup.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "instance/instances.hpp"
#include "storage/locations.hpp"
#include "storage/paths.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "usecases/storage/pending_move.hpp"
#include "version/manifest.hpp"

namespace {

namespace fs = std::filesystem;
using namespace usecases::setup;
using pelmo_testing::read_file;
using pelmo_testing::write_file;

// Each test starts from a fresh fixture whose temporary home SetUp fills with the default layout,
// one seeded file or folder per thing a move may carry or leave. Tests treat current_ as the state
// before the wizard, copy it to a local chosen, change one or more roots and hand both to the
// setup functions. They then look at the returned result, the folders on disk and the saved
// locations, since a right result alone would not show that the files followed.
class SetupUsecase : public ::testing::Test {
 protected:
  // A fatal assertion here makes googletest skip the test body, so no test runs on a half-built
  // layout.
  void SetUp() override {
    auto paths = storage::launcher::build_paths();
    ASSERT_TRUE(paths.has_value());
    paths_ = *paths;
    // The fields are filled by position: launcher, minecraft, instances. In this default layout
    // the two game roots lie inside the launcher root, which several refusals and the launcher
    // move below depend on.
    current_ = {paths_.launcher_dir, paths_.minecraft_dir, paths_.instances_dir};
    write_file(paths_.config_file, "setup_completed = true\n");
    write_file(paths_.logs_dir / "pelmo-launcher.log", "line\n");
    write_file(paths_.accounts_dir / "offline.json", "[]\n");
    write_file(paths_.minecraft_dir / "versions" / "1.21" / "1.21.json", "{}");
    instance::InstanceConfig alpha{.name = "alpha"};
    alpha.runtime.minecraft = "1.21";
    ASSERT_TRUE(instance::create_instance(paths_.instances_dir, alpha, "alpha"));
  }
  // Only builds a path and creates nothing, so a test that needs a taken destination has to write
  // a file there first.
  fs::path elsewhere(const char* name) const { return home_.root() / "elsewhere" / name; }

  // Declared first, so it is constructed before the other members and destroyed after them.
  pelmo_testing::TempHome home_;
  // Built anew with every test's fixture; a manifest kept from the successful creation test could
  // otherwise answer in the test where the service fails.
  version::FreshManifestCopy fresh_manifest_;  // the process keeps one copy
  storage::LauncherPaths paths_;
  Roots current_;
};

TEST_F(SetupUsecase, RefusedChoices) {
  // An empty refusal means the folder is accepted for that root.
  struct Case {
    RootKind kind;
    fs::path picked;
    std::optional<Refusal> refusal;
  };
  // Instances differ between current_ and chosen, so the rows can tell whether a choice is held
  // against the old place, the newly chosen one, or both.
  Roots chosen = current_;
  chosen.instances = elsewhere("packs");
  // A folder is refused when it lies inside or around the root's own present place, or touches
  // another root. Both places of the other root count: with instances chosen as packs, Minecraft
  // is refused at packs/mc and also at mc under the present instances folder. The launcher root
  // picked as the present minecraft folder gives OwnPlace, not OtherRoot, so its own place decides
  // first there.
  const Case cases[] = {
      {RootKind::Minecraft, current_.minecraft, std::nullopt},  // unchanged
      {RootKind::Minecraft, current_.minecraft / "sub", Refusal::OwnPlace},
      {RootKind::Minecraft, current_.minecraft.parent_path(), Refusal::OwnPlace},
      {RootKind::Minecraft, elsewhere("mc"), std::nullopt},
      {RootKind::Minecraft, elsewhere("packs"), Refusal::OtherRoot},  // the chosen instances
      {RootKind::Minecraft, elsewhere("packs") / "mc", Refusal::OtherRoot},
      {RootKind::Minecraft, current_.instances / "mc", Refusal::OtherRoot},
      {RootKind::Instances, current_.minecraft, Refusal::OtherRoot},
      {RootKind::Instances, elsewhere("packs2"), std::nullopt},
      {RootKind::Launcher, elsewhere("launcher"), std::nullopt},
      {RootKind::Launcher, current_.launcher / "x", Refusal::OwnPlace},
      {RootKind::Launcher, current_.minecraft, Refusal::OwnPlace},  // it lies inside the launcher's
      {RootKind::Launcher, elsewhere("packs") / "l", Refusal::OtherRoot},
      // A trailing slash and a ".." name the same folder.
      {RootKind::Minecraft, current_.minecraft / "versions" / ".." / "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(check_choice(c.kind, current_, chosen, c.picked), c.refusal)
        << to_name(c.kind) << " " << c.picked;
  }
}

TEST_F(SetupUsecase, NothingChangedOnlyMarksTheLocations) {
  Roots chosen = current_;
  // Joining an empty name adds a trailing slash: the path now differs as text but names the same
  // folder, and must not count as a change.
  chosen.minecraft = current_.minecraft / "";
  const auto applied = apply_locations(current_, chosen);
  EXPECT_TRUE(applied.changed.empty());
  EXPECT_FALSE(applied.restart());
  const auto locations = storage::locations::load();
  // Only the initialized mark is set; roots left at their defaults are not written down as chosen
  // folders.
  EXPECT_EQ(locations, (storage::Locations{true, {}, {}, {}}));
}

TEST_F(SetupUsecase, AMovedLauncherRootLeavesTheGameRootsAndRecordsThem) {
  Roots chosen = current_;
  chosen.launcher = elsewhere("launcher");
  const auto applied = apply_locations(current_, chosen);
  // The streamed text is evaluated only when the assertion fails, so failure is dereferenced only
  // when it holds a value.
  ASSERT_FALSE(applied.failure) << applied.failure->error.text();
  EXPECT_TRUE(applied.restart());
  EXPECT_EQ(read_file(chosen.launcher / "config.toml"), "setup_completed = true\n");
  EXPECT_EQ(read_file(chosen.launcher / "accounts" / "offline.json"), "[]\n");
  // The file is gone from the old root, so it was moved and not just copied.
  EXPECT_FALSE(fs::exists(paths_.config_file));
  // The logs stay behind as well, although they belong to the launcher root and not to a game
  // root.
  for (const char* kept : {"logs", "minecraft", "instances"}) {
    EXPECT_TRUE(fs::exists(paths_.launcher_dir / kept)) << kept;
    EXPECT_FALSE(fs::exists(chosen.launcher / kept)) << kept;
  }
  const auto locations = storage::locations::load();
  EXPECT_TRUE(locations.initialized);
  EXPECT_EQ(locations.launcher, chosen.launcher);
  // The game roots had no entry of their own before. They need one now, because the new launcher
  // folder contains neither of them.
  EXPECT_EQ(locations.minecraft, current_.minecraft);
  EXPECT_EQ(locations.instances, current_.instances);
  // A layout built now finds the same files.
  auto rebuilt = storage::launcher::build_paths();
  ASSERT_TRUE(rebuilt.has_value());
  EXPECT_EQ(read_file(rebuilt->config_file), "setup_completed = true\n");
  EXPECT_TRUE(fs::exists(rebuilt->versions_dir / "1.21" / "1.21.json"));
  auto listed = instance::list_instances(rebuilt->instances_dir, instance::InstanceSort::Name);
  ASSERT_TRUE(listed.has_value());
  ASSERT_EQ(listed->size(), 1u);
}

TEST_F(SetupUsecase, ANameTakenAtOneDestinationStopsEveryRootBeforeAnythingMoves) {
  Roots chosen = current_;
  chosen.minecraft = elsewhere("mc");
  chosen.instances = elsewhere("packs");
  // Only instances conflict: "alpha" exists on both sides, while the Minecraft destination is
  // free. A check made root by root, just before each move, could already have moved Minecraft.
  write_file(chosen.instances / "alpha" / "other.txt", "mine");
  const auto applied = apply_locations(current_, chosen);
  ASSERT_TRUE(applied.failure);
  EXPECT_EQ(applied.failure->kind, RootKind::Instances);
  EXPECT_EQ(applied.failure->error.kind(), usecases::storage::Error::Kind::EntryExists);
  EXPECT_TRUE(applied.moved.empty());
  EXPECT_FALSE(applied.restart());
  EXPECT_TRUE(fs::exists(current_.minecraft / "versions" / "1.21" / "1.21.json"));
  // Not even an empty destination folder may be left behind by the refused run.
  EXPECT_FALSE(fs::exists(chosen.minecraft));
  // SetUp never writes this file, so its absence shows that the failed run did not mark the
  // locations either.
  EXPECT_FALSE(fs::exists(storage::platform::locations_file().value()));
}

TEST_F(SetupUsecase, AFailedCopyLeavesSourcesAndLocationsAsTheyWere) {
  // Known contents let the last check notice any rewrite of the file, even one that sets no
  // folder.
  write_file(storage::platform::locations_file().value(), "initialized = false\n");
  Roots chosen = current_;
  chosen.minecraft = elsewhere("mc");
  ApplyHooks hooks;
  hooks.adjust = [](usecases::storage::MoveHooks& move) {
    // Both folders are in the same temporary home, so the move has to be told they are on
    // different file systems before it uses the copy hook.
    move.same_file_system = [](const fs::path&, const fs::path&) { return false; };
    move.copy = [](const fs::path&, const fs::path&) -> usecases::storage::Copied {
      return std::unexpected(std::string("a regular file is in the way"));
    };
  };
  const auto applied = apply_locations(current_, chosen, hooks);
  ASSERT_TRUE(applied.failure);
  EXPECT_EQ(applied.failure->kind, RootKind::Minecraft);
  EXPECT_NE(applied.failure->error.text().find("a regular file is in the way"), std::string::npos);
  EXPECT_FALSE(applied.restart());
  EXPECT_TRUE(fs::exists(current_.minecraft / "versions" / "1.21" / "1.21.json"));
  // The destination folder itself remains, but with nothing staged in it; is_empty would throw if
  // the folder were missing.
  EXPECT_TRUE(fs::is_empty(chosen.minecraft));
  EXPECT_EQ(read_file(storage::platform::locations_file().value()), "initialized = false\n");
}

// "Later" in the settings put off a move; the wizard then moved the same root
// elsewhere: that later choice wins, and the next start asks nothing.
TEST_F(SetupUsecase, TheWizardsMoveReplacesAPutOffMoveOfTheSameRoot) {
  using usecases::storage::PendingMove;
  ASSERT_TRUE(usecases::storage::save_pending_move(
      paths_.launcher_dir, PendingMove{RootKind::Instances, elsewhere("later")}));
  Roots chosen = current_;
  chosen.instances = elsewhere("packs");
  ASSERT_FALSE(apply_locations(current_, chosen).failure);
  // The pending move is looked up by launcher folder, which did not change here, so the same path
  // serves for saving and loading.
  EXPECT_EQ(usecases::storage::load_pending_move(paths_.launcher_dir), std::nullopt);
  EXPECT_TRUE(fs::exists(chosen.instances / "alpha"));
}

// Finish with every folder kept: a move put off before is taken back, so the
// next start asks nothing. A wizard that did not offer the folders (they were
// chosen before) leaves it waiting.
TEST_F(SetupUsecase, KeepingEveryFolderTakesBackAPutOffMove) {
  using usecases::storage::PendingMove;
  const PendingMove later{RootKind::Instances, elsewhere("later")};
  ASSERT_TRUE(usecases::storage::save_pending_move(paths_.launcher_dir, later));
  auto applied = apply_locations(current_, current_);
  ASSERT_FALSE(applied.failure);
  ASSERT_FALSE(applied.locations_error);
  EXPECT_EQ(usecases::storage::load_pending_move(paths_.launcher_dir), std::nullopt);
  // This mark, set by the first apply, is what differs for the second: the same call with the same
  // arguments then keeps the pending move.
  EXPECT_TRUE(storage::locations::load().initialized);

  ASSERT_TRUE(usecases::storage::save_pending_move(paths_.launcher_dir, later));
  applied = apply_locations(current_, current_);
  ASSERT_FALSE(applied.locations_error);
  EXPECT_EQ(usecases::storage::load_pending_move(paths_.launcher_dir), later);
}

// One put off for another root stays, and follows the launcher folder.
TEST_F(SetupUsecase, APutOffMoveOfAnotherRootStays) {
  using usecases::storage::PendingMove;
  const PendingMove later{RootKind::Minecraft, elsewhere("later")};
  ASSERT_TRUE(usecases::storage::save_pending_move(paths_.launcher_dir, later));
  Roots chosen = current_;
  chosen.instances = elsewhere("packs");
  // Moving the launcher root too means the saved pending move has to travel with it, hence the
  // load from the new folder below.
  chosen.launcher = elsewhere("launcher");
  ASSERT_FALSE(apply_locations(current_, chosen).failure);
  EXPECT_EQ(usecases::storage::load_pending_move(chosen.launcher), later);
}

TEST_F(SetupUsecase, KeepingMarksTheLocationsAndKeepsTheirFolders) {
  // One recorded folder and two empty ones, with the mark unset: keeping must change the mark
  // alone, neither dropping the Minecraft entry nor filling in the others.
  storage::Locations before{false, std::nullopt, elsewhere("mc"), std::nullopt};
  ASSERT_TRUE(storage::locations::save(before));
  ASSERT_TRUE(keep_locations());
  before.initialized = true;
  EXPECT_EQ(storage::locations::load(), before);
}

TEST_F(SetupUsecase, CreatesTheNewestReleaseOrSnapshot) {
  pelmo_testing::FakeService vendor;
  // The version list is empty, so the ids can only come from "latest": 1.21.4 for Release and
  // 25w02a for Snapshot.
  vendor.serve_json("/mc/game/version_manifest_v2.json",
                    {{"latest", {{"release", "1.21.4"}, {"snapshot", "25w02a"}}},
                     {"versions", nlohmann::json::array()}});
  shared::Endpoints endpoints;
  endpoints.version_meta = vendor.base_url();
  auto http = shared::make_http_client("0.0.0-test", false);
  auto release = create_latest_instance(*http, endpoints, {}, paths_.instances_dir,
                                        Channel::Release, "Latest");
  ASSERT_TRUE(release.has_value()) << release.error().message();
  EXPECT_EQ(release->version, "1.21.4");
  auto snapshot =
      create_latest_instance(*http, endpoints, {}, paths_.instances_dir, Channel::Snapshot, "Snap");
  ASSERT_TRUE(snapshot.has_value()) << snapshot.error().message();
  EXPECT_EQ(snapshot->version, "25w02a");
  auto listed = instance::list_instances(paths_.instances_dir, instance::InstanceSort::Name);
  ASSERT_TRUE(listed.has_value());
  ASSERT_EQ(listed->size(), 3u);  // with "alpha"
  // Searched by name, so the check does not depend on where the sort puts the new instance.
  const auto created = std::find_if(listed->begin(), listed->end(),
                                    [](const auto& i) { return i.config.name == "Latest"; });
  ASSERT_NE(created, listed->end());
  EXPECT_EQ(created->config.runtime.minecraft, "1.21.4");
  EXPECT_FALSE(created->config.launch_config.enable_instance_specific_settings);
}

TEST_F(SetupUsecase, AnUnansweredManifestCreatesNothing) {
  pelmo_testing::FakeService vendor;
  // The body is valid JSON, but the status is 500 and there is no "latest" to read.
  vendor.serve_json("/mc/game/version_manifest_v2.json", {{"error", "down"}}, 500);
  shared::Endpoints endpoints;
  endpoints.version_meta = vendor.base_url();
  auto http = shared::make_http_client("0.0.0-test", false);
  auto created = create_latest_instance(*http, endpoints, {}, paths_.instances_dir,
                                        Channel::Release, "Latest");
  ASSERT_FALSE(created.has_value());
  auto listed = instance::list_instances(paths_.instances_dir, instance::InstanceSort::Name);
  ASSERT_TRUE(listed.has_value());
  // Just the seeded "alpha" is listed, so the failed creation left no instance behind.
  EXPECT_EQ(listed->size(), 1u);
}

}  // namespace
