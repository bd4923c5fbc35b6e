// The command palette's controller without a window: the UI globals offscreen,
// the real instance store in a temporary home, the fake platforms on loopback.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QBuffer>
#include <QDateTime>
#include <QTest>

#include <filesystem>

#include "instance/instances.hpp"
#include "palette_fixture.hpp"
#include "testing/fake_platforms.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/log_capture.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/command_palette/controller.hpp"
#include "ui/overlays/content/icon.hpp"
#include "ui/overlays/content/state.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/wiring.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace cp = ui::overlays::command_palette;
using json = nlohmann::json;
using pelmo_testing::RecordedRequest;
using ui::globals::CommandPaletteBridge;

// An upper limit in milliseconds. The waits return as soon as their condition holds, so a large
// value costs time only when a test fails.
constexpr int kWait = 10000;
// Milliseconds, computed in 64 bits. A year, 365 * kDay, is 31,536,000,000 and would not fit in
// 32.
constexpr std::uint64_t kDay = 24ull * 3600 * 1000;

// The tests drive the controller as the markup would, by setting properties and calling callbacks
// on the bridge, and read the results back from it. What the palette asks of the rest of the
// program ends in the recording members selected_, launches_ and opened_. The bridge is a
// singleton shared by all tests in the process, so SetUp clears it before building a controller.
class CommandPaletteController : public ::testing::Test {
 protected:
  void SetUp() override {
    widget_gallery::app();
    root_ = home_.root() / "instances";
    fs::create_directories(root_);
    // The real time, since only the distance between the launches matters for their order.
    const auto now = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    // Four instances for the ordering and matching tests: one launched yesterday, one a year ago,
    // and two never. Two have no mod loader, and only one of these has "vanilla" in its name.
    make_instance("aaa-never", "Never Played", "1.20.1", std::nullopt, {});
    make_instance("bbb-last-year", "Old Times", "1.16.5", instance::ModLoaderType::Forge,
                  now - 365 * kDay);
    make_instance("ccc-yesterday", "Fresh Fabric", "1.21", instance::ModLoaderType::Fabric,
                  now - kDay);
    make_instance("ddd-never", "Zeta Vanilla", "1.19", std::nullopt, {});

    auto& b = bridge();
    // Clears what an earlier test left behind, before the controller is created.
    b.set_open(false);
    b.set_query(QString());
    b.set_page(QStringLiteral("root"));
    b.entries().set_rows({});
    ui::globals::DialogFlags::get().set_create_instance_open(false);
    ui::globals::DialogFlags::get().set_account_add_open(false);
    ui::globals::NavigationState::get().set_current_view(QStringLiteral("game"));

    fs::create_directories(home_.root() / "http");
    auto http = shared::make_http_client("0.0.0-test", false);
    ::http_cache::Options options;
    // The icon server runs on this machine, so the cache is told to accept every address.
    options.address_allowed = [](const auto&) { return true; };
    auto cache = std::make_shared<::http_cache::Cache>(home_.root() / "http", http, options);
    shared::Endpoints endpoints;
    // All three service addresses lead to the fakes, so a search cannot reach the real platforms
    // whichever one it picks.
    endpoints.mcim_mirror = platforms_.mirror.base_url();
    endpoints.modrinth_api = platforms_.modrinth.base_url();
    endpoints.curseforge_api = platforms_.curseforge.base_url();
    services_.instances_root = root_;
    services_.content.endpoints = endpoints;
    services_.content.http = http;
    // The cache is captured by value, so the shared pointer keeps it alive for as long as a copy
    // of this function exists, even in a task that is still running.
    services_.fetch_icon = [cache](const std::string& url) {
      return ui::overlays::content::icon::fetch_icon(url, cache);
    };
    // Well below kWait, so the test with a hanging icon sees the timeout before its own wait ends.
    services_.icon_timeout = std::chrono::milliseconds(1500);
    // Records each request as one string, for example "modrinth/AA/packs". The views are copied,
    // as they need not stay valid after the call.
    services_.open_project = [this](std::string_view platform, const std::string& id,
                                    std::string_view kind) {
      opened_.push_back(std::string(platform) + "/" + id + "/" + std::string(kind));
    };
    // The game view's choice and Play, as the composition links them.
    services_.select_instance = [this](const std::string& id) {
      selected_ << QString::fromStdString(id);
    };
    services_.launch = [this] { ++launches_; };
    // Comes last, when the services are complete and the instance directories exist.
    palette_ = std::make_unique<cp::CommandPaletteController>(&window_, services_);
  }
  void TearDown() override {
    // Has to come before the drain: a fake server's handler may still be held at the gate, and the
    // task waiting for its reply could not end.
    gate_.release();
    // Tasks still running end, and what they post runs, before the fixture
    // they captured goes.
    EXPECT_TRUE(widget_gallery::runtime_drained()) << "tasks still running after the test";
  }

