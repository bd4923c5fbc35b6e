// The command palette in the main window, offscreen under a test animation
// clock and a stepped ClockBridge: its layout on each page, its keys, the
// debounced search, the scrolling and the key-hint strip. The controller is
// the real one, over instances in a temporary home and the fake platforms.

#include <nlohmann/json.hpp>

#include <QBuffer>
#include <QDateTime>

#include <tuple>

#include "accessible_tree.hpp"
#include "dialogs_fixture.hpp"
#include "instance/instances.hpp"
#include "palette_fixture.hpp"
#include "testing/fake_platforms.hpp"
#include "testing/gate.hpp"
#include "ui/overlays/command_palette/controller.hpp"
#include "ui/overlays/content/icon.hpp"

namespace {

namespace fs = std::filesystem;
namespace cp = ui::overlays::command_palette;
using json = nlohmann::json;
using ui::globals::CommandPaletteBridge;

// Fixture for the palette tests. The bridges are shared singletons, so SetUp and TearDown reset
// what a test may have left on them. A test first makes its instances, then calls build() for the
// window, then wire(), which hands that window to the real controller, then open().
// KeysRaiseTheirCallbacks and StripHintsAndTitles leave out wire() and set the bridge by hand, so
// what they see comes from the view side alone.
class CommandPaletteView : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    auto& clock = ui::globals::ClockBridge::get();
    // The handler reads now_ms_ through this, so TearDown has to take it off the bridge before the
    // fixture is destroyed.
    clock.on_now_ms([this] { return now_ms_; });
    clock.on_recent_input([] { return false; });
    root_ = home_.root() / "instances";
    fs::create_directories(root_);
    auto& b = bridge();
    // The bridge outlives each test; without this reset the page, query or rows of an earlier test
    // would be the starting state of the next.
    b.set_open(false);
    b.set_query(QString());
    b.set_page(QStringLiteral("root"));
    b.entries().set_rows({});
  }
  void TearDown() override {
    // Opened first, because a test that stops at a failed ASSERT may never reach its own release.
    // A request handler still held at the gate would keep its search task from ending, and the
    // drain at the end waits for such tasks.
    gate_.release();
    auto& b = bridge();
    b.set_open(false);
    // Handlers of a test may hold its locals.
    b.on_show_root({});
    b.on_clear_query({});
    b.on_entry_clicked({});
    b.on_dismissed({});
    b.on_open_page({});
    b.on_entry_focused({});
    b.on_move_highlight({});
    b.on_open_requested({});
    b.on_run_highlighted({});
    b.on_query_edited({});
    b.on_search_online({});
    b.on_toggle({});
    auto& clock = ui::globals::ClockBridge::get();
    clock.on_now_ms({});
    clock.on_recent_input({});
    DialogsTest::TearDown();
    // Tasks still running end, and what they post runs, before the fixture
    // they captured goes.
    EXPECT_TRUE(widget_gallery::runtime_drained()) << "tasks still running after the test";
  }

  CommandPaletteBridge& bridge() { return CommandPaletteBridge::get(); }

  // The id is passed twice, so a row's title can be checked against the id, as "Alpha" is. An
  // empty launched leaves the instance without a launch time. A failed ASSERT here returns from
  // this helper alone; the test goes on.
  void make_instance(const std::string& id, const std::string& version,
                     std::optional<instance::ModLoaderType> loader,
                     std::optional<std::uint64_t> launched = {}) {
    ASSERT_TRUE(palette_fixture::make_instance(root_, id, id, version, loader, launched));
  }

  // The real controller against the temporary home and the fake platforms.
  void wire() {
    shared::Endpoints endpoints;
    endpoints.mcim_mirror = platforms_.mirror.base_url();
    endpoints.modrinth_api = platforms_.modrinth.base_url();
    endpoints.curseforge_api = platforms_.curseforge.base_url();
    auto http = shared::make_http_client("0.0.0-test", false);
    cp::Services services;
    services.instances_root = root_;
    services.content.endpoints = endpoints;
    services.content.http = http;
    // The lambda keeps its own copy of the client handle, so the client lives as long as the
    // controller's services. A transport error and any status but 200 both come out as no icon.
    services.fetch_icon = [http](const std::string& url) -> std::optional<std::string> {
      auto reply = http->send(shared::HttpRequest::get(url));
      if (!reply || reply->status != 200) return std::nullopt;
      return reply->body;
    };
    // Opening a project does nothing here, as these tests look at the palette and not at where a
    // result leads.
    services.open_project = [](std::string_view, const std::string&, std::string_view) {};
    palette_ = std::make_unique<cp::CommandPaletteController>(window(), std::move(services));
  }

  // Goes through the toggle callback, so it works only once a controller or a test has installed
  // one. The open flag is awaited in real time for up to 10 s rather than read at once, then 20 ms
  // of test clock let the layout follow.
  void open() {
    bridge().toggle();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().open(); }, 10000));
    advance(20);
  }
  // The keys go to the window, so they reach the query only while the search field has the focus.
  // Each character is sent as Latin-1; one outside that set would turn into a null character.
  void type(const QString& text) {
    for (QChar c : text) QTest::keyClick(window(), c.toLatin1());
    advance(20);
  }
  // The real clock for flows with real tasks (the search, the icons).
  bool wait_for(const std::function<bool()>& done) {
    for (int i = 0; i < 1000 && !done(); ++i) {
      QTest::qWait(10);
      advance(1);
    }
    return done();
  }
  QQuickItem* panel() { return find("palettePanel"); }
  // The smooth scroll steps on its own 8 ms timer, reading ClockBridge.now_ms.
  void glide(int steps) {
    for (int i = 0; i < steps; ++i) {
      now_ms_ += 8;
      QTest::qWait(9);
    }
    settle();
  }
  // Finds the delegates that exist, not the entries: in a long list the rows far from the view
  // have none, so this can be shorter than entries().count().
  QList<QQuickItem*> rows() {
    return Page::find_all(window()->contentItem(), QStringLiteral("paletteEntryRow"));
  }
  void shot(const char* name) {
    settle();
    ASSERT_TRUE(window()->grabWindow().save(widget_gallery::screenshot_path(name)));
  }
  // A missing item gives a marker text, so a failed comparison tells an absent item from one whose
  // text is empty.
  QString text_of(const char* name) {
    auto* item = find(name);
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
  }
  // An item that does not exist counts as not shown, so a caller need not know whether the view
  // hides it or never builds it.
  bool shown(const char* name) {
    auto* item = find(name);
    return item != nullptr && item->isVisible();
  }

  // Members are destroyed from the last to the first. The controller goes before the servers and
  // the folder it uses, and the gate goes last, after the fake platforms whose handlers may call
  // it.
  pelmo_testing::Gate gate_;
  pelmo_testing::TempHome home_;
  pelmo_testing::FakePlatforms platforms_;
  pelmo_testing::FakeService icons_;
  fs::path root_;
  std::unique_ptr<cp::CommandPaletteController> palette_;
  double now_ms_ = 1000;
};

