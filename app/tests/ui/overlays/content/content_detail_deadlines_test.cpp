// A project's page against a server that answers badly on purpose: its
// details end by their deadline with the reason and Try again, its pictures
// by theirs (the page shows without them), and leaving the page ends its
// requests on the wire.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QTest>

#include <chrono>
#include <string>

#include "content_details_fixture.hpp"
#include "testing/log_capture.hpp"
#include "testing/slow_service.hpp"
#include "testing/wait.hpp"
#include "ui/overlays/content/detail.hpp"

namespace {

using nlohmann::json;
using pelmo_testing::SlowService;
namespace overlay = ui::overlays::content;
namespace detail = ui::overlays::content::detail;

constexpr const char* kSlowProject = "/modrinth/v2/project/slowpoke";

class ContentDetailDeadlines : public DetailsFixture {
 protected:
  // Before anything of the fixture logs.
  pelmo_testing::LogCapture log_sink_;

  void SetUp() override {
    DetailsFixture::SetUp();
    overlay().services.endpoints.mcim_mirror = slow_.base_url();
  }

  // A real project whose pictures are on the slow server too; padded so that
  // at 20 bytes a second it would take minutes.
  std::string project(const std::string& title) const {
    return json{{"title", title},
                {"icon_url", slow_.url("/icon.png")},
                {"gallery", {{{"url", slow_.url("/shot.png")}}}},
                {"body", std::string(4000, ' ')}}
        .dump();
  }
  void open() { controller_->open_project("modrinth", "slowpoke", "packs"); }

  SlowService slow_;
};

}  // namespace

TEST_F(ContentDetailDeadlines, ASlowProjectEndsWithItsReasonAndTryAgain) {
  overlay().services.times.project_whole = std::chrono::milliseconds(1000);
  const struct {
    SlowService::Manner manner;
    QString reason;
  } manners[] = {
      {SlowService::Manner::Trickle, "The server took too long to answer."},
      {SlowService::Manner::Stall, "The server took too long to answer."},
      {SlowService::Manner::Reset, "The connection to the server was cut."},
  };
  for (const auto& m : manners) {
    SCOPED_TRACE(m.reason.toStdString());
    pelmo_testing::LogCapture logs;  // what this manner logs, alone
    slow_.answer(kSlowProject, {.manner = m.manner, .body = project("Slow"), .reset_after = 100});
    open();
    EXPECT_TRUE(bridge().detail_loading());
    ASSERT_TRUE(loaded());
    EXPECT_TRUE(bridge().detail_failed());
    EXPECT_EQ(bridge().detail_error(), m.reason);
    // The log says why, as the page does.
    EXPECT_TRUE(logs.contains("failed to load the detail panel: " + m.reason.toStdString()))
        << logs.text();
  }

  // Try again asks once more, and a whole answer shows the project.
  slow_.answer(kSlowProject, {.body = json{{"title", "Quick"}}.dump()});
  bridge().retry_detail();
  ASSERT_TRUE(loaded());
  EXPECT_FALSE(bridge().detail_failed());
  EXPECT_EQ(bridge().detail_title(), "Quick");
}

// The pictures have a deadline of their own: the page shows what came, in
// time, whatever its pictures do.
TEST_F(ContentDetailDeadlines, SlowPicturesAreLeftOutInTime) {
  overlay().services.times.pictures_whole = std::chrono::milliseconds(1000);
  slow_.answer(kSlowProject, {.body = project("Pictured")});
  for (const char* picture : {"/icon.png", "/shot.png"}) {
    slow_.answer(picture, {.manner = SlowService::Manner::Trickle,
                           .body = std::string(4000, 'x'),
                           .content_type = "image/png"});
  }
  open();
  ASSERT_TRUE(loaded());
  EXPECT_FALSE(bridge().detail_failed());
  EXPECT_EQ(bridge().detail_title(), "Pictured");
  EXPECT_TRUE(bridge().detail_gallery().rows().empty());
}

// With all the time in the world, leaving the page (closing it, or opening
// another project) ends its request: the server sees the connection close.
TEST_F(ContentDetailDeadlines, LeavingThePageEndsItsRequests) {
  overlay().services.times.project_whole = std::chrono::hours(1);
  overlay().services.times.pictures_whole = std::chrono::hours(1);
  slow_.answer(kSlowProject, {.manner = SlowService::Manner::Trickle, .body = project("Slow")});
  open();
  ASSERT_TRUE(pelmo_testing::wait_until([&] { return slow_.requests(kSlowProject) == 1; }));
  bridge().close_detail();
  EXPECT_TRUE(slow_.wait_abandoned(kSlowProject, 1));

  open();
  ASSERT_TRUE(pelmo_testing::wait_until([&] { return slow_.requests(kSlowProject) == 2; }));
  slow_.answer("/modrinth/v2/project/other", {.body = json{{"title", "Other"}}.dump()});
  detail::open_project(overlay(), overlay::kModrinth, "other");
  EXPECT_TRUE(slow_.wait_abandoned(kSlowProject, 2));
  ASSERT_TRUE(loaded());
  EXPECT_EQ(bridge().detail_title(), "Other");

  // A picture still coming when the page is left ends too.
  slow_.answer(kSlowProject, {.body = project("Pictured")});
  slow_.answer("/icon.png", {.manner = SlowService::Manner::Trickle,
                             .body = std::string(4000, 'x'),
                             .content_type = "image/png"});
  open();
  ASSERT_TRUE(pelmo_testing::wait_until([&] { return slow_.requests("/icon.png") == 1; }));
  bridge().close_detail();
  EXPECT_TRUE(slow_.wait_abandoned("/icon.png", 1));
}
