// Deleting and resetting an instance through the real controllers and real
// folders: Cancel while the work runs (held at the test's own gate between
// entries), a window closed and a process killed during a reset, a bind mount
// in the instance, no trash, and a late outcome with another question open.

#include <gtest/gtest.h>

#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QTest>

#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "instance_settings_fixture.hpp"
#include "shared/process.hpp"
#include "support/ui/post.hpp"
#include "testing/small_disk.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/instance_removal/instance_confirm_bridge.hpp"
#include "usecases/instance_removal/instance_removal.hpp"
#include "usecases/storage/activity.hpp"

namespace {

namespace fs = std::filesystem;
namespace is = ui::overlays::instance_settings;
namespace ir = ui::overlays::instance_removal;
namespace removal = usecases::instance_removal;
using ui::globals::InstanceConfirmBridge;
using ui::globals::InstanceSettingsBridge;

// Holds the work before the entry `at` (its place in the folder, from 1), or
// at the `nth` step inside it, until the work is asked to stop or the test
// lets it go.
class StepGate {
 public:
  explicit StepGate(std::size_t at, int nth = 1) : at_(at), nth_(nth) {}
  void operator()(const instance::RemovalStep& step, std::stop_token stop) {
    std::unique_lock lock(mutex_);
    if (step.index != at_ || held_ || ++seen_ < nth_) return;
    held_ = true;
    changed_.notify_all();
    changed_.wait(lock, stop, [&] { return open_; });
  }
  bool held() {
    std::lock_guard lock(mutex_);
    return held_;
  }
  void release() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::size_t at_;
  int nth_;
  int seen_ = 0;
  std::mutex mutex_;
  std::condition_variable_any changed_;
  bool held_ = false;
  bool open_ = false;
};

std::set<std::string> folder_entries(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
  return names;
}

class InstanceRemoval : public instance_settings_fixture::InstanceSettingsFixture {
 protected:
  void SetUp() override {
    InstanceSettingsFixture::SetUp();
    data_dir_ = home_.root() / "data";
    fs::create_directories(data_dir_);
    flags().set_instance_confirm_open(false);
    while (notices().count() > 0) notices().dismiss();
    instance::InstanceConfig survival;
    survival.name = "Survival";
    survival.runtime.minecraft = "1.21.1";
    add_instance("survival", survival);
    instance::InstanceConfig plain;
    plain.name = "Plain";
    plain.runtime.minecraft = "1.20.1";
    add_instance("plain", plain);
    // Four entries of game data beside the configuration.
    dir_ = root_ / "survival";
    for (const char* world : {"A", "B", "C"})
      pelmo_testing::write_file(dir_ / "saves" / world / "level.dat", world);
    pelmo_testing::write_file(dir_ / "mods" / "sodium.jar", "jar");
    pelmo_testing::write_file(dir_ / "options.txt", "lang:de_de\n");
    pelmo_testing::write_file(dir_ / "config" / "a.toml", "a");
  }

  // The controller with a gate before the entry `at` (at its `nth` step), and
  // a trash of the test's own (a folder), or none.
  void install_gated(std::size_t at, bool with_trash, int nth = 1) {
    gate_ = std::make_shared<StepGate>(at, nth);
    auto services = ir::Services::defaults();
    if (with_trash) {
      services.trash_takes = [](const fs::path&) { return true; };
      services.trash.put = [bin = home_.root() / "bin"](
                               const fs::path& path) -> std::expected<fs::path, std::string> {
        fs::create_directories(bin);
        std::error_code ec;
        fs::rename(path, bin / path.filename(), ec);
        if (ec) return std::unexpected(ec.message());
        return bin / path.filename();
      };
    } else {
      services.trash_takes = [](const fs::path&) { return false; };
      services.trash = {};
    }
    services.removal_step = [gate = gate_](const instance::RemovalStep& step,
                                           std::stop_token stop) { (*gate)(step, stop); };
    install(is::Services::defaults(), std::move(services));
  }