TEST_F(CommandPaletteView, RootPageAtTwoWindowSizes) {
  make_instance("Survival", "1.21", std::nullopt);
  build(1000, 600);
  wire();
  open();
  // The third value is the expected panel width. Centred, it gives x = (1000 - 600) / 2 = 200 and
  // (1280 - 780) / 2 = 250. The window is resized while the palette is open, so the second round
  // also checks that an open panel follows.
  for (auto [w, h, p] : {std::tuple{1000, 600, 600.0}, std::tuple{1280, 800, 780.0}}) {
    window()->resize(w, h);
    advance(20);
    ASSERT_TRUE(panel()->isVisible());
    EXPECT_DOUBLE_EQ(panel()->width(), p);
    EXPECT_DOUBLE_EQ(pos(panel()).x(), (w - p) / 2);
    EXPECT_DOUBLE_EQ(pos(panel()).y(), 4);
    // Five rows: 63 + 4 × 40 = 223 high, the list 235, the panel 311.
    ASSERT_EQ(rows().size(), 5);
    // The first row is 23 taller than the others, while the rows of the launch page, which have no
    // caption, are all 40.
    EXPECT_DOUBLE_EQ(rows()[0]->height(), 63);
    EXPECT_DOUBLE_EQ(rows()[1]->height(), 40);
    EXPECT_DOUBLE_EQ(rows()[0]->width(), p - 14);
    // The 12 is what the list adds around its rows and the 76 is everything in the panel outside
    // the list; the same two numbers return in the height checks of the other tests.
    EXPECT_DOUBLE_EQ(panel()->height(), 223 + 12 + 76);
    EXPECT_EQ(text_of("palettePageTitle"), QStringLiteral("Commands"));
    EXPECT_TRUE(shown("paletteCloseHint"));
    EXPECT_FALSE(shown("paletteBackHint"));
    EXPECT_EQ(find("paletteEnterHint")->property("label").toString(), QStringLiteral("Open"));
    EXPECT_TRUE(shown("paletteQueryPlaceholder"));
    EXPECT_EQ(text_of("paletteQueryPlaceholder"), QStringLiteral("Search commands or instances…"));
    EXPECT_TRUE(find("paletteSearchField")->hasActiveFocus());
    if (w == 1000) shot("palette_root.png");
  }
  bridge().toggle();
  advance(20);
  EXPECT_FALSE(panel()->isVisible());
  // A hidden field that kept the focus would go on taking the keys meant for the window behind it.
  EXPECT_FALSE(find("paletteSearchField")->hasActiveFocus());
}

