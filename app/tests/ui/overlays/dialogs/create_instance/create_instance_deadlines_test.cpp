// The create-instance dialog against metadata servers that answer badly on
// purpose: the version list and each loader's list end at their deadline with
// the reason and a way to ask again, and closing the dialog ends their
// requests on the wire.

#include <gtest/gtest.h>

#include <QTest>

#include <chrono>
#include <string>

#include "testing/fixtures.hpp"
#include "testing/slow_service.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/overlays/dialogs/create_instance/controller.hpp"
#include "version/manifest.hpp"
#include "widget_gallery.hpp"

namespace {

namespace ci = ui::overlays::dialogs::create_instance;
using pelmo_testing::SlowService;

// Milliseconds for QTest::qWaitFor, which returns as soon as its condition holds; the full 30 s
// pass only when a test is about to fail. The fixture's service times are one second, so a
// deadline fits well inside it.
constexpr int kPatience = 30000;
const QString kTooSlow = QStringLiteral("The server took too long to answer.");

// One slow server plays the five metadata services, so a test chooses an answer by its path alone.
// Members die in reverse order: controller_ comes last in the list and so goes first, before the
// window object, the server and the temporary home it was given.
class CreateInstanceDeadlines : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    shared::Endpoints endpoints;
    for (std::string* base :
         {&endpoints.version_meta, &endpoints.fabric_meta, &endpoints.quilt_meta,
          &endpoints.forge_maven, &endpoints.neoforge_maven})
      *base = slow_.base_url();
    auto services = ci::Services::defaults(endpoints, shared::make_http_client("0.0.0-test", false),
                                           shared::ServiceTimes::every(std::chrono::seconds(1)));
    controller_ = std::make_unique<ci::CreateInstanceController>(
        &window_, ci::Setup{home_.root(), "https://minecraft.wiki", "https://zh.minecraft.wiki"},
        std::move(services));
  }
  // The flags and the bridge are reached through get() and not owned by the fixture, so they are
  // put back by hand. This runs while controller_ still lives.
  void TearDown() override {
    ui::globals::DialogFlags::get().set_create_instance_open(false);
    bridge().set_game_version(QString());
  }
  ui::globals::CreateInstanceBridge& bridge() { return ui::globals::CreateInstanceBridge::get(); }

  pelmo_testing::TempHome home_;
  version::FreshManifestCopy fresh_manifest_;
  SlowService slow_;
  // A plain QObject stands where the controller takes its window; these tests read the bridge and
  // draw nothing.
  QObject window_;
  std::unique_ptr<ci::CreateInstanceController> controller_;
};

const std::string kManifest(version::kManifestPath);

}  // namespace

TEST_F(CreateInstanceDeadlines, TheVersionListEndsWithItsReasonAndRefreshAsksAgain) {
  auto& b = bridge();
  for (auto manner :
       {SlowService::Manner::Trickle, SlowService::Manner::Stall, SlowService::Manner::Mute}) {
    SCOPED_TRACE(static_cast<int>(manner));
    // 5000 spaces are no JSON document, so even a body that arrived whole could not pass for a
    // manifest.
    slow_.answer(kManifest, {.manner = manner, .body = std::string(5000, ' ')});
    b.refresh_versions();
    // The wait relies on refresh_versions() raising the loading flag before it returns. Otherwise
    // it would end at once and the checks would read the result of the round before.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !b.versions_loading(); }, kPatience));
    EXPECT_TRUE(b.versions_failed());
    EXPECT_EQ(b.versions_error(), kTooSlow);
  }
  // The same path now gets a proper answer, so the last refresh has to clear the failure the three
  // rounds left behind.
  slow_.answer(kManifest, {.body = R"({"latest": {"release": "1.21.1", "snapshot": "1.21.1"},
      "versions": [{"id": "1.21.1", "type": "release", "url": "u", "time": "t",
      "releaseTime": "2024-08-08T12:24:45+00:00", "sha1": "s", "complianceLevel": 1}]})"});
  b.refresh_versions();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !b.versions_loading(); }, kPatience));
  EXPECT_FALSE(b.versions_failed());
  ASSERT_EQ(b.versions().rows().size(), 1u);
}

// Each loader's row says why its list is missing, with the way to ask again.
TEST_F(CreateInstanceDeadlines, EachLoaderRowEndsWithItsReason) {
  slow_.answer("/v2/versions/loader/1.21.1",
               {.manner = SlowService::Manner::Trickle, .body = std::string(5000, ' ')});
  slow_.answer("/v3/versions/loader/1.21.1",
               {.manner = SlowService::Manner::Stall, .body = std::string(5000, ' ')});
  slow_.answer("/net/minecraftforge/forge/maven-metadata.json",
               {.manner = SlowService::Manner::Mute});
  slow_.answer("/api/maven/versions/releases/net/neoforged/forge",
               {.manner = SlowService::Manner::Stall, .body = std::string(5000, ' ')});
  auto& b = bridge();
  b.select_game_version(QStringLiteral("1.21.1"));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return !b.fabric_loading() && !b.quilt_loading() && !b.forge_loading() &&
               !b.neoforge_loading();
      },
      kPatience));
  EXPECT_EQ(b.fabric_error(), kTooSlow);
  EXPECT_EQ(b.quilt_error(), kTooSlow);
  EXPECT_EQ(b.forge_error(), kTooSlow);
  EXPECT_EQ(b.neoforge_error(), kTooSlow);
}

// Closing the dialog ends the requests it still waits on, long before their deadline.
TEST_F(CreateInstanceDeadlines, ClosingTheDialogEndsItsRequests) {
  // The fixture's controller goes first, so two are not bound to the one bridge. The new one gets
  // no ServiceTimes, so the one-second deadline cannot end the request in place of the closing.
  controller_.reset();
  shared::Endpoints endpoints;
  endpoints.version_meta = slow_.base_url();
  controller_ = std::make_unique<ci::CreateInstanceController>(
      &window_, ci::Setup{home_.root(), "", ""},
      ci::Services::defaults(endpoints, shared::make_http_client("0.0.0-test", false)));
  slow_.answer(kManifest, {.manner = SlowService::Manner::Mute});
  auto& flags = ui::globals::DialogFlags::get();
  flags.set_create_instance_open(true);
  bridge().refresh_versions();
  // The request must have reached the server before the dialog closes; closing earlier could leave
  // nothing on the wire to abandon.
  ASSERT_TRUE(QTest::qWaitFor([&] { return slow_.requests(kManifest) == 1; }, kPatience));
  flags.set_create_instance_open(false);
  EXPECT_TRUE(slow_.wait_abandoned(kManifest, 1, std::chrono::seconds(10)));
}