  void ask(const char* id, bool reset) {
    selection_.set_current_instance(id);
    controller_->open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return form().open(); }, 10000));
    if (reset) {
      form().request_reset();
    } else {
      form().request_delete();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return flags().instance_confirm_open(); }, 10000));
    ASSERT_EQ(confirm().instance_id().toStdString(), id);
  }
  void wait_held() {
    ASSERT_TRUE(QTest::qWaitFor([&] { return gate_->held(); }, 10000));
  }
  bool recorded() const { return fs::exists(removal::journal_file(data_dir_)); }

  static InstanceSettingsBridge& form() { return InstanceSettingsBridge::get(); }
  static InstanceConfirmBridge& confirm() { return InstanceConfirmBridge::get(); }
  static ui::globals::DialogFlags& flags() { return ui::globals::DialogFlags::get(); }
  static ui::globals::DataNotices& notices() { return ui::globals::DataNotices::get(); }

  fs::path dir_;
  std::shared_ptr<StepGate> gate_;
};

TEST_F(InstanceRemoval, CancelDuringADeleteStopsAtTheNextEntryAndSaysWhatIsLeft) {
  install_gated(2, false);
  ask("survival", false);
  EXPECT_EQ(confirm().detail(), "The instance is removed for good; it does not go to the trash.");
  using usecases::storage::Activity;
  auto& activity = usecases::storage::activity();
  const int removals = activity.running(Activity::Kind::Removal);
  confirm().confirm();
  wait_held();
  // The dialog shows the work, and its record is written; a move of the data
  // folder waits for it.
  EXPECT_TRUE(confirm().busy());
  EXPECT_EQ(activity.running(Activity::Kind::Removal), removals + 1);
  EXPECT_TRUE(activity.busy());
  ASSERT_TRUE(QTest::qWaitFor([&] { return confirm().detail().startsWith("Removing "); }, 10000));
  EXPECT_TRUE(confirm().detail().contains("(2 of 5)")) << confirm().detail().toStdString();
  EXPECT_TRUE(recorded());

  confirm().cancel();
  EXPECT_TRUE(flags().instance_confirm_open());  // Cancel stops; it does not close on the work
  ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm().busy(); }, 10000));
  EXPECT_TRUE(flags().instance_confirm_open());
  // Only the first entry went; the configuration goes last, so the instance is still listed.
  EXPECT_EQ(folder_entries(dir_),
            (std::set<std::string>{"instance.toml", "mods", "options.txt", "saves"}));
  EXPECT_EQ(confirm().detail(),
            "Stopped. Entries removed: 2. Still in the folder: mods, options.txt, saves, "
            "instance.toml.");
  EXPECT_FALSE(recorded());
  EXPECT_TRUE(instance::load_instance_or_error(root_, "survival"));
  EXPECT_EQ(refreshes_, 1);
  EXPECT_EQ(activity.running(Activity::Kind::Removal), removals);

  // Confirming again finishes it.
  confirm().confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !flags().instance_confirm_open(); }, 10000));
  EXPECT_FALSE(fs::exists(dir_));
  EXPECT_EQ(notices().text(), "The instance Survival was deleted for good.");
  EXPECT_FALSE(recorded());
}

TEST_F(InstanceRemoval, CancelDuringAResetStopsItAndTheRestStays) {
  install_gated(3, true);
  ask("survival", true);
  EXPECT_EQ(confirm().detail(), "The game data goes to the trash, from where it can be restored.");
  confirm().confirm();
  wait_held();
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return confirm().detail() == "Moving options.txt to the trash (3 of 4)"; }, 10000))
      << confirm().detail().toStdString();
  confirm().cancel();
  EXPECT_EQ(confirm().detail(), "Stopping at the next entry…");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm().busy(); }, 10000));
  EXPECT_TRUE(flags().instance_confirm_open());
  EXPECT_EQ(confirm().detail(),
            "Stopped. Entries moved to the trash: 2. Still in the folder: options.txt, saves.");
  EXPECT_EQ(folder_entries(dir_), (std::set<std::string>{"instance.toml", "options.txt", "saves"}));
  EXPECT_EQ(folder_entries(home_.root() / "bin"), (std::set<std::string>{"config", "mods"}));
  confirm().cancel();
  EXPECT_FALSE(flags().instance_confirm_open());
  EXPECT_EQ(notices().count(), 0);
}