  // An empty launched value means never played, and an empty loader means a plain game.
  void make_instance(const std::string& id, const std::string& name, const std::string& version,
                     std::optional<instance::ModLoaderType> loader,
                     std::optional<std::uint64_t> launched) {
    ASSERT_TRUE(palette_fixture::make_instance(root_, id, name, version, loader, launched));
  }

  CommandPaletteBridge& bridge() { return CommandPaletteBridge::get(); }
  // Lists the ids in display order, so that a test can compare content and order in one step.
  QStringList row_ids() {
    QStringList out;
    for (const auto& row : bridge().entries().rows()) out << row.id;
    return out;
  }
  // The palette must be closed when this is called, because toggle() closes an open one. Opening
  // does not happen inside the call, hence the wait.
  void open_palette() {
    bridge().toggle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().open(); }, kWait));
  }
  // Setting the text and reporting the edit are two separate steps; it is the second that tells
  // the controller to list the entries again.
  void type(const QString& text) {
    bridge().set_query(text);
    bridge().query_edited();
  }
  // The text is typed after the page change, because opening a page empties the query.
  void open_search(const QString& platform, const QString& text) {
    open_palette();
    bridge().open_page(QStringLiteral("search-online"), platform);
    type(text);
    bridge().search_online();
  }
  // Picks the requests for one path and leaves out the rest, so a test can count searches whatever
  // else the service received.
  std::vector<RecordedRequest> requests(const pelmo_testing::FakeService& service,
                                        const std::string& path) {
    std::vector<RecordedRequest> out;
    for (const auto& r : service.requests())
      if (r.path == path) out.push_back(r);
    return out;
  }

  // Declared before the fakes, so it is destroyed after them: their handlers may still be waiting
  // on it.
  pelmo_testing::Gate gate_;
  pelmo_testing::TempHome home_;
  pelmo_testing::FakePlatforms platforms_;
  // Serves the icons apart from the platforms, so icon requests can be counted on their own.
  pelmo_testing::FakeService icons_;
  QObject window_;
  fs::path root_;
  // Two tests put the program's default services in place of these and build the controller anew.
  cp::Services services_;
  QStringList selected_;
  int launches_ = 0;
  std::vector<std::string> opened_;
  // Declared last, so the controller goes first and everything it was given outlives it.
  std::unique_ptr<cp::CommandPaletteController> palette_;
};

TEST_F(CommandPaletteController, EveryCallbackHasAHandler) {
  EXPECT_TRUE(bridge().missing_handlers().isEmpty())
      << bridge().missing_handlers().join(", ").toStdString();
  // The count is fixed so that a callback added to the bridge makes this test fail until it has
  // been looked at.
  EXPECT_EQ(bridge().callback_names().size(), 12);
}

TEST_F(CommandPaletteController, OpensOnTheRootPageWithTheCommands) {
  // Text and page are left as after an earlier use, to show that opening resets them.
  bridge().set_query(QStringLiteral("left over"));
  bridge().set_page(QStringLiteral("search-online"));
  open_palette();
  EXPECT_EQ(bridge().page(), QStringLiteral("root"));
  EXPECT_EQ(bridge().platform(), QStringLiteral("modrinth"));
  EXPECT_TRUE(bridge().query().isEmpty());
  EXPECT_TRUE(bridge().query_empty());
  // The whole list is compared, so an added, missing or moved command shows up here.
  EXPECT_EQ(row_ids(), (QStringList{"launch-instance", "create-instance", "add-account",
                                    "search-modrinth", "search-curseforge"}));
  EXPECT_EQ(bridge().entries().rows()[0].section, QStringLiteral("commands"));
  // Five rows of 40 px make 200; the section heading accounts for the other 23.
  EXPECT_DOUBLE_EQ(bridge().content_height(), 223);
  EXPECT_EQ(bridge().highlighted_id(), QStringLiteral("launch-instance"));
  EXPECT_EQ(bridge().highlighted_action(), QStringLiteral("open"));
  EXPECT_DOUBLE_EQ(bridge().highlight_height(), 40);
  // Closing takes effect within the call, unlike opening, so no wait is needed.
  bridge().toggle();
  EXPECT_FALSE(bridge().open());
}