TEST_F(CommandPaletteView, LaunchPageListsByLastLaunch) {
  const auto now = static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
  make_instance("Never Played", "1.20.1", std::nullopt);
  // The ull makes the product 64 bits wide: 365 days are 31,536,000,000 ms, far past what an int
  // holds.
  make_instance("Last Year", "1.16.5", instance::ModLoaderType::Forge, now - 365ull * 86400000);
  make_instance("Yesterday", "1.21", instance::ModLoaderType::Fabric, now - 86400000);
  build(1000, 600);
  wire();
  open();
  // Works without an arrow key first, because opening the palette highlights the first row.
  QTest::keyClick(window(), Qt::Key_Return);  // runs "Launch instance"
  advance(20);
  EXPECT_EQ(bridge().page(), QStringLiteral("launch-instance"));
  EXPECT_EQ(text_of("paletteQueryPlaceholder"), QStringLiteral("Select an instance to launch…"));
  EXPECT_EQ(text_of("palettePageTitle"), QStringLiteral("Launch instance"));
  EXPECT_TRUE(shown("paletteBackHint"));
  EXPECT_FALSE(shown("paletteCloseHint"));
  EXPECT_EQ(find("paletteEnterHint")->property("label").toString(), QStringLiteral("Launch"));
  // Three 40-px rows under no caption: the list stays at its least height.
  EXPECT_DOUBLE_EQ(panel()->height(), 120 + 12 + 76);
  shot("palette_launch.png");
  // Backspace on an empty query goes back to the root page.
  QTest::keyClick(window(), Qt::Key_Backspace);
  advance(20);
  EXPECT_EQ(bridge().page(), QStringLiteral("root"));
  // On the root page it reaches the field: typed text is edited as usual.
  type(QStringLiteral("ab"));
  QTest::keyClick(window(), Qt::Key_Backspace);
  advance(20);
  EXPECT_EQ(bridge().query(), QStringLiteral("a"));
  EXPECT_FALSE(shown("paletteQueryPlaceholder"));
  // A query that matches no command and no instance says so.
  type(QStringLiteral("zzqx"));
  advance(20);
  EXPECT_EQ(bridge().entries().count(), 0);
  EXPECT_TRUE(shown("paletteSearchMessage"));
  EXPECT_EQ(text_of("paletteSearchMessage"), QStringLiteral("No matching results"));
  shot("palette_root_no_match.png");
}