// Without a trash the question says so before anything goes, and the notice
// after it says where the data went.
TEST_F(InstanceRemoval, WithoutATrashTheResetSaysForGoodBeforeAndAfter) {
  install_gated(0, false);
  ask("survival", true);
  EXPECT_EQ(confirm().detail(),
            "There is no trash for this folder: the game data is removed for good.");
  confirm().confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !flags().instance_confirm_open(); }, 10000));
  EXPECT_EQ(folder_entries(dir_), (std::set<std::string>{"instance.toml"}));
  EXPECT_EQ(notices().text(), "The game data of Survival was removed for good.");
  EXPECT_FALSE(fs::exists(home_.root() / "bin"));
}

// A closed window stops the reset at its next entry; its record stays, and
// the next start asks to finish it.
TEST_F(InstanceRemoval, AResetCutShortByTheWindowClosingIsAskedAboutAtTheNextStart) {
  install_gated(2, false);
  ask("survival", true);
  confirm().confirm();
  wait_held();
  end_program();
  EXPECT_TRUE(recorded());
  // The run's mark stays in the folder with what is left, for the next start.
  EXPECT_EQ(folder_entries(dir_), (std::set<std::string>{".pelmo-removal", "instance.toml", "mods",
                                                         "options.txt", "saves"}));
  flags().set_instance_confirm_open(false);
  confirm().set_busy(false);

  install_gated(0, false);  // the next start
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags().instance_confirm_open(); }, 10000));
  EXPECT_TRUE(confirm().reset());
  EXPECT_EQ(confirm().instance_id(), "survival");
  EXPECT_TRUE(confirm().detail().startsWith(
      "The launcher stopped before this instance was reset completely; part of its game data "
      "is left. Confirm to finish the reset."))
      << confirm().detail().toStdString();
  confirm().confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !flags().instance_confirm_open(); }, 10000));
  EXPECT_EQ(folder_entries(dir_), (std::set<std::string>{"instance.toml"}));
  EXPECT_FALSE(recorded());
}

// The child of the next test: a reset held at its second entry, until killed.
TEST_F(InstanceRemoval, KilledResetChild) {
  const char* home = std::getenv("PELMO_TEST_KILLED_RESET");
  if (home == nullptr)
    GTEST_SKIP() << "runs as the child of AKilledResetIsAskedAboutAtTheNextStart";
  root_ = fs::path(home) / "instances";
  data_dir_ = fs::path(home) / "data";
  auto services = ir::Services::defaults();
  services.trash_takes = [](const fs::path&) { return false; };
  services.removal_step = [](const instance::RemovalStep& step, std::stop_token) {
    if (step.index != 2) return;
    std::fputs("\nPELMO-HELD\n", stdout);
    std::fflush(stdout);
    for (;;) ::pause();
  };
  install(is::Services::defaults(), std::move(services));
  ask("survival", true);
  confirm().confirm();
  // Held until the parent kills it; ends on its own only once the parent is gone.
  const pid_t parent = ::getppid();
  while (::getppid() == parent) QTest::qWait(100);
  ADD_FAILURE() << "the parent ended before it killed this child";
}

TEST_F(InstanceRemoval, AKilledResetIsAskedAboutAtTheNextStart) {
  const auto self = fs::read_symlink("/proc/self/exe");
  auto child = shared::process::spawn(
      {self.string(), "--gtest_filter=InstanceRemoval.KilledResetChild"},
      {.out = shared::process::Stdio::Pipe}, {{"PELMO_TEST_KILLED_RESET", home_.root().string()}});
  ASSERT_TRUE(child);
  // Waits for the child's word that it is held midway.
  std::string said;
  while (said.find("PELMO-HELD") == std::string::npos) {
    pollfd ready{child->stdout_pipe().get(), POLLIN, 0};
    ASSERT_GT(::poll(&ready, 1, 60000), 0) << said;
    char buffer[512];
    const auto got = ::read(child->stdout_pipe().get(), buffer, sizeof buffer);
    ASSERT_GT(got, 0) << said;
    said.append(buffer, static_cast<std::size_t>(got));
  }
  child->kill();
  EXPECT_TRUE(recorded());
  EXPECT_TRUE(fs::exists(dir_ / "options.txt"));

  install_gated(0, false);  // the next start
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags().instance_confirm_open(); }, 10000));
  EXPECT_TRUE(confirm().reset());
  EXPECT_EQ(confirm().instance_id(), "survival");
  EXPECT_TRUE(confirm().detail().startsWith("The launcher stopped before this instance was reset"));
  // Not now: the record goes, and the start after asks nothing.
  confirm().cancel();
  EXPECT_FALSE(recorded());
  install_gated(0, false);
  QCoreApplication::processEvents();
  EXPECT_FALSE(flags().instance_confirm_open());
}