// Opening is deferred, which leaves a moment in which a second toggle has to cancel it.
TEST_F(CommandPaletteController, SecondToggleWhileOpeningLeavesItClosed) {
  bridge().toggle();
  bridge().toggle();
  // Long enough for a pending opening to happen if it had not been cancelled; checking at once
  // would pass either way.
  QTest::qWait(300);
  EXPECT_FALSE(bridge().open());
  // A dismissal cancels a pending opening as well; a later toggle opens again.
  bridge().open_requested();
  bridge().dismissed();
  QTest::qWait(300);
  EXPECT_FALSE(bridge().open());
  // Opening once more shows that the cancelled attempts left nothing behind that blocks the
  // palette.
  open_palette();
}

TEST_F(CommandPaletteController, QueriesListCommandsOrInstances) {
  open_palette();
  // Blanks around the text and upper case are ignored: this searches for "on" and finds the two
  // online searches.
  type(QStringLiteral("  On "));
  EXPECT_EQ(row_ids(), (QStringList{"search-modrinth", "search-curseforge"}));
  type(QStringLiteral("vanilla"));
  // "Never Played" has no "vanilla" in its name. It is found because an instance without a loader
  // counts as vanilla.
  EXPECT_EQ(row_ids(), (QStringList{"instance-aaa-never", "instance-ddd-never"}));
  EXPECT_EQ(bridge().entries().rows()[0].section, QStringLiteral("instances"));
  EXPECT_EQ(bridge().highlighted_action(), QStringLiteral("select"));
  type(QStringLiteral("fabric"));
  ASSERT_EQ(row_ids(), QStringList{"instance-ccc-yesterday"});
  EXPECT_EQ(bridge().entries().rows()[0].detail, QStringLiteral("Fabric · 1.21"));
  // Selecting an instance makes it current and closes the palette.
  bridge().run_highlighted();
  EXPECT_EQ(selected_, QStringList{"ccc-yesterday"});
  EXPECT_FALSE(bridge().open());
  // Choosing an instance from the root page must not start it; only the launch page does that.
  EXPECT_EQ(launches_, 0);
}

TEST_F(CommandPaletteController, LaunchPageOrdersAndLaunches) {
  open_palette();
  bridge().entry_clicked(0);  // already highlighted: runs it
  EXPECT_EQ(bridge().page(), QStringLiteral("launch-instance"));
  // The latest launch comes first. The two instances never played come last, in an order that name
  // and id both give.
  EXPECT_EQ(row_ids(), (QStringList{"instance-ccc-yesterday", "instance-bbb-last-year",
                                    "instance-aaa-never", "instance-ddd-never"}));
  EXPECT_EQ(bridge().highlighted_action(), QStringLiteral("launch"));
  EXPECT_EQ(bridge().entries().rows()[0].section, QString());
  // Up from the first row wraps to the last; a click on another row only highlights it.
  const int serial = bridge().highlight_serial();
  bridge().move_highlight(-1);
  EXPECT_EQ(bridge().highlighted_id(), QStringLiteral("instance-ddd-never"));
  // The last of four rows starts at 3 * 40. There is no section heading on this page to add to it.
  EXPECT_DOUBLE_EQ(bridge().highlight_y(), 120);
  // The serial goes up by one with the move, also when it wraps around the end.
  EXPECT_EQ(bridge().highlight_serial(), serial + 1);
  bridge().move_highlight(1);
  EXPECT_EQ(bridge().highlighted_id(), QStringLiteral("instance-ccc-yesterday"));
  bridge().entry_clicked(1);
  EXPECT_EQ(bridge().highlighted_id(), QStringLiteral("instance-bbb-last-year"));
  EXPECT_TRUE(bridge().open());
  // Focus is tracked apart from the highlight: the text follows row 3 while the highlight stays on
  // row 1.
  bridge().entry_focused(3);
  EXPECT_EQ(bridge().focused_entry_text(), QStringLiteral("instance-ddd-never"));
  // The list has four rows, so index 9 is out of range and gives an empty text.
  bridge().entry_focused(9);
  EXPECT_EQ(bridge().focused_entry_text(), QString());
  // Row 1 is still highlighted from the earlier click, so this one runs it: the instance is
  // selected and then launched.
  bridge().entry_clicked(1);
  EXPECT_EQ(selected_, QStringList{"bbb-last-year"});
  EXPECT_FALSE(bridge().open());
  EXPECT_EQ(launches_, 1);
}

