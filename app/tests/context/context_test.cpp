// The application context built as start-up builds it, in a temporary home.

#include "context/app_context.hpp"

#include <gtest/gtest.h>

#include "config/file.hpp"
#include "shared/http_client.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/log_capture.hpp"
#include "testing/wait.hpp"

namespace fs = std::filesystem;

namespace {

// build_paths() takes no home, so the unused parameter makes each test create its temporary one
// first. EXPECT is used because ASSERT cannot return from a function with a result; on failure the
// caller gets empty paths.
storage::LauncherPaths layout(const pelmo_testing::TempHome&) {
  auto paths = storage::launcher::build_paths();
  EXPECT_TRUE(paths);
  return paths.value_or(storage::LauncherPaths{});
}

TEST(AppContext, StartUpRegistersTheReleasedVersionAndLoadsTheSettings) {
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture log;
  auto paths = layout(home);
  ASSERT_TRUE(context::prepare_dirs(paths));
  EXPECT_TRUE(fs::is_directory(paths.music_dir));
  EXPECT_TRUE(fs::is_directory(paths.instances_dir));
  // Has to be written before the context is built, since the settings are loaded then; the 3000 is
  // expected back below.
  pelmo_testing::write_file(paths.config_file, "[launch]\nmax_memory = 3000\n");

  support::runtime::Runtime runtime(1);
  auto app = context::build_app_context(paths, shared::Endpoints{}, runtime);
  EXPECT_EQ(app->version, "0.1.0-alpha.3");
  EXPECT_EQ(app->runtime, &runtime);
  EXPECT_EQ(app->settings->get().launch.max_memory, 3000u);
  EXPECT_FALSE(log.contains("failed to load config"));

  // Every request names the released version.
  pelmo_testing::FakeService fake;
  fake.handle("GET", "/ua", [](const pelmo_testing::RecordedRequest&) {
    return pelmo_testing::Response{200, "ok", "text/plain", {}};
  });
  // The reply's content does not matter, only the request the service recorded. A failed send ends
  // the test here, before at(0) looks for that request.
  ASSERT_TRUE(app->http->send(shared::HttpRequest::get(fake.url("/ua"))));
  EXPECT_EQ(fake.requests().at(0).header("user-agent"), "PelmoApps/0.1.0-alpha.3");
}

TEST(AppContext, StartUpFailuresSayWhatFailedOnce) {
  pelmo_testing::TempHome home;
  auto paths = layout(home);
  // A file where the launcher's directories go: nothing can be created there.
  pelmo_testing::write_file(home.root() / "blocker", "");
  // A path through a regular file cannot be created whatever the user's rights, so this fails even
  // when the tests run as root.
  paths.music_dir = home.root() / "blocker" / "music";
  auto dirs = context::prepare_dirs(paths);
  ASSERT_FALSE(dirs);
  const std::string text = "Unable to create application data directory";
  EXPECT_TRUE(dirs.error().starts_with(text + ": ")) << dirs.error();
  // The search starts at index 1, past the prefix found at 0, so a hit would mean that the text
  // was put in front twice.
  EXPECT_EQ(dirs.error().find(text, 1), std::string::npos) << dirs.error();

  // Settings that cannot be read: the defaults, the log says so, and nothing
  // is ever written there in this run.
  pelmo_testing::LogCapture log;
  // Lies below the same regular file, so opening it fails in another way than for a config that is
  // simply missing, which the first-start test covers.
  paths.config_file = home.root() / "blocker" / "config.toml";
  support::runtime::Runtime runtime(1);
  auto app = context::build_app_context(paths, shared::Endpoints{}, runtime);
  EXPECT_EQ(app->settings->get(), config::Config{});
  EXPECT_TRUE(app->settings->left_unread());
  EXPECT_TRUE(log.contains("[config][ERROR] Could not use config file "));
  // After a failed load the store refuses to save, so defaults held in memory cannot replace
  // settings that were not read.
  EXPECT_FALSE(app->settings->save());
}

TEST(AppContext, FirstStartWritesTheDefaultsBesideStartUp) {
  pelmo_testing::TempHome home;
  pelmo_testing::LogCapture log;
  auto paths = layout(home);
  ASSERT_TRUE(context::prepare_dirs(paths));
  // Makes sure that preparing the directories wrote no config, so the file read further down must
  // come from building the context.
  ASSERT_FALSE(fs::exists(paths.config_file));
  support::runtime::Runtime runtime(1);
  auto app = context::build_app_context(paths, shared::Endpoints{}, runtime);
  EXPECT_EQ(app->settings->get(), config::Config{});
  // The defaults are usable at once, but the file is written beside start-up; reading it before
  // this log line appears could find nothing.
  ASSERT_TRUE(pelmo_testing::wait_until([&] { return log.contains("Saved config to file"); }));
  auto saved = config::load_from(paths.config_file);
  ASSERT_TRUE(saved);
  EXPECT_EQ(*saved, config::Config{});
  EXPECT_FALSE(log.contains("failed to load config"));
}

TEST(AppContext, SettingsStoreSavesEachChange) {
  pelmo_testing::TempHome home;
  const fs::path file = home.root() / "launcher" / "config.toml";
  context::SettingsStore store(file);
  ASSERT_TRUE(store.update([](config::Config& c) { c.launch.max_memory = 1234; }));
  // A second store shares no memory with the first, so the 1234 it returns must have gone through
  // the file, without an explicit save().
  context::SettingsStore again(file);
  ASSERT_TRUE(again.load());
  EXPECT_EQ(again.get().launch.max_memory, 1234u);
}

}  // namespace
