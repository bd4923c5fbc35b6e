// The files the launcher reads at start, each replaced by a FIFO or a
// directory in a home of its own: every reader refuses it at once (opening a
// FIFO to read would wait for a writer that never comes) and takes the path it
// takes for a file it cannot read, keeping what is there: left as it is, or
// moved aside beside itself, never replaced by defaults.

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "account/stores.hpp"
#include "context/settings_store.hpp"
#include "instance/instances.hpp"
#include "shared/fd.hpp"
#include "storage/locations.hpp"
#include "storage/paths.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"
#include "ui/components/background/controller.hpp"
#include "usecases/storage/move_journal.hpp"
#include "usecases/storage/pending_move.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What each reader reported about the file it could not use.
class Reports {
 public:
  void add(std::string text) {
    std::lock_guard lock(mutex_);
    texts_.push_back(std::move(text));
  }
  void clear() {
    std::lock_guard lock(mutex_);
    texts_.clear();
  }
  std::string all() const {
    std::lock_guard lock(mutex_);
    std::string out;
    for (const auto& text : texts_) out += text + "\n";
    return out;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<std::string> texts_;
};

// What stands where the file belongs, or a copy of it beside itself.
bool kept_beside(const fs::path& path, bool fifo) {
  const auto same_kind = [fifo](const fs::path& at) {
    struct stat there {};
    if (::lstat(at.c_str(), &there) != 0) return false;
    return fifo ? S_ISFIFO(there.st_mode) : S_ISDIR(there.st_mode);
  };
  if (same_kind(path)) return true;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(path.parent_path(), ec)) {
    if (entry.path().filename().string().starts_with(path.filename().string() + ".broken-") &&
        same_kind(entry.path())) {
      return true;
    }
  }
  return false;
}

// What stands at the file's own place: what the test put there, or nothing
// once it was moved aside; never a file written in its stead.
bool left_or_vacated(const fs::path& path, bool fifo) {
  struct stat there {};
  if (::lstat(path.c_str(), &there) != 0) return errno == ENOENT;
  if (fifo) return S_ISFIFO(there.st_mode);
  return S_ISDIR(there.st_mode) && pelmo_testing::read_file(path / "kept.txt") == "mine";
}

class StartupFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    auto built = storage::launcher::build_paths();
    ASSERT_TRUE(built) << built.error().message();
    paths_ = *built;
    storage::locations::watch_set_aside(
        [this](const storage::locations::SetAside& aside) { reports_.add(aside.reason); });
    account::stores::on_set_aside(
        [this](const account::stores::SetAside& aside) { reports_.add(aside.reason); });
  }
  void TearDown() override {
    storage::locations::watch_set_aside({});
    account::stores::on_set_aside({});
  }

  // A real instance with its files, to put a FIFO or a folder among them.
  fs::path make_instance() {
    instance::InstanceConfig config;
    config.name = "Alpha";
    config.runtime.minecraft = "1.21";
    auto id = instance::create_instance(paths_.instances_dir, config);
    EXPECT_TRUE(id) << id.error().message();
    return paths_.instances_dir / id.value_or("Alpha");
  }

  pelmo_testing::TempHome home_;
  pelmo_testing::LogCapture log_;
  storage::LauncherPaths paths_;
  Reports reports_;
};