TEST_F(CommandPaletteController, DialogCommandsCloseThePaletteAndRaiseTheirFlags) {
  open_palette();
  // Row 1 is "create-instance". The first click highlights it and the second runs it.
  bridge().entry_clicked(1);
  bridge().entry_clicked(1);
  EXPECT_FALSE(bridge().open());
  EXPECT_TRUE(ui::globals::DialogFlags::get().create_instance_open());
  open_palette();
  // The reopened palette starts again with the first row highlighted, so row 2 needs a click
  // before it can be run.
  bridge().entry_clicked(2);
  bridge().run_highlighted();
  EXPECT_FALSE(bridge().open());
  EXPECT_TRUE(ui::globals::DialogFlags::get().account_add_open());
}

TEST_F(CommandPaletteController, ModrinthSearchFillsResultsAndIcons) {
  icons_.serve("/a.png", palette_fixture::png(Qt::red), "image/png");
  // The first hit has a title full of markup and a category that is no loader. The second lacks
  // title and author, and its icon address is a local file.
  platforms_.set_modrinth_search(
      json::array({{{"project_id", "AA"},
                    {"title", "<img src=http://127.0.0.1:1/x.png>"},
                    {"author", "jelly"},
                    {"icon_url", icons_.url("/a.png")},
                    {"project_type", "modpack"},
                    {"display_categories", {"fabric", "magic", "quilt"}}},
                   {{"project_id", "BB"},
                    {"slug", "plain"},
                    {"icon_url", "file:///etc/passwd"},
                    {"project_type", "resourcepack"}}}),
      2);
  type(QStringLiteral("sodium"));
  bridge().search_online();  // the root page never searches
  // A request that left late would not be seen here, but it would break the count of exactly one
  // further down.
  EXPECT_TRUE(requests(platforms_.mirror, "/modrinth/v2/search").empty());

  open_search(QStringLiteral("modrinth"), QStringLiteral("  sodium  "));
  // Set within the call, before any reply can have been handled.
  EXPECT_TRUE(bridge().searching());
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().entries().count() == 2; }, kWait));
  EXPECT_FALSE(bridge().searching());
  auto sent = requests(platforms_.mirror, "/modrinth/v2/search");
  ASSERT_EQ(sent.size(), 1u);
  // Compares the complete set of parameters, so an extra one fails too. The blanks around the
  // typed text are gone.
  EXPECT_EQ(sent[0].query, (std::map<std::string, std::string>{
                               {"query", "sodium"}, {"offset", "0"}, {"limit", "20"}}));
  // A copy from before the icon has loaded. The later checks on the image therefore read the rows
  // from the bridge again.
  const auto rows = bridge().entries().rows();
  EXPECT_EQ(rows[0].title, QStringLiteral("<img src=http://127.0.0.1:1/x.png>"));
  EXPECT_EQ(rows[0].section, QStringLiteral("results"));
  // Of the three categories only the two loaders become tags; "magic" is left out.
  EXPECT_EQ(rows[0].tags, (QStringList{"fabric", "quilt"}));
  EXPECT_EQ(rows[0].kind, QStringLiteral("modpack"));
  EXPECT_DOUBLE_EQ(rows[0].header_height + rows[0].row_height, 69);
  // True while the picture is still on its way, so a row can say it expects one before it has it.
  EXPECT_TRUE(rows[0].has_image);
  EXPECT_FALSE(rows[1].has_image);  // not a web address: the platform's logo stays
  EXPECT_EQ(rows[1].icon, QStringLiteral("modrinth"));
  // The first row, together with the section heading, takes 69 px and the second 40, which makes
  // 109.
  EXPECT_DOUBLE_EQ(bridge().content_height(), 69 + 40);
  // Icons follow after the results, so the rows appear without waiting for them.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().entries().rows()[0].image.isNull(); }, kWait));
  EXPECT_EQ(bridge().entries().rows()[0].image.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(icons_.requests().size(), 1u);

  // A modpack opens among the packs.
  bridge().run_highlighted();
  EXPECT_EQ(opened_, std::vector<std::string>{"modrinth/AA/packs"});
  EXPECT_FALSE(bridge().open());
}