TEST_F(CommandPaletteView, AScreenReaderEditsTheQueryAndReadsTheKeyCaps) {
  make_instance("Alpha", "1.21", std::nullopt);
  make_instance("Beta", "1.20.1", std::nullopt);
  build(1000, 600);
  wire();
  open();
  QTest::keyClick(window(), Qt::Key_Return);  // "Launch instance"
  advance(20);
  ASSERT_NE(accessible_tree::root(window()), nullptr);
  QAccessibleInterface* input = QAccessible::queryAccessibleInterface(find("paletteSearchField"));
  ASSERT_NE(input, nullptr);
  EXPECT_EQ(input->role(), QAccessible::EditableText);
  // Named by what the page searches, as its placeholder says.
  EXPECT_EQ(input->text(QAccessible::Name), QStringLiteral("Select an instance to launch…"));
  EXPECT_FALSE(input->state().readOnly);
  // Set value is an edit: the query follows and the list is filtered.
  input->setText(QAccessible::Value, QStringLiteral("alp"));
  advance(20);
  EXPECT_EQ(bridge().query(), QStringLiteral("alp"));
  EXPECT_EQ(input->text(QAccessible::Value), QStringLiteral("alp"));
  ASSERT_EQ(bridge().entries().count(), 1);
  EXPECT_EQ(bridge().entries().rows()[0].title, QStringLiteral("Alpha"));
  // The field is a node of the window's tree, enabled, and its text is its value.
  const auto tree = accessible_tree::nodes(accessible_tree::root(window()));
  EXPECT_TRUE(std::ranges::any_of(
      tree, [&](const accessible_tree::Node& node) { return node.node == input; }));
  EXPECT_FALSE(input->state().disabled);
  // A query the field shows already, set again, is an edit all the same.
  bridge().set_query(QStringLiteral("bet"));
  advance(20);
  ASSERT_EQ(bridge().entries().rows()[0].title, QStringLiteral("Alpha"));
  input->setText(QAccessible::Value, QStringLiteral("bet"));
  advance(20);
  ASSERT_EQ(bridge().entries().count(), 1);
  EXPECT_EQ(bridge().entries().rows()[0].title, QStringLiteral("Beta"));
  // A selection selects and leaves the query alone.
  input->textInterface()->setSelection(0, 0, 2);
  EXPECT_EQ(find("paletteSearchField")->property("selectedText").toString(), QStringLiteral("be"));
  EXPECT_EQ(bridge().query(), QStringLiteral("bet"));
  // The key caps read out what they show.
  const auto caps = accessible_tree::nodes(accessible_tree::root(window()));
  // The key names are UTF-8 literals outside ASCII, hence fromUtf8 for both the comparison and the
  // failure message's source.
  for (const char* key : {"↑", "↓", "⌫"}) {
    EXPECT_TRUE(std::ranges::any_of(caps, [&](const accessible_tree::Node& node) {
      return node.role == QAccessible::StaticText && node.name == QString::fromUtf8(key);
    })) << key;
  }
}