TEST_F(StartupFiles, APipeOrAFolderInAFilesPlaceIsRefusedAtOnceAndKept) {
  struct Case {
    const char* name;
    std::function<fs::path()> path;  // where the file belongs (its folder made)
    // Reads it as start-up does; what it reports lands in the log or `reports_`.
    std::function<void()> read;
    bool reports = true;  // false: it only goes unread
  };
  std::optional<fs::path> instance_dir;
  const auto instance = [&] {
    if (!instance_dir) instance_dir = make_instance();
    return *instance_dir;
  };
  const Case cases[] = {
      {"pending_move.json",
       [&] { return usecases::storage::pending_move_file(paths_.launcher_dir); },
       [&] {
         // As the start does: what holds no move is set aside and told.
         if (auto unusable =
                 usecases::storage::set_aside_unusable_pending_move(paths_.launcher_dir))
           reports_.add(unusable->reason);
         EXPECT_EQ(usecases::storage::load_pending_move(paths_.launcher_dir), std::nullopt);
       }},
      {"storage_move.json", [&] { return usecases::storage::default_journal_file().value(); },
       [&] {
         const auto recovery = usecases::storage::recover_interrupted_move(
             *usecases::storage::default_journal_file());
         ASSERT_TRUE(recovery);
         EXPECT_EQ(recovery->outcome, usecases::storage::Recovery::Outcome::Failed);
         EXPECT_EQ(recovery->journal, std::nullopt);
         reports_.add(recovery->error);
       }},
      {"locations.toml", [&] { return storage::platform::locations_file().value(); },
       [&] { EXPECT_EQ(storage::locations::load(), storage::Locations{}); }},
      {"config.toml", [&] { return paths_.config_file; },
       [&] {
         context::SettingsStore settings(paths_.config_file);
         (void)settings.load_leaving_reset();
         EXPECT_TRUE(settings.left_unread());
         ASSERT_TRUE(settings.problem());
         reports_.add(settings.problem()->reason);
         EXPECT_FALSE(settings.save());
       }},
      {"offline.json", [&] { return paths_.accounts_dir / "offline.json"; },
       [&] {
         EXPECT_TRUE(account::stores::Stores(paths_.accounts_dir).load_for_view().offline.empty());
       }},
      {"microsoft.json", [&] { return paths_.accounts_dir / "microsoft.json"; },
       [&] {
         EXPECT_TRUE(
             account::stores::Stores(paths_.accounts_dir).load_for_view().microsoft.empty());
       }},
      {"yggdrasil-accounts.json", [&] { return paths_.accounts_dir / "yggdrasil-accounts.json"; },
       [&] {
         EXPECT_TRUE(
             account::stores::Stores(paths_.accounts_dir).load_for_view().yggdrasil.empty());
       }},
      {"instance.toml", [&] { return instance() / "instance.toml"; },
       [&] {
         auto listing =
             instance::scan_instances(paths_.instances_dir, instance::InstanceSort::Name);
         ASSERT_TRUE(listing) << listing.error().message();
         EXPECT_TRUE(listing->instances.empty());
         ASSERT_EQ(listing->broken.size(), 1u);
         reports_.add(listing->broken[0].error.message());
       }},
      {"pelmo-launch.sh", [&] { return instance() / ".cache" / "pelmo-launch.sh"; },
       [&] {
         auto listing =
             instance::scan_instances(paths_.instances_dir, instance::InstanceSort::Name);
         ASSERT_TRUE(listing) << listing.error().message();
         ASSERT_EQ(listing->instances.size(), 1u);
         EXPECT_EQ(listing->instances[0].last_launched, std::nullopt);
       },
       false},
      {"background picture", [&] { return home_.root() / "pictures" / "sky.png"; },
       [&] {
         auto decoded = ui::components::background::controller::decode_image(home_.root() /
                                                                             "pictures/sky.png");
         ASSERT_FALSE(decoded);
         reports_.add(decoded.error());
       }},
  };
  for (const bool fifo : {true, false}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (fifo ? " as a FIFO" : " as a folder"));
      const fs::path path = c.path();
      fs::create_directories(path.parent_path());
      std::error_code ec;
      fs::remove(path, ec);
      if (fifo) {
        ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0) << path;
      } else {
        ASSERT_TRUE(fs::create_directory(path)) << path;
        pelmo_testing::write_file(path / "kept.txt", "mine");
      }
      log_.clear();
      // On a worker, so that a reader that waits fails here rather than hanging.
      auto read = std::async(std::launch::async, c.read);
      if (read.wait_for(30s) != std::future_status::ready) {
        // A writer that comes and goes ends the wait, with nothing to read.
        shared::UniqueFd(::open(path.c_str(), O_WRONLY | O_NONBLOCK)).reset();
        read.wait();
        ADD_FAILURE() << "the read waited on " << path;
        continue;
      }
      read.get();
      const std::string said = log_.text() + reports_.all();
      if (c.reports) {
        const bool named = said.find("not a regular file") != std::string::npos ||
                           said.find("was no plain file; moved it aside") != std::string::npos ||
                           (!fifo && said.find("Is a directory") != std::string::npos);
        EXPECT_TRUE(named) << said;
      }
      EXPECT_TRUE(kept_beside(path, fifo)) << path;
      EXPECT_TRUE(left_or_vacated(path, fifo)) << path;
      // Nothing for the next case to find.
      fs::remove_all(path, ec);
      for (const auto& entry : fs::directory_iterator(path.parent_path(), ec)) {
        if (entry.path().filename().string().starts_with(path.filename().string() + ".broken-"))
          fs::remove_all(entry.path(), ec);
      }
      reports_.clear();
      if (instance_dir) fs::remove_all(*std::exchange(instance_dir, std::nullopt), ec);
    }
  }
}

// The settings file, or the accounts folder, as a link to a drive that is
// not plugged in (its mount point is there, empty): not a new machine. The
// reader says the file cannot be reached, and nothing is written through the
// link, neither the defaults nor a new account.
TEST_F(StartupFiles, ALinkThatLeadsNowhereIsToldAndNothingIsWrittenThroughIt) {
  const fs::path drive = home_.root() / "drive";
  fs::create_directories(drive);
  fs::create_directories(paths_.config_file.parent_path());
  fs::create_symlink(drive / "config.toml", paths_.config_file);
  {
    context::SettingsStore settings(paths_.config_file);
    EXPECT_FALSE(settings.load());
    EXPECT_TRUE(settings.left_unread());
    ASSERT_TRUE(settings.problem());
    EXPECT_NE(
        settings.problem()->reason.find("it is a link to " + (drive / "config.toml").string() +
                                        ", which cannot be reached"),
        std::string::npos)
        << settings.problem()->reason;
    EXPECT_FALSE(settings.update([](config::Config& c) { c.setup_completed = true; }));
  }

  fs::remove_all(paths_.accounts_dir);
  fs::create_symlink(drive / "accounts", paths_.accounts_dir);
  const account::stores::Stores stores(paths_.accounts_dir);
  std::vector<account::stores::SetAside> told;
  account::stores::on_set_aside(
      [&](const account::stores::SetAside& aside) { told.push_back(aside); });
  const auto listed = stores.load_for_view();
  EXPECT_TRUE(listed.offline.empty() && listed.microsoft.empty() && listed.yggdrasil.empty());
  ASSERT_FALSE(told.empty());
  EXPECT_TRUE(told[0].folder);
  EXPECT_EQ(told[0].file, paths_.accounts_dir);
  EXPECT_NE(told[0].reason.find("cannot be followed"), std::string::npos) << told[0].reason;
  EXPECT_FALSE(stores.add(
      account::OfflineAccount{"Steve", *uuid::Uuid::parse("0123456789abcdef0123456789abcdef")}));

  EXPECT_TRUE(fs::is_empty(drive));
  EXPECT_TRUE(fs::is_symlink(paths_.config_file));
  EXPECT_TRUE(fs::is_symlink(paths_.accounts_dir));
}

}  // namespace