TEST_F(CommandPaletteController, CurseForgeSearchAsksForTheGameOnly) {
  // One hit without a logo, so the platform's own icon is expected. Class 6 is expected to come
  // out as a mod.
  platforms_.set_curseforge_search(
      json::array({{{"id", 238222},
                    {"name", "JEI"},
                    {"classId", 6},
                    {"authors", {{{"name", "mezz"}}}},
                    {"categories", {{{"slug", "forge"}}, {{"slug", "neoforge"}}}}}}),
      1);
  open_search(QStringLiteral("curseforge"), QStringLiteral("jei"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().entries().count() == 1; }, kWait));
  auto sent = requests(platforms_.mirror, "/curseforge/v1/mods/search");
  ASSERT_EQ(sent.size(), 1u);
  // An exact comparison: a filter by class or loader among the parameters would fail here.
  EXPECT_EQ(sent[0].query,
            (std::map<std::string, std::string>{
                {"gameId", "432"}, {"searchFilter", "jei"}, {"index", "0"}, {"pageSize", "20"}}));
  const auto row = bridge().entries().rows()[0];
  // The numeric project id gets the platform as a prefix.
  EXPECT_EQ(row.id, QStringLiteral("curseforge-238222"));
  EXPECT_EQ(row.author, QStringLiteral("mezz"));
  EXPECT_EQ(row.icon, QStringLiteral("curseforge"));
  EXPECT_EQ(row.kind, QStringLiteral("mod"));
}