// There is no controller here, so the handlers below do the least of its work and record their
// order. They have to change the bridge: what Escape raises depends on the query, page and open
// flag left by the press before.
TEST_F(CommandPaletteView, KeysRaiseTheirCallbacks) {
  build(1000, 600);
  auto& b = bridge();
  QStringList raised;
  b.on_clear_query([&] {
    raised << "clear_query";
    b.set_query(QString());
  });
  b.on_show_root([&] {
    raised << "show_root";
    b.set_page(QStringLiteral("root"));
  });
  b.on_dismissed([&] {
    raised << "dismissed";
    b.set_open(false);
  });
  b.on_move_highlight([&](int d) { raised << QStringLiteral("move %1").arg(d); });
  b.on_run_highlighted([&] { raised << "run"; });
  b.on_query_edited([&] { raised << "edited"; });
  int searches = 0;
  b.on_search_online([&] { ++searches; });
  b.set_page(QStringLiteral("search-online"));
  b.set_open(true);
  // Longer than the 250 ms search delay, so a search that opening the page may have scheduled has
  // fired before the counter is zeroed.
  advance(300);
  searches = 0;
  type(QStringLiteral("x"));
  raised.clear();
  // The first Escape finds the query "x" and clears it, the second finds a page other than root
  // and goes back, and the third finds an empty query on root and closes. A handler that left its
  // state alone would get the same callback again.
  for (int i = 0; i < 3; ++i) QTest::keyClick(window(), Qt::Key_Escape);
  advance(20);
  EXPECT_EQ(raised, (QStringList{"clear_query", "show_root", "dismissed"}));
  EXPECT_FALSE(b.open());

  b.set_open(true);
  advance(300);
  raised.clear();
  QTest::keyClick(window(), Qt::Key_Down);
  QTest::keyClick(window(), Qt::Key_Up);
  // This is the keypad's Enter; the other tests press the main Return key, and both must run the
  // highlighted row.
  QTest::keyClick(window(), Qt::Key_Enter);
  EXPECT_EQ(raised, (QStringList{"move 1", "move -1", "run"}));

  // Three edits 100 ms apart: one search, 250 ms after the last.
  b.set_page(QStringLiteral("search-online"));
  advance(300);
  searches = 0;
  // type() takes 20 ms and the advance 80, so the edits fall at 0, 100 and 200 ms and the loop
  // ends at 300. A delay that did not restart with each edit would have fired at 250, before the
  // first check.
  for (const char* c : {"a", "b", "c"}) {
    type(QString::fromLatin1(c));
    advance(80);
  }
  EXPECT_EQ(searches, 0);
  // This brings the last edit to 230 ms ago, just short of the delay; the next 40 make it 270 and
  // the search fires. The 500 after that show that it does not repeat.
  advance(130);
  EXPECT_EQ(searches, 0);
  advance(40);
  EXPECT_EQ(searches, 1);
  advance(500);
  EXPECT_EQ(searches, 1);

  // The shortcut is off while a dialog is up: the palette stays closed and the query as it was.
  b.set_open(false);
  advance(20);
  int toggles = 0;
  b.on_toggle([&] { ++toggles; });
  Globals::require().dialog_flags().set_create_instance_open(true);
  advance(20);
  QTest::keyClick(window(), Qt::Key_Slash, Qt::ControlModifier);
  EXPECT_EQ(toggles, 0);
  // The slash must not end up as text in the query either, which still holds what the debounce
  // part typed.
  EXPECT_EQ(b.query(), QStringLiteral("abc"));
  Globals::require().dialog_flags().set_create_instance_open(false);
  advance(20);
  // The key event goes to whatever has the focus, and closing the palette and switching the dialog
  // flag may have moved it, so it is put on keyScope by hand before the shortcut is tried again.
  window()->contentItem()->forceActiveFocus();
  find("keyScope")->forceActiveFocus();
  QTest::keyClick(window(), Qt::Key_Slash, Qt::ControlModifier);
  EXPECT_EQ(toggles, 1);
}

TEST_F(CommandPaletteView, ClicksHighlightThenRun) {
  build(1000, 600);
  wire();
  open();
  auto list = rows();
  ASSERT_EQ(list.size(), 5);
  // The first click on a row that is not highlighted moves the highlight there and leaves the
  // palette open; the click on the highlighted row runs it, which closes the palette and opens the
  // account dialog. Both clicks use the same item pointers, so moving the highlight must not
  // rebuild the rows.
  click(find(list[2], "paletteRowBody"));
  advance(20);
  EXPECT_EQ(bridge().highlighted_id(), QStringLiteral("add-account"));
  EXPECT_TRUE(bridge().open());
  click(find(list[2], "paletteRowBody"));
  advance(20);
  EXPECT_FALSE(bridge().open());
  EXPECT_TRUE(Globals::require().dialog_flags().account_add_open());
}