// A deletion asked for (from the game view) while the settings are still
// loading closes them for good: the load's late reply does not open them
// again over the question.
TEST_F(InstanceRemoval, ADeleteAskedWhileTheSettingsLoadKeepsThemClosed) {
  install_gated(0, false);
  const auto dropped = support::ui::dropped_results();
  selection_.set_current_instance("plain");
  controller_->open();
  removal_->request_delete("survival");
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags().instance_confirm_open(); }, 10000));
  EXPECT_EQ(confirm().instance_id(), "survival");
  ASSERT_TRUE(QTest::qWaitFor([&] { return support::ui::dropped_results() > dropped; }, 10000));
  EXPECT_FALSE(form().open());
  confirm().cancel();
}

// The outcome of a deletion belongs to its own question: a question asked
// while it still runs (Cancel only asked it to stop) does not replace it, so
// the late outcome never lands on another instance's question.
TEST_F(InstanceRemoval, AnOldDeletesOutcomeNeverClosesAnotherQuestion) {
  install_gated(2, false);
  ask("survival", false);
  confirm().confirm();
  wait_held();
  confirm().cancel();
  removal_->request_delete("plain");  // asked while the deletion still runs
  QCoreApplication::processEvents();
  EXPECT_EQ(confirm().instance_id(), "survival");
  gate_->release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm().busy(); }, 10000));
  EXPECT_EQ(confirm().instance_id(), "survival");
  EXPECT_TRUE(confirm().detail().startsWith("Stopped.")) << confirm().detail().toStdString();
  confirm().cancel();
  EXPECT_FALSE(flags().instance_confirm_open());
  removal_->request_delete("plain");
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags().instance_confirm_open(); }, 10000));
  EXPECT_EQ(confirm().instance_id(), "plain");
  EXPECT_FALSE(confirm().busy());
}

// The body of the next test, in a mount namespace of its own.
void bind_mount_case(const fs::path& home) {
  // The data folder reached through a link, as one moved elsewhere can be.
  fs::create_directories(home / "real" / "instances");
  fs::create_directory_symlink(home / "real", home / "linked");
  const fs::path root = home / "linked" / "instances";
  const fs::path shared_worlds = home / "shared";
  pelmo_testing::write_file(shared_worlds / "World" / "level.dat", "shared world");
  for (const char* id : {"deleted", "reset"}) {
    instance::InstanceConfig config;
    config.name = id;
    config.runtime.minecraft = "1.21.1";
    ASSERT_TRUE(instance::create_instance(root, config, std::string(id)));
    fs::create_directories(root / id / "saves");
    pelmo_testing::write_file(root / id / "mods" / "a.jar", "jar");
    ASSERT_EQ(
        ::mount(shared_worlds.c_str(), (root / id / "saves").c_str(), nullptr, MS_BIND, nullptr), 0)
        << std::strerror(errno);
  }
  auto deleted = removal::remove(root, "deleted", {});
  ASSERT_TRUE(deleted);
  EXPECT_EQ(deleted->removal.mounts, std::vector<std::string>{"saves"});
  EXPECT_FALSE(fs::exists(root / "deleted" / "mods"));
  auto reset = removal::reset(root, "reset", removal::Where::ForGood, {}, {});
  ASSERT_TRUE(reset);
  EXPECT_EQ(reset->removal.mounts, std::vector<std::string>{"saves"});
  EXPECT_FALSE(fs::exists(root / "reset" / "mods"));
  EXPECT_TRUE(fs::exists(root / "reset" / "instance.toml"));
  std::vector<std::string> offered;
  auto trashed =
      removal::reset(root, "reset", removal::Where::Trash,
                     {[&](const fs::path& entry) -> std::expected<fs::path, std::string> {
                       offered.push_back(entry.filename().string());
                       return entry;
                     }},
                     {});
  ASSERT_TRUE(trashed);
  EXPECT_EQ(trashed->removal.mounts, std::vector<std::string>{"saves"});
  EXPECT_EQ(trashed->trashed, 0u);
  EXPECT_TRUE(offered.empty());
  EXPECT_EQ(pelmo_testing::read_file(shared_worlds / "World" / "level.dat"), "shared world");
}