TEST_F(CommandPaletteController, AFailedSearchIsReportedAndABlankQueryCancels) {
  pelmo_testing::LogCapture log;
  // An error status is the server's error, with what its reply says where it
  // says something.
  struct Case {
    int status;
    std::string body;
    const char* shown;  // the start of the reason
  };
  // Three kinds of reply: a short error word, a description that is preferred over the error word,
  // and a body that is not JSON, for which the status is named instead. The last is compared only
  // by its start, as the address follows.
  const Case cases[] = {
      {500, json{{"error", "down"}}.dump(), "The server answered with an error. (down)"},
      {404, json{{"error", "not_found"}, {"description", "No such index"}}.dump(),
       "The server answered with an error. (No such index)"},
      {502, "<html>Bad gateway</html>", "The server answered with an error. (HTTP status 502 for "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // Captures c by reference, which holds because the handler is used only while the cases array
    // exists. Each round registers the path again with its own reply.
    platforms_.mirror.handle("GET", "/modrinth/v2/search", [&c](const RecordedRequest&) {
      return pelmo_testing::Response{c.status, c.body, "application/json"};
    });
    // The palette is still open from the previous round, and toggle() inside open_search() would
    // close it.
    bridge().set_open(false);
    open_search(QStringLiteral("modrinth"), QStringLiteral("sodium"));
    // Should the flag still be set from the round before, the text check below would notice, as
    // the three messages differ.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().search_failed(); }, kWait));
    EXPECT_FALSE(bridge().searching());
    EXPECT_EQ(bridge().entries().count(), 0);
    EXPECT_TRUE(bridge().search_error().startsWith(QString::fromUtf8(c.shown)))
        << bridge().search_error().toStdString();
  }
  EXPECT_TRUE(log.contains(cp::kLogTarget, "command palette search failed: "));
  // Spaces only: the search is cancelled and the flags cleared.
  bridge().set_query(QStringLiteral("   "));
  bridge().search_online();
  EXPECT_FALSE(bridge().search_failed());
  EXPECT_FALSE(bridge().searching());
  EXPECT_EQ(bridge().search_error(), QString());
}

// A server that takes the search and never answers: the wait ends, and the
// palette says the server stopped answering, in the player's language.
TEST_F(CommandPaletteController, AServerThatStopsAnsweringSaysSo) {
  pelmo_testing::Gate held;  // outlives the fake's threads
  pelmo_testing::FakeService silent;
  // Keeps the request open until the test releases it at the end, so the client has a connection
  // but gets no data.
  silent.handle("GET", "/modrinth/v2/search", [&](const RecordedRequest&) {
    held.hold();
    return pelmo_testing::Response{200, "{}", "application/json"};
  });
  context::AppContext app;
  app.paths.instances_dir = root_;
  app.paths.launcher_dir = home_.root() / "launcher";
  app.paths.cache_dir = home_.root() / "cache";
  app.endpoints.mcim_mirror = silent.base_url();
  shared::HttpClient::Options options{false, "PelmoApps/test"};
  // One second without data ends the request, far sooner than kWait runs out.
  options.idle_time = std::chrono::seconds(1);
  app.http = std::make_shared<shared::HttpClient>(options);
  const ui::Wiring wiring{nullptr, app};
  // Dropped before the new one is built. A plain assignment would create the second controller
  // while the first still exists, and both work on the same bridge.
  palette_.reset();
  palette_ =
      std::make_unique<cp::CommandPaletteController>(&window_, cp::Services::defaults(wiring));
  open_search(QStringLiteral("modrinth"), QStringLiteral("sodium"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().search_failed(); }, kWait));
  // The server saw the search exactly once, so the silence did not lead to another attempt.
  EXPECT_EQ(held.arrived(), 1);
  EXPECT_EQ(bridge().search_error(), "The server stopped answering.");
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QStringLiteral("de_DE")));
  // No new search is made: the message already on display has to change with the language.
  EXPECT_EQ(bridge().search_error(), "Der Server antwortet nicht mehr.");
  // The catalogue applies beyond this test, so the default language is put back.
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString()));
  // Lets the handler return before the server is destroyed at the end of the test.
  held.release();
}

// Offline, the program's own services say why the search failed, in the
// current language, as every other failure does.
TEST_F(CommandPaletteController, AnOfflineSearchSaysWhy) {
  context::AppContext app;
  app.paths.instances_dir = root_;
  app.paths.launcher_dir = home_.root() / "launcher";
  app.paths.cache_dir = home_.root() / "cache";
  // All three addresses point to a port on this machine where no server is expected, so either
  // platform's search fails to connect without any network.
  app.endpoints.modrinth_api = app.endpoints.mcim_mirror = app.endpoints.curseforge_api =
      "http://127.0.0.1:9";
  app.http = shared::make_http_client("0.0.0-test", false);
  const ui::Wiring wiring{nullptr, app};
  palette_.reset();
  palette_ =
      std::make_unique<cp::CommandPaletteController>(&window_, cp::Services::defaults(wiring));
  for (const char* platform : {"modrinth", "curseforge"}) {
    SCOPED_TRACE(platform);
    bridge().set_open(false);
    open_search(QString::fromLatin1(platform), QStringLiteral("sodium"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().search_failed(); }, kWait));
    // Only the start is compared; the details in brackets come from the connection attempt and can
    // differ between systems.
    EXPECT_TRUE(bridge().search_error().startsWith("Could not reach the server. (Connection"))
        << bridge().search_error().toStdString();
  }
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QStringLiteral("de_DE")));
  // The German text replaces the stored failure of the last search, which was not run again.
  EXPECT_TRUE(bridge().search_error().startsWith("Der Server ist nicht erreichbar. ("))
      << bridge().search_error().toStdString();
  ASSERT_TRUE(ui::text::install_catalogue(nullptr, QString()));
  EXPECT_TRUE(bridge().search_error().startsWith("Could not reach the server."));
}