TEST_F(CommandPaletteView, ResultsWithIconsChipsAndKinds) {
  icons_.serve("/a.png", palette_fixture::png(QColor(220, 80, 40)), "image/png");
  // Each hit covers a different case. The first has markup in its title, which must come through
  // as plain characters, and four categories, of which the row shows three chips. The third has no
  // author, icon or categories, so its row falls back to the built-in icon.
  platforms_.set_modrinth_search(
      json::array(
          {{{"project_id", "AA"},
            {"title", "<b>Sodium</b>"},
            {"author", "jellysquid3"},
            {"icon_url", icons_.url("/a.png")},
            {"project_type", "mod"},
            {"display_categories", {"fabric", "optimization", "quilt", "neoforge"}}},
           {{"project_id", "BB"},
            {"title", "Fabulously Optimized"},
            {"author", "robotkoer"},
            {"icon_url", icons_.url("/a.png")},
            {"project_type", "modpack"},
            {"display_categories", {"fabric"}}},
           {{"project_id", "CC"}, {"title", "Faithful 32x"}, {"project_type", "resourcepack"}}}),
      3);
  build(1280, 800);
  wire();
  open();
  bridge().open_page(QStringLiteral("search-online"), QStringLiteral("modrinth"));
  advance(20);
  EXPECT_EQ(text_of("paletteQueryPlaceholder"), QStringLiteral("Search on Modrinth…"));
  EXPECT_EQ(find("paletteSearchStatus")->property("status_height").toDouble(), 61);
  EXPECT_EQ(text_of("paletteSearchMessage"), QStringLiteral("Type keywords to search on Modrinth"));
  // The 73 is the status height of 61 checked above plus the list's 12.
  EXPECT_DOUBLE_EQ(panel()->height(), 73 + 76);
  shot("palette_type_to_search.png");
  type(QStringLiteral("sodium"));
  ASSERT_TRUE(wait_for([&] { return bridge().entries().count() == 3; }));
  // The icon is fetched separately and can arrive after its row, so the rows are awaited first and
  // the image next. The items are looked up after both.
  ASSERT_TRUE(wait_for([&] { return !bridge().entries().rows()[0].image.isNull(); }));
  advance(20);
  auto list = rows();
  ASSERT_EQ(list.size(), 3);
  EXPECT_DOUBLE_EQ(list[0]->height(), 69);
  EXPECT_EQ(Page::find_all(list[0], QStringLiteral("paletteTagChip")).size(), 3);
  auto* chips = find(list[0], "paletteEntryTags");
  // Mapped into the text column, so the 16 is the chips' offset within it, whatever items lie
  // between the two.
  EXPECT_DOUBLE_EQ(chips->mapToItem(find(list[0], "paletteTextColumn"), QPointF()).y(), 16);
  EXPECT_EQ(find(list[0], "paletteEntryTitle")->property("text").toString(),
            QStringLiteral("<b>Sodium</b>"));
  EXPECT_EQ(find(list[0], "paletteEntryKind")->property("text").toString(), QStringLiteral("Mod"));
  EXPECT_EQ(find(list[1], "paletteEntryKind")->property("text").toString(),
            QStringLiteral("Modpack"));
  EXPECT_EQ(find(list[2], "paletteEntryKind")->property("text").toString(),
            QStringLiteral("Resource Pack"));
  EXPECT_EQ(find(list[0], "paletteEntryAuthor")->property("text").toString(),
            QStringLiteral("by jellysquid3"));
  EXPECT_TRUE(find(list[0], "paletteEntryImage")->isVisible());
  EXPECT_TRUE(find(list[2], "paletteEntryIcon")->isVisible());
  shot("palette_results.png");
}