// A folder shared between instances, bind-mounted as their saves: neither a
// deletion nor a reset crosses into it, and both name it.
TEST_F(InstanceRemoval, ABindMountInTheInstanceIsLeftWholeAndNamed) {
  if (const char* inside = std::getenv("PELMO_TEST_IN_MOUNT_NAMESPACE")) {
    bind_mount_case(inside);
    return;
  }
  const auto self = fs::read_symlink("/proc/self/exe");
  auto child = shared::process::spawn(
      {"unshare", "-rm", self.string(),
       "--gtest_filter=InstanceRemoval.ABindMountInTheInstanceIsLeftWholeAndNamed"},
      {}, {{"PELMO_TEST_IN_MOUNT_NAMESPACE", home_.root().string()}});
  if (!child) GTEST_SKIP() << "no unshare: " << child.error().message();
  auto status = child->wait();
  ASSERT_TRUE(status);
  if (status->code() == 1 && !fs::exists(home_.root() / "real" / "instances" / "deleted")) {
    // unshare itself failed: no mount namespace here; a disk of the test's own stands in.
    pelmo_testing::SmallDisk disk(dir_ / "saves", 64 * 1024);
    if (!disk.mounted()) GTEST_SKIP() << "no mount namespace, and " << disk.why_not();
    pelmo_testing::write_file(dir_ / "saves" / "World" / "level.dat", "world");
    auto deleted = removal::remove(root_, "survival", {});
    ASSERT_TRUE(deleted);
    EXPECT_EQ(deleted->removal.mounts, std::vector<std::string>{"saves"});
    EXPECT_EQ(pelmo_testing::read_file(dir_ / "saves" / "World" / "level.dat"), "world");
    return;
  }
  EXPECT_TRUE(status->success()) << shared::process::describe(*status);
  // The player's shared worlds, seen from outside the namespace, are whole.
  EXPECT_EQ(pelmo_testing::read_file(home_.root() / "shared" / "World" / "level.dat"),
            "shared world");
}