// Two searches overlap: the first is held at the server while the second finishes, and its late
// reply must change nothing.
TEST_F(CommandPaletteController, TheLateFirstSearchIsDroppedWithItsIcons) {
  icons_.serve("/late.png", palette_fixture::png(Qt::blue), "image/png");
  platforms_.mirror.handle("GET", "/modrinth/v2/search", [this](const RecordedRequest& r) {
    const bool first = r.query.at("query") == "first";
    // Only the search for "first" stops here; the second is answered straight away.
    if (first) gate_.hold();
    json hit = {{"project_id", first ? "OLD" : "NEW"},
                {"title", first ? "Old" : "New"},
                {"icon_url", icons_.url("/late.png")}};
    return pelmo_testing::Response{200, json{{"hits", {hit}}}.dump(), "application/json"};
  });
  open_search(QStringLiteral("modrinth"), QStringLiteral("first"));
  // Makes sure the first search has reached the server before the second begins; otherwise it
  // might be replaced before it was ever sent.
  ASSERT_TRUE(gate_.wait_arrivals(1));
  type(QStringLiteral("second"));
  bridge().search_online();
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().entries().count() == 1; }, kWait));
  // Waits for the new icon too, so the second search has nothing left to do when the old reply is
  // let go.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().entries().rows()[0].image.isNull(); }, kWait));
  gate_.release();
  // Gives the old reply time to arrive. Without the pause the checks would run before it could do
  // any damage.
  QTest::qWait(500);
  EXPECT_EQ(row_ids(), QStringList{"modrinth-NEW"});
  EXPECT_FALSE(bridge().searching());
}

TEST_F(CommandPaletteController, AHungIconLeavesOnlyItsSlotEmpty) {
  pelmo_testing::LogCapture log;
  icons_.serve("/quick.png", palette_fixture::png(Qt::green), "image/png");
  // Stays held until TearDown releases the gate, far longer than the 1500 ms an icon is given.
  icons_.handle("GET", "/hung.png", [this](const RecordedRequest&) {
    gate_.hold();
    return pelmo_testing::Response{200, palette_fixture::png(Qt::black), "image/png"};
  });
  platforms_.set_modrinth_search(
      json::array(
          {{{"project_id", "H"}, {"title", "Hung"}, {"icon_url", icons_.url("/hung.png")}},
           {{"project_id", "Q"}, {"title", "Quick"}, {"icon_url", icons_.url("/quick.png")}}}),
      2);
  open_search(QStringLiteral("modrinth"), QStringLiteral("icons"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().entries().count() == 2; }, kWait));
  // The second row gets its icon although the first row's request has not been answered.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().entries().rows()[1].image.isNull(); }, kWait));
  EXPECT_TRUE(bridge().entries().rows()[0].image.isNull());
  // Checked without a further wait: by the time the quick icon shows, the hanging one must already
  // have been given up and logged.
  EXPECT_TRUE(log.contains(cp::kSearchTarget, "command palette icon timed out: "));
}

TEST_F(CommandPaletteController, PageChangesCancelAndClear) {
  open_palette();
  // Opening the search page takes over the platform and starts with an empty query and list.
  bridge().open_page(QStringLiteral("search-online"), QStringLiteral("curseforge"));
  EXPECT_EQ(bridge().platform(), QStringLiteral("curseforge"));
  EXPECT_TRUE(bridge().query_empty());
  EXPECT_EQ(bridge().entries().count(), 0);
  type(QStringLiteral("abc"));
  const int serial = bridge().scroll_serial();
  bridge().show_root();
  EXPECT_EQ(bridge().page(), QStringLiteral("root"));
  // Going back to the root clears the query but keeps the platform last chosen.
  EXPECT_EQ(bridge().platform(), QStringLiteral("curseforge"));
  EXPECT_TRUE(bridge().query().isEmpty());
  // The serial going up tells the view to scroll, even if the list's content were the same as
  // before.
  EXPECT_EQ(bridge().scroll_serial(), serial + 1);
  // Neither name is known, so the page falls back to the root and the platform to Modrinth.
  bridge().open_page(QStringLiteral("elsewhere"), QStringLiteral("other"));
  EXPECT_EQ(bridge().page(), QStringLiteral("root"));
  EXPECT_EQ(bridge().platform(), QStringLiteral("modrinth"));
  type(QStringLiteral("on"));
  bridge().clear_query();
  // "on" had narrowed the list to two commands; clearing it brings back all five.
  EXPECT_EQ(bridge().entries().count(), 5);
}

}  // namespace