TEST_F(CommandPaletteView, SearchingFailedAndNoResults) {
  // The query text picks the reply: "slow" is held at the gate and then finds nothing, "broken" is
  // a server error, and anything else is an empty result at once. Holding the reply keeps the
  // searching state up for as long as its checks and screenshot need.
  platforms_.mirror.handle(
      "GET", "/modrinth/v2/search", [this](const pelmo_testing::RecordedRequest& r) {
        const auto query = r.query.at("query");
        if (query == "slow") gate_.hold();
        if (query == "broken")
          return pelmo_testing::Response{
              500, json{{"error", "internal"}, {"description", "Search is down"}}.dump(),
              "application/json"};
        return pelmo_testing::Response{200, json{{"hits", json::array()}}.dump(),
                                       "application/json"};
      });
  build(1280, 800);
  wire();
  open();
  // Opening CurseForge first makes the second call change the platform while the page stays the
  // same; the searches that follow must go to the Modrinth route.
  bridge().open_page(QStringLiteral("search-online"), QStringLiteral("curseforge"));
  bridge().open_page(QStringLiteral("search-online"), QStringLiteral("modrinth"));
  type(QStringLiteral("slow"));
  advance(300);
  ASSERT_TRUE(wait_for([&] { return bridge().searching(); }));
  advance(20);
  EXPECT_TRUE(shown("paletteSearchSpinner"));
  EXPECT_DOUBLE_EQ(panel()->height(), 84 + 76);
  shot("palette_searching.png");
  gate_.release();
  ASSERT_TRUE(wait_for([&] { return !bridge().searching(); }));
  advance(20);
  EXPECT_EQ(text_of("paletteSearchMessage"), QStringLiteral("No matching results"));
  EXPECT_FALSE(shown("paletteSearchReason"));
  EXPECT_DOUBLE_EQ(panel()->height(), 73 + 76);
  shot("palette_no_results.png");
  // Exactly the four letters of "slow". A fifth Backspace would meet an empty query and leave the
  // page.
  for (int i = 0; i < 4; ++i) QTest::keyClick(window(), Qt::Key_Backspace);
  type(QStringLiteral("broken"));
  advance(300);
  ASSERT_TRUE(wait_for([&] { return bridge().search_failed(); }));
  advance(20);
  EXPECT_EQ(text_of("paletteSearchMessage"), QStringLiteral("Search failed, please try again"));
  // Why, under it, as every failure says it.
  EXPECT_TRUE(shown("paletteSearchReason"));
  EXPECT_EQ(text_of("paletteSearchReason"), bridge().search_error());
  // The part in brackets is the description from the reply's JSON body, so the server's own reason
  // reaches the user.
  EXPECT_EQ(text_of("paletteSearchReason"), "The server answered with an error. (Search is down)");
  shot("palette_failed.png");
  auto& settings = ui::globals::UiGlobals::require().settings_bridge();
  settings.set_palette(QStringLiteral("Latte"));
  advance(700);  // the scheme's fade
  shot("palette_failed_latte.png");
  // The setting is not part of what SetUp resets, so the scheme is put back here for the tests
  // that follow.
  settings.set_palette(QStringLiteral("Mocha"));
  advance(700);
  // Leaving the page removes the status.
  bridge().show_root();
  advance(20);
  // The item itself is gone, not merely hidden.
  EXPECT_EQ(find("paletteSearchStatus"), nullptr);
}

TEST_F(CommandPaletteView, LongListsScrollWithinTheirBounds) {
  // Numbering from 100 gives every name three digits, inst-100 to inst-129, so sorting by text and
  // by number agree.
  for (int i = 0; i < 30; ++i)
    make_instance("inst-" + std::to_string(100 + i), "1.21", std::nullopt);
  build(1000, 600);
  wire();
  open();
  QTest::keyClick(window(), Qt::Key_Return);
  advance(20);
  // The list stops growing at 320, which leaves 308 for the rows after its 12. Thirty rows are
  // 1200 high, so the furthest scroll position is 1200 - 308 = 892.
  EXPECT_DOUBLE_EQ(panel()->height(), 320 + 76);
  auto* scroller = find("commandPalette")->property("scroller").value<QObject*>();
  ASSERT_NE(scroller, nullptr);
  EXPECT_DOUBLE_EQ(scroller->property("max_position").toDouble(), 30 * 40 - 308);
  const double thumb = scroller->property("thumb_length").toDouble();
  // The thumb is the visible share of the rows, 308 of 1200, applied to a 292 track: about 74.9,
  // above the minimum of 32.
  EXPECT_DOUBLE_EQ(thumb, std::max(292.0 * 308 / 1200, 32.0));
  EXPECT_TRUE(shown("paletteScrollBar"));
  // Up from the first row wraps to the last, and the list glides down to it.
  QTest::keyClick(window(), Qt::Key_Up);
  glide(200);
  // The glide eases towards its target, so the position is compared with a tolerance of 0.6 and
  // not exactly.
  EXPECT_NEAR(scroller->property("position").toDouble(), 30 * 40 - 308, 0.6);
  // The last row got its delegate on the way, with its place in the whole list.
  const auto built = rows();
  // The position in rows() says nothing about the place in the list, as only some delegates exist;
  // the row is found by its highlight and then asked for its index.
  const auto last = std::ranges::find_if(
      built, [](QQuickItem* row) { return row->property("is_highlighted").toBool(); });
  ASSERT_NE(last, built.end());
  EXPECT_EQ((*last)->property("index").toInt(), 29);
  // Down past the last row wraps to the first and glides back to the top.
  QTest::keyClick(window(), Qt::Key_Down);
  glide(200);
  EXPECT_NEAR(scroller->property("position").toDouble(), 0, 0.6);
  // A wheel while the popup menu is open moves nothing.
  auto wheel = [&] {
    // One notch down, 120 units, at a point inside the panel, which spans 200 to 800 across and 4
    // to 400 down. sendEvent delivers it before returning.
    QWheelEvent event(QPointF(500, 200), window()->mapToGlobal(QPointF(500, 200)), QPoint(0, -120),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window(), &event);
  };
  const double before = scroller->property("position").toDouble();
  Globals::require().dropdown_popup_state().set_open(true);
  wheel();
  glide(50);
  EXPECT_DOUBLE_EQ(scroller->property("position").toDouble(), before);
  Globals::require().dropdown_popup_state().set_open(false);
  // The same wheel with the menu closed has to scroll; this shows that the open menu was what held
  // the list still before.
  wheel();
  glide(50);
  EXPECT_GT(scroller->property("position").toDouble(), 100);
  // A rebuild puts it back at the top at once.
  type(QStringLiteral("inst"));
  EXPECT_DOUBLE_EQ(scroller->property("position").toDouble(), 0);
  // Rows far outside the view are not built.
  EXPECT_LT(rows().size(), 30);
}