// The dialog says what a deletion left and why: a disk mounted inside stays
// whole, a link goes without what it points to, and an instance folder that is
// itself a mount point is left whole and named, at a delete, a reset and the
// next start's question about a delete cut short.
TEST_F(InstanceRemoval, ADeleteThatFallsShortSaysWhyAndWhatIsLeft) {
  pelmo_testing::SmallDisk disk(dir_ / "saves", 64 * 1024);
  if (!disk.mounted()) GTEST_SKIP() << disk.why_not();
  pelmo_testing::write_file(dir_ / "saves" / "World" / "level.dat", "world");
  pelmo_testing::write_file(home_.root() / "elsewhere" / "keep.txt", "mine");
  fs::create_directory_symlink(home_.root() / "elsewhere", dir_ / "linked");
  install_gated(0, false);
  ask("survival", false);
  confirm().confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm().busy(); }, 10000));
  EXPECT_TRUE(flags().instance_confirm_open());
  EXPECT_EQ(confirm().detail(),
            "Entries removed: 7. Left whole, as another disk or mount is there: saves. Links "
            "removed, what they point to is kept: linked.");
  EXPECT_EQ(pelmo_testing::read_file(dir_ / "saves" / "World" / "level.dat"), "world");
  EXPECT_EQ(pelmo_testing::read_file(home_.root() / "elsewhere" / "keep.txt"), "mine");
  confirm().cancel();

  const fs::path own = root_ / "plain";
  pelmo_testing::SmallDisk whole(own, 256 * 1024);
  ASSERT_TRUE(whole.mounted()) << whole.why_not();
  instance::InstanceConfig plain;
  plain.name = "Plain";
  plain.runtime.minecraft = "1.20.1";
  ASSERT_TRUE(instance::save_config(root_, plain, "plain"));
  pelmo_testing::write_file(own / "mods" / "a.jar", "jar");
  removal_->request_delete("plain");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return flags().instance_confirm_open() && confirm().instance_id() == "plain"; },
      10000));
  confirm().confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm().busy(); }, 10000));
  EXPECT_TRUE(flags().instance_confirm_open());
  // The folder is a mount itself: nothing of it goes, for a delete and a reset alike.
  const char* whole_words =
      "Entries removed: 0. Left whole, as another disk or mount is there: plain.";
  EXPECT_EQ(confirm().detail(), whole_words);
  EXPECT_EQ(pelmo_testing::read_file(own / "mods" / "a.jar"), "jar");
  confirm().cancel();
  removal_->request_reset("plain");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return flags().instance_confirm_open() && confirm().instance_id() == "plain"; },
      10000));
  confirm().confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm().busy(); }, 10000));
  EXPECT_EQ(confirm().detail(), whole_words);
  EXPECT_EQ(pelmo_testing::read_file(own / "mods" / "a.jar"), "jar");
  confirm().cancel();

  // A delete of it cut short at an earlier run: the next start's question finishes it the same way.
  ASSERT_TRUE(removal::begin_run(removal::journal_file(data_dir_), root_,
                                 {removal::Kind::Delete, "plain", "Plain", {}}));
  flags().set_instance_confirm_open(false);
  install_gated(0, false);
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return flags().instance_confirm_open() && confirm().instance_id() == "plain"; },
      10000));
  confirm().confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm().busy(); }, 10000));
  EXPECT_EQ(confirm().detail(), whole_words);
  EXPECT_EQ(pelmo_testing::read_file(own / "mods" / "a.jar"), "jar");
  confirm().cancel();
}

// Cancel in the middle of a world: its level.dat went first, so the game no
// longer lists it half gone, and the dialog names it as partly removed.
TEST_F(InstanceRemoval, ACancelInsideAWorldNamesItAsPartlyRemoved) {
  struct Case {
    bool reset;
    const char* words;
  };
  const std::vector<Case> cases = {
      {false,
       "Stopped. Entries removed: 6. Still in the folder: saves, instance.toml. Partly removed: "
       "saves/A."},
      {true, "Stopped. Entries removed: 6. Still in the folder: saves. Partly removed: saves/A."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reset ? "reset" : "delete");
    pelmo_testing::write_file(dir_ / "saves" / "A" / "region" / "r.0.0.mca", "chunks");
    pelmo_testing::write_file(dir_ / "saves" / "A" / "level.dat", "A");
    pelmo_testing::write_file(dir_ / "mods" / "sodium.jar", "jar");
    pelmo_testing::write_file(dir_ / "options.txt", "lang:de_de\n");
    pelmo_testing::write_file(dir_ / "config" / "a.toml", "a");
    // saves is the fourth entry; its fourth step is before A/region, after A/level.dat.
    install_gated(4, false, 4);
    ask("survival", c.reset);
    confirm().confirm();
    wait_held();
    confirm().cancel();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm().busy(); }, 10000));
    EXPECT_EQ(confirm().detail(), c.words);
    EXPECT_FALSE(fs::exists(dir_ / "saves" / "A" / "level.dat"));
    EXPECT_EQ(pelmo_testing::read_file(dir_ / "saves" / "A" / "region" / "r.0.0.mca"), "chunks");
    EXPECT_EQ(pelmo_testing::read_file(dir_ / "saves" / "B" / "level.dat"), "B");
    EXPECT_FALSE(recorded());
    EXPECT_FALSE(fs::exists(dir_ / instance::kRemovalMark));
    confirm().cancel();
  }
}

// A record left by no run cut short here (naming an instance that nothing
// touched, or written by another user) asks nothing at the start: it goes.
TEST_F(InstanceRemoval, ARecordOfNoRunCutShortAsksNothing) {
  const fs::path file = removal::journal_file(data_dir_);
  for (const bool foreign : {false, true}) {
    SCOPED_TRACE(foreign ? "another user's record" : "an untouched instance");
    auto begun =
        removal::begin_run(file, root_, {removal::Kind::Delete, "survival", "Survival", {}});
    ASSERT_TRUE(begun);
    if (foreign) {
      ASSERT_EQ(::chown(file.c_str(), 12345, 12345), 0);
      ::chmod(file.c_str(), 0666);
    } else {
      ASSERT_TRUE(
          removal::write_journal(file, {removal::Kind::Delete, "plain", "Plain", begun->token}));
    }
    install_gated(0, false);
    QCoreApplication::processEvents();
    EXPECT_FALSE(flags().instance_confirm_open());
    EXPECT_FALSE(recorded());
    removal::end_run(file, root_, "survival");
  }
  EXPECT_TRUE(instance::load_instance_or_error(root_, "plain"));
  EXPECT_TRUE(instance::load_instance_or_error(root_, "survival"));
}

// A run cut short after its record and mark were made, but before its first
// entry went, is asked about as one that removed nothing.
TEST_F(InstanceRemoval, ARunCutShortBeforeItsFirstEntryIsAskedAboutAsNotBegun) {
  ASSERT_TRUE(removal::begin_run(removal::journal_file(data_dir_), root_,
                                 {removal::Kind::Delete, "survival", "Survival", {}}));
  install_gated(0, false);  // the next start
  ASSERT_TRUE(QTest::qWaitFor([&] { return flags().instance_confirm_open(); }, 10000));
  EXPECT_FALSE(confirm().reset());
  EXPECT_TRUE(confirm().detail().startsWith(
      "The launcher stopped as it was about to delete this instance; nothing was removed. "
      "Confirm to delete it."))
      << confirm().detail().toStdString();
  confirm().confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !flags().instance_confirm_open(); }, 10000));
  EXPECT_FALSE(fs::exists(dir_));
  EXPECT_FALSE(recorded());
}

// Where the record cannot be written (no data folder to hold it), the
// question says so before anything goes, and a confirmation goes on without.
TEST_F(InstanceRemoval, ARemovalThatCannotBeRecordedSaysSoAndGoesOnWhenConfirmed) {
  fs::remove_all(data_dir_);
  pelmo_testing::write_file(data_dir_, "a file where the data folder should be");
  install_gated(0, false);
  ask("survival", false);
  EXPECT_TRUE(confirm().detail().endsWith(
      "The launcher cannot keep a record of this in its data folder (Not a directory): if it is "
      "cut short, the next start will not know. Confirm to go on all the same."))
      << confirm().detail().toStdString();
  EXPECT_TRUE(fs::exists(dir_ / "options.txt"));
  confirm().confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !flags().instance_confirm_open(); }, 10000));
  EXPECT_FALSE(fs::exists(dir_));
  EXPECT_EQ(pelmo_testing::read_file(data_dir_), "a file where the data folder should be");
}

// An instance entry that is a link loses only the link, and the notice says so.
TEST_F(InstanceRemoval, ALinkedInstanceEntrySaysOnlyTheLinkWent) {
  const fs::path elsewhere = home_.root() / "elsewhere" / "victim";
  fs::create_directories(elsewhere.parent_path());
  fs::rename(root_ / "plain", elsewhere);
  fs::create_directory_symlink(elsewhere, root_ / "victim");
  install_gated(0, false);
  removal_->request_delete("victim");
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return flags().instance_confirm_open() && confirm().instance_id() == "victim"; },
      10000));
  confirm().confirm();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !flags().instance_confirm_open(); }, 10000));
  EXPECT_FALSE(fs::exists(fs::symlink_status(root_ / "victim")));
  EXPECT_TRUE(fs::exists(elsewhere / "instance.toml"));
  EXPECT_EQ(notices().text(),
            "The instance Plain was a link to a folder elsewhere: only the link was removed, and "
            "the files it points to are kept.");
}

}  // namespace