TEST_F(CommandPaletteView, StripHintsAndTitles) {
  build(1280, 800);
  auto& b = bridge();
  b.set_open(true);
  advance(20);
  struct Case {
    QString page, platform, action, title, enter;
  };
  // The bridge is set directly, which allows a state such as the action "other". An empty action
  // hides the Enter hint; an unknown one keeps the hint and its icon but hides the label, as there
  // is no text for it.
  for (const auto& c :
       std::vector<Case>{{"root", "modrinth", "", "Commands", ""},
                         {"launch-instance", "modrinth", "launch", "Launch instance", "Launch"},
                         {"search-online", "curseforge", "open", "Search on CurseForge", "Open"},
                         {"search-online", "modrinth", "select", "Search on Modrinth", "Switch to"},
                         {"root", "modrinth", "other", "Commands", ""}}) {
    b.set_page(c.page);
    b.set_platform(c.platform);
    b.set_highlighted_action(c.action);
    advance(20);
    EXPECT_EQ(text_of("palettePageTitle"), c.title) << c.page.toStdString();
    EXPECT_EQ(shown("paletteBackHint"), c.page != "root");
    EXPECT_EQ(shown("paletteCloseHint"), c.page == "root");
    EXPECT_EQ(shown("paletteEnterHint"), !c.action.isEmpty());
    if (!c.action.isEmpty()) {
      auto* hint = find("paletteEnterHint");
      EXPECT_EQ(hint->property("label").toString(), c.enter);
      EXPECT_EQ(find(hint, "paletteHintLabel")->isVisible(), !c.enter.isEmpty());
      EXPECT_TRUE(find(hint, "paletteEnterIcon")->isVisible());
    }
  }
  // Caps: the text's width + 10, 13 high.
  auto caps = Page::find_all(window()->contentItem(), QStringLiteral("keyCap"));
  ASSERT_GE(caps.size(), 3);
  for (auto* cap : caps) {
    EXPECT_DOUBLE_EQ(cap->height(), 13);
    // As a cap is its text plus 10, more than 10 means its text has a width of its own.
    EXPECT_GT(cap->width(), 10);
  }
  // The title takes what the hints leave; the hints keep their own width.
  auto* group = find("paletteHintGroup");
  b.set_page(QStringLiteral("search-online"));
  b.set_highlighted_action(QStringLiteral("open"));
  advance(20);
  // Measured in the wide window and compared after the shrink to 840, where the panel is 600 wide.
  const double hints = group->width();
  window()->resize(840, 600);
  advance(20);
  auto* title = find("palettePageTitle");
  // The strip has 600 - 26 = 574 to share: the hints at their full width, a gap of 12, and the
  // title with the rest. Being equal to implicitWidth shows that the hints were not squeezed.
  EXPECT_DOUBLE_EQ(title->width() + 12 + group->width(), 600 - 2 - 24);
  EXPECT_DOUBLE_EQ(group->width(), hints);
  EXPECT_DOUBLE_EQ(group->width(), group->implicitWidth());
}

}  // namespace
