// The project detail panel's controller: loading from the fake platforms on
// loopback, the description renderer's rows and toggles, the chip layout and
// version strip, and the translated summaries.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QAccessible>
#include <QBuffer>
#include <QFontDatabase>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <filesystem>
#include <set>

#include "content_details_fixture.hpp"
#include "support/ui/post.hpp"
#include "testing/fake_platforms.hpp"
#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "testing/gate.hpp"
#include "testing/log_capture.hpp"
#include "ui/components/markdown/layout/style.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/body.hpp"
#include "ui/overlays/content/controller.hpp"
#include "ui/overlays/content/detail.hpp"
#include "ui/overlays/content/search.hpp"
#include "ui/overlays/content/search_rules.hpp"
#include "ui/overlays/content/state.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace overlay = ui::overlays::content;
namespace body = ui::overlays::content::body;
namespace detail = ui::overlays::content::detail;
namespace md = ui::components::markdown;
using json = nlohmann::json;
using ui::globals::ContentOverlayBridge;
using ui::globals::ContentSearchBridge;

// Builds a real encoded picture, not placeholder bytes, because the tests check what comes out of
// decoding: its pixel size, its aspect and whether an image is present.
std::string png_bytes(int width, int height, QColor colour) {
  QImage image(width, height, QImage::Format_ARGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

class ContentDetails : public DetailsFixture {
 protected:
  // Answers the Modrinth project address on the loopback mirror. Call it before opening the
  // project. The JSON is taken by value so that it can be moved into the mirror.
  void serve_project(const std::string& id, json project) {
    platforms_.mirror.serve_json("/modrinth/v2/project/" + id, std::move(project));
  }
};

}  // namespace

TEST(ContentDetailRules, SourceLabelsPerPlatform) {
  // Each address is paired with its expected label, and nullopt means that no owner and repository
  // could be taken from it. Surrounding spaces, doubled slashes, a ".git" ending and anything
  // after the second path segment are dropped, while a percent escape such as "%20" is kept as
  // written.
  const std::pair<const char*, std::optional<std::string>> labels[] = {
      {"https://github.com/owner/repo.git", "owner/repo"},
      {"https://github.com/owner/repo/tree/main", "owner/repo"},
      {"  https://github.com//owner//repo/  ", "owner/repo"},
      {"https://github.com/owner", std::nullopt},
      {"https://gitlab.com/owner/repo", std::nullopt},
      {"not a url", std::nullopt},
      {"https://github.com/a%20b/c", "a%20b/c"},
  };
  for (const auto& [url, label] : labels) {
    EXPECT_EQ(detail::source_label(url, "github.com"), label) << url;
  }
  EXPECT_EQ(detail::host_of("https://github.com"), "github.com");

  detail::ProjectDetail modrinth;
  modrinth.source_url = "https://github.com/o/r";
  detail::label_source(modrinth, "github.com", overlay::kModrinth);
  EXPECT_EQ(modrinth.source_label, "o/r");
  EXPECT_TRUE(modrinth.source_is_github);

  // The copy is made after labelling, so it already carries "o/r". The check below therefore
  // proves that labelling replaces an earlier label with the full address, not merely that it
  // leaves an empty one alone.
  auto curseforge = modrinth;
  detail::label_source(curseforge, "github.com", overlay::kCurseForge);
  EXPECT_EQ(curseforge.source_label, "https://github.com/o/r");
  EXPECT_TRUE(curseforge.source_is_github);

  // The address still points to github.com but the expected host is now another. The label falls
  // back to the full address, and the flag set by the first call has to be cleared again.
  detail::label_source(modrinth, "gitlab.com", overlay::kModrinth);
  EXPECT_EQ(modrinth.source_label, "https://github.com/o/r");
  EXPECT_FALSE(modrinth.source_is_github);
}

TEST_F(ContentDetails, ModrinthProjectFillsThePanel) {
  // The two pictures differ in shape so that they can't be confused: the icon is recognised by its
  // 8 by 8 size, the gallery picture by its aspect, 40 / 20 = 2.
  platforms_.mirror.serve("/img/icon.png", png_bytes(8, 8, Qt::red), "image/png");
  platforms_.mirror.serve("/img/wide.png", png_bytes(40, 20, Qt::blue), "image/png");
  // The triple braces at "gallery" matter: they build an array holding one object, which is the
  // shape the gallery is read from. The pictures use the mirror's own addresses, so nothing leaves
  // loopback.
  serve_project("AANobbMI", {{"title", "Sodium"},
                             {"description", "Fast"},
                             {"downloads", 1234},
                             {"followers", 56},
                             {"icon_url", platforms_.mirror.url("/img/icon.png")},
                             {"source_url", "https://github.com/jellysquid/sodium.git"},
                             {"gallery", {{{"url", platforms_.mirror.url("/img/wide.png")}}}},
                             {"body", "# Title\n\nSome *text*."}});
  detail::open_project(overlay(), overlay::kModrinth, "AANobbMI");
  // The loading flag and the project id are set during the call itself, so both are checked before
  // the event loop gets a chance to deliver the answer.
  EXPECT_TRUE(bridge().detail_loading());
  EXPECT_EQ(bridge().detail_project_id(), "AANobbMI");
  ASSERT_TRUE(loaded());
  EXPECT_EQ(bridge().detail_title(), "Sodium");
  EXPECT_EQ(bridge().detail_summary(), "Fast");
  // Counts arrive as JSON numbers and reach the panel as text.
  EXPECT_EQ(bridge().detail_downloads(), "1234");
  EXPECT_EQ(bridge().detail_followers(), "56");
  EXPECT_TRUE(bridge().detail_has_followers());
  EXPECT_EQ(bridge().detail_source_label(), "jellysquid/sodium");
  EXPECT_TRUE(bridge().detail_source_is_github());
  EXPECT_TRUE(bridge().detail_is_modrinth());
  EXPECT_TRUE(bridge().detail_is_mod());
  EXPECT_EQ(bridge().detail_icon().size(), QSize(8, 8));
  ASSERT_EQ(bridge().detail_gallery().rows().size(), 1u);
  EXPECT_FLOAT_EQ(bridge().detail_gallery().rows()[0].aspect, 2.0f);
  EXPECT_EQ(bridge().detail_body(), "# Title\n\nSome *text*.");
  // Nothing is drawn until the panel reports its width.
  EXPECT_EQ(bridge().detail_body_rows().rowCount(), 0);
  bridge().detail_width_changed(600);
  // The heading and the paragraph share one row, because rows are split only around details
  // sections and this description has none.
  EXPECT_EQ(bridge().detail_body_rows().rowCount(), 1);
  EXPECT_GT(bridge().detail_body_height(), 0);
  // The project itself has to be the first request: the addresses of the icon and the gallery are
  // known only from its answer.
  EXPECT_EQ(platforms_.mirror.requests().front().target, "/modrinth/v2/project/AANobbMI");
  // The installed check runs for mods and ends with nothing installed.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !bridge().detail_checking(); }, kWait));
  EXPECT_FALSE(bridge().detail_installed());
}

TEST_F(ContentDetails, ThePaletteOpensAProjectInTheGameViewsPanel) {
  serve_project("P", {{"title", "Pack"}, {"description", "d"}, {"downloads", 1}, {"body", ""}});
  // The view starts somewhere else, so that the switch to the game view is seen to come from
  // opening the project.
  ui::globals::NavigationState::get().set_current_view(QStringLiteral("settings"));
  controller_->open_project("modrinth", "P", "packs");
  EXPECT_EQ(ui::globals::NavigationState::get().current_view(), QStringLiteral("game"));
  EXPECT_EQ(bridge().kind(), "packs");
  EXPECT_EQ(bridge().browse_kind(), "packs");
  // The id and the kind are in place before the answer arrives; only the title has to wait for the
  // load.
  EXPECT_EQ(state().detail->project_id, "P");
  EXPECT_EQ(state().content_kind, overlay::kKindPacks);
  ASSERT_TRUE(loaded());
  EXPECT_EQ(bridge().detail_title(), "Pack");
  EXPECT_EQ(bridge().detail_platform(), "modrinth");
  EXPECT_FALSE(bridge().detail_is_mod());
}

// The page's title names the kind of the project it shows, however it opened.
TEST_F(ContentDetails, ThePageIsTitledByTheKindOfItsProject) {
  serve_project("P", {{"title", "P"}});
  widget_gallery::Page page(QStringLiteral("ContentDetailsPagePage.qml"));
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  // The same project is opened under three kinds, so its own data can't be the source of the
  // title: it has to follow the kind passed to open_project.
  const std::pair<const char*, const char*> cases[] = {
      {"mods", "Mod info"}, {"resourcepacks", "Resource pack info"}, {"packs", "Modpack info"}};
  for (const auto& [kind, title] : cases) {
    SCOPED_TRACE(kind);
    controller_->open_project("modrinth", "P", kind);
    // The kind is already set here, before the project has loaded.
    EXPECT_EQ(bridge().detail_kind(), kind);
    ASSERT_TRUE(loaded());
    page.settle();
    EXPECT_EQ(page.find("detailsTitle")->property("text").toString(), title);
  }
  page.grab().save(widget_gallery::screenshot_path("details-titled-by-kind.png"));
}

// A summary written with the game's formatting codes is drawn as the list
// draws it: the codes become styles, and nothing of the text becomes markup.
TEST_F(ContentDetails, TheSummaryDrawsTheGamesFormattingCodes) {
  serve_project("P", {{"title", "P"}, {"description", "\u00a7aFresh\u00a7r <b>looks</b>"}});
  serve_project("Q", {{"title", "Q"}, {"description", "Plain <b>words</b>"}});
  widget_gallery::Page page(QStringLiteral("ContentDetailsPagePage.qml"));
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  controller_->open_project("modrinth", "P", "mods");
  ASSERT_TRUE(loaded());
  page.settle();
  QQuickItem* summary = page.find("detailsSummary");
  ASSERT_NE(summary, nullptr);
  const QString drawn = summary->property("text").toString();
  EXPECT_EQ(summary->property("textFormat").toInt(), 4);  // Text.StyledText
  EXPECT_FALSE(drawn.contains(QChar(0x00a7))) << drawn.toStdString();
  // The colour code has become a font tag, which is why the item must use StyledText for this
  // summary.
  EXPECT_TRUE(drawn.contains(QStringLiteral("<font color="))) << drawn.toStdString();
  // Since the item now interprets markup, the angle brackets of the original text have to be
  // escaped, or "looks" would be drawn bold and the tags would vanish.
  EXPECT_TRUE(drawn.contains(QStringLiteral("&lt;b&gt;looks&lt;/b&gt;"))) << drawn.toStdString();
  // A screen reader reads the words without the codes.
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(summary);
  ASSERT_NE(reader, nullptr);
  // The accessible name holds the plain words, with neither the codes, the font tag nor the
  // escapes that the drawn text needs.
  EXPECT_EQ(reader->text(QAccessible::Name), QStringLiteral("Fresh <b>looks</b>"));
  page.grab().save(widget_gallery::screenshot_path("details-summary-codes.png"));

  controller_->open_project("modrinth", "Q", "mods");
  ASSERT_TRUE(loaded());
  page.settle();
  summary = page.find("detailsSummary");
  ASSERT_NE(summary, nullptr);
  // Without formatting codes the text is passed through as it is and drawn as plain text. Escaping
  // it here would show the entities to the user, so format and escaping have to change together.
  EXPECT_EQ(summary->property("textFormat").toInt(), 0);  // Text.PlainText
  EXPECT_EQ(summary->property("text").toString(), QStringLiteral("Plain <b>words</b>"));
}

TEST_F(ContentDetails, OnlyTheNewestOpeningIsShown) {
  serve_project("A", {{"title", "A"}});
  serve_project("B", {{"title", "B"}});
  // The answer for A is held at the gate, which keeps the first opening unfinished for as long as
  // the test needs it.
  platforms_.mirror.inject("/modrinth/v2/project/A", {.hold = &held_});
  detail::open_project(overlay(), overlay::kModrinth, "A");
  // B may be opened only once the request for A has reached the server. Otherwise the first
  // opening could end before it had asked for anything, and the count of one request below would
  // not hold.
  ASSERT_TRUE(held_.wait_arrivals(1));
  // The counter is compared with its value from before B is opened, so results dropped earlier in
  // the process don't satisfy the wait below.
  const auto dropped = support::ui::dropped_results();
  detail::open_project(overlay(), overlay::kModrinth, "B");
  ASSERT_TRUE(loaded());
  EXPECT_EQ(bridge().detail_title(), "B");
  // The older opening ended with the newer one: what it still posts is
  // turned away, changing nothing.
  ASSERT_TRUE(QTest::qWaitFor([&] { return support::ui::dropped_results() > dropped; }, 30000));
  // The gate opens after the drop was counted, so the drop can't have come from the server's
  // answer for A: the older opening had already been ended by the newer one.
  held_.release();
  EXPECT_EQ(platforms_.mirror.count("/modrinth/v2/project/A"), 1u);
  EXPECT_EQ(bridge().detail_title(), "B");
  EXPECT_EQ(bridge().detail_project_id(), "B");
}

// The overlay's controller ends while a project loads: the late answer and the
// handlers find nothing, and a controller made again in the process works.
TEST_F(ContentDetails, AnAnswerAfterTheControllerEndedChangesNothing) {
  serve_project("A", {{"title", "A"}});
  serve_project("B", {{"title", "B"}});
  platforms_.mirror.inject("/modrinth/v2/project/A", {.hold = &held_});
  // The title is cleared first, so the empty title expected below doesn't depend on what the
  // bridge held before.
  bridge().set_detail_title({});
  detail::open_project(overlay(), overlay::kModrinth, "A");
  ASSERT_TRUE(held_.wait_arrivals(1));
  // Plain auto makes a copy. The services are needed to build the second controller, after the
  // first one is gone.
  const auto services = overlay().services;
  // The controller ends while the request is known to be waiting at the gate; the answer is
  // released only afterwards and so finds no controller.
  controller_.reset();
  held_.release();
  ASSERT_TRUE(widget_gallery::runtime_drained());
  // The flag stays set because the discarded answer was what would have cleared it. Draining the
  // runtime first gives this check its meaning, as a late answer would have been handled by then.
  EXPECT_TRUE(bridge().detail_loading());
  EXPECT_EQ(bridge().detail_title(), "");
  // The bridge can still be called after the controller ended. The retry must do nothing, which
  // the unchanged request count confirms.
  bridge().retry_detail();
  EXPECT_TRUE(widget_gallery::runtime_drained());
  EXPECT_EQ(platforms_.mirror.count("/modrinth/v2/project/A"), 1u);

  controller_ = std::make_unique<overlay::ContentController>(services);
  detail::open_project(overlay(), overlay::kModrinth, "B");
  ASSERT_TRUE(loaded());
  EXPECT_EQ(bridge().detail_title(), "B");
}

TEST_F(ContentDetails, CurseForgeIdsAndDescriptions) {
  // The kind is set before opening, since it decides that the project doesn't count as a mod and
  // gets no installed check.
  state().content_kind = overlay::kKindResourcePacks;
  // CurseForge ids are numbers. "abc" can't be read as one, so the load ends at once without
  // sending a request.
  detail::open_project(overlay(), overlay::kCurseForge, "abc");
  ASSERT_TRUE(loaded());
  EXPECT_EQ(platforms_.request_count(), 0u);

  platforms_.add_curseforge_mod({123, "Pack", "A pack", "", {}});
  platforms_.mirror.serve_json("/curseforge/v1/mods/123/description",
                               {{"data", "<p>x</p><style>p{color:red}</style>"}});
  // The id is parsed as a number, not pasted into the address: "+123" is accepted and requested as
  // 123.
  detail::open_project(overlay(), overlay::kCurseForge, "+123");
  ASSERT_TRUE(loaded());
  EXPECT_EQ(bridge().detail_title(), "Pack");
  // The HTML description doesn't appear in detail_body, although it holds a paragraph of text.
  EXPECT_EQ(bridge().detail_body(), "");
  EXPECT_FALSE(bridge().detail_is_mod());
  const auto requests = platforms_.mirror.requests();
  // Two requests in all, the project and then its description, which also shows that the opening
  // with "abc" sent nothing later.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].path, "/curseforge/v1/mods/123");
  EXPECT_EQ(requests[1].target, "/curseforge/v1/mods/123/description?markup=true");
  // Resource packs get no installed check.
  QTest::qWait(50);
  // When nothing should happen there is no event to wait for, so a short fixed wait gives a
  // wrongly started check time to show itself.
  EXPECT_FALSE(bridge().detail_checking());
}

// The page of a project that is loading, or did not load, is not named after
// the project shown before it; the failure is logged.
TEST_F(ContentDetails, AFailedLoadIsNotNamedAfterTheProjectBefore) {
  serve_project("A", {{"title", "Before"}});
  detail::open_project(overlay(), overlay::kModrinth, "A");
  ASSERT_TRUE(loaded());
  ASSERT_EQ(bridge().detail_title(), "Before");
  // The capture starts after the first load, so the single message counted below belongs to the
  // failed one.
  pelmo_testing::LogCapture log;
  platforms_.mirror.serve_json("/modrinth/v2/project/gone", {{"error", "not_found"}}, 404);
  detail::open_project(overlay(), overlay::kModrinth, "gone");
  // The old title is dropped as the new project is opened, before any answer, and the check after
  // loading shows that the failure doesn't bring it back.
  EXPECT_EQ(bridge().detail_title(), "");
  ASSERT_TRUE(loaded());
  EXPECT_EQ(bridge().detail_title(), "");
  EXPECT_EQ(log.count(detail::kDetailTarget, "failed to load the detail panel: "), 1u);
}

TEST_F(ContentDetails, ALateInstalledStateLeavesTheShownProject) {
  serve_project("B", {{"title", "B"}});
  detail::open_project(overlay(), overlay::kModrinth, "B");
  ASSERT_TRUE(loaded());
  // The project's own installed check has to end first. Its result could otherwise arrive later
  // and overwrite the states passed in by hand below.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().detail_checking(); }, kWait));
  ::content::ResolvedMod file;
  file.version = "1.2";
  // The state names project A while B is shown, so it must be ignored as a whole: neither the flag
  // nor the list of files may change.
  detail::show_installed(overlay(), {"A", {file}, true});
  EXPECT_FALSE(bridge().detail_installed());
  EXPECT_TRUE(state().detail->installed_files.empty());
  detail::show_installed(overlay(), {"B", {file}, true});
  EXPECT_TRUE(bridge().detail_installed());
  EXPECT_EQ(bridge().detail_installed_version(), "1.2");
  // A state without files also clears the version, so "1.2" doesn't linger after the project is no
  // longer installed.
  detail::show_installed(overlay(), {"B", {}, false});
  EXPECT_EQ(bridge().detail_installed_version(), "");
}

TEST_F(ContentDetails, DescriptionImagesAreFetchedOnceAndAtMostThirtyTwo) {
  const auto picture = png_bytes(20, 10, Qt::green);
  std::string markdown;
  // Each picture has an address of its own, so all 40 would need a fetch and the limit of 32 is
  // really reached.
  for (int i = 0; i < 40; ++i) {
    const std::string path = "/pic/" + std::to_string(i) + ".png";
    platforms_.mirror.serve(path, picture, "image/png");
    markdown += "![p" + std::to_string(i) + "](" + platforms_.mirror.url(path) + ")\n\n";
  }
  // A local file and a script link close the document. Neither may be fetched, which the final
  // count of exactly 40 stored pictures confirms.
  markdown += "![local](file:///etc/passwd) [js](javascript:alert(1))";
  serve_project("P", {{"title", "P"}, {"body", markdown}});
  // The card reports its width as it is made, before the run's first document:
  // that document is laid out for it without a second report.
  bridge().detail_width_changed(500);
  detail::open_project(overlay(), overlay::kModrinth, "P");
  ASSERT_TRUE(loaded());
  EXPECT_GT(bridge().detail_body_rows().rowCount(), 0);
  EXPECT_GT(bridge().detail_body_height(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return overlay().description->images.size() == 32; }, kWait));
  QTest::qWait(100);
  // Requests are counted at the server, since the number of stored pictures alone wouldn't reveal
  // a fetch that was repeated or whose result was thrown away. The wait before it gives a 33rd
  // fetch time to arrive.
  std::size_t fetched = 0;
  for (const auto& request : platforms_.mirror.requests())
    fetched += request.path.starts_with("/pic/");
  EXPECT_EQ(fetched, 32u);
  // The pictures are laid out at their size once loaded.
  std::size_t shown = 0;
  for (const auto& line : bridge().detail_body_rows().rows()) {
    // The negated isNull adds 1 for each picture that holds pixels, so places still waiting for
    // their picture don't count.
    for (const auto& image : line.images) shown += !image.image.isNull();
  }
  EXPECT_EQ(shown, 32u);
  // The next opening of the same document fetches only the rest.
  detail::open_project(overlay(), overlay::kModrinth, "P");
  ASSERT_TRUE(loaded());
  // Pictures stay stored between openings of the document. The second one needs just the 8 left
  // over, 40 - 32, and so stays below the limit.
  ASSERT_TRUE(QTest::qWaitFor([&] { return overlay().description->images.size() == 40; }, kWait));
  // A picture that arrives twice is stored once.
  const auto rows_before = bridge().detail_body_rows().rows();
  // The second arrival is a single black pixel instead of the green picture. If it replaced the
  // stored one, the rows would differ from the copy taken before.
  body::store_image(overlay(), platforms_.mirror.url("/pic/0.png"),
                    overlay::IconPixels{"x", {0, 0, 0, 255}, 1, 1});
  EXPECT_EQ(overlay().description->images.size(), 40u);
  EXPECT_EQ(bridge().detail_body_rows().rows(), rows_before);
}

// A scheme is the same in any letter case: a description's picture is
// fetched as a project's icon at the same address is.
TEST_F(ContentDetails, DescriptionPicturesAreFetchedWhateverTheCaseOfTheirScheme) {
  const auto picture = png_bytes(20, 10, Qt::green);
  std::string markdown;
  for (const char* name : {"lower", "upper", "mixed"}) {
    const std::string path = std::string("/pic/") + name + ".png";
    platforms_.mirror.serve(path, picture, "image/png");
    std::string url = platforms_.mirror.url(path);
    // The replacements below overwrite exactly four characters, which is right only while the
    // address starts with a lower case "http".
    ASSERT_TRUE(url.starts_with("http://"));
    // The name is a C string, so one side is made a std::string; comparing two character pointers
    // would compare addresses, not text.
    if (name == std::string("upper")) url.replace(0, 4, "HTTP");
    if (name == std::string("mixed")) url.replace(0, 4, "HtTp");
    markdown += "![" + std::string(name) + "](" + url + ")\n\n";
  }
  serve_project("P", {{"title", "P"}, {"body", markdown}});
  detail::open_project(overlay(), overlay::kModrinth, "P");
  ASSERT_TRUE(loaded());
  bridge().detail_width_changed(500);
  ASSERT_TRUE(QTest::qWaitFor([&] { return overlay().description->images.size() == 3; }, kWait));
  // A set is used because the pictures load side by side and their requests may arrive in any
  // order.
  std::set<std::string> fetched;
  for (const auto& request : platforms_.mirror.requests())
    if (request.path.starts_with("/pic/")) fetched.insert(request.path);
  EXPECT_EQ(fetched, (std::set<std::string>{"/pic/lower.png", "/pic/mixed.png", "/pic/upper.png"}));
}

TEST_F(ContentDetails, DescriptionImagesLoadEightAtOnce) {
  pelmo_testing::Gate gate;  // before the service: it outlives the handlers
  // The pictures get a service of their own, so that its count of simultaneous requests isn't
  // mixed with the project's request to the mirror.
  pelmo_testing::FakeService pictures;
  const auto picture = png_bytes(20, 10, Qt::green);
  std::string markdown;
  for (int i = 0; i < 20; ++i) {
    const std::string path = "/pic/" + std::to_string(i) + ".png";
    pictures.serve(path, picture, "image/png");
    // With each picture held at the gate, requests pile up until the loader stops starting new
    // ones, which makes the limit visible.
    pictures.inject(path, {.hold = &gate});
    markdown += "![p" + std::to_string(i) + "](" + pictures.url(path) + ")\n\n";
  }
  serve_project("P", {{"title", "P"}, {"body", markdown}});
  detail::open_project(overlay(), overlay::kModrinth, "P");
  ASSERT_TRUE(loaded());
  bridge().detail_width_changed(500);
  // Eight requests have to arrive while none can finish, which proves that the loads really run
  // side by side.
  ASSERT_TRUE(gate.wait_arrivals(8));
  EXPECT_EQ(pictures.max_in_flight(), 8u);
  gate.release();
  ASSERT_TRUE(QTest::qWaitFor([&] { return overlay().description->images.size() == 20; }, kWait));
  // The highest count is read again at the end: the other 12 pictures started as earlier ones
  // finished and must not have pushed it above 8 either.
  EXPECT_EQ(pictures.max_in_flight(), 8u);
  EXPECT_EQ(pictures.requests().size(), 20u);
}

TEST_F(ContentDetails, LinksOpenOnlyOnTheWeb) {
  // The opener refuses every scheme but http and https: nothing is started.
  pelmo_testing::LogCapture log;
  for (const char* url : {"file:///etc/passwd", "javascript:alert(1)"}) {
    bridge().open_url(QString::fromLatin1(url));
  }
  // A refusal is visible in the log, so one message for each of the two addresses shows that both
  // were turned away.
  EXPECT_EQ(log.count(overlay::kWiringTarget, "failed to open"), 2u);
}

namespace {

// Sets just the vertical extent, which is what decides the row an item falls into; the rest keeps
// its defaults.
md::LayoutPrimitive item_at(float y, float height) {
  md::LayoutPrimitive p;
  p.y = y;
  p.height = height;
  return p;
}

// Sections are closed unless stated otherwise. That matters for nesting: a closed outer section
// keeps a nested one inside its row, an open one is cut there.
md::DetailsRegion section_at(std::uint32_t index, float top, float end, bool open = false) {
  md::DetailsRegion r;
  r.index = index;
  r.y = top;
  r.end = end;
  r.open = open;
  return r;
}

}  // namespace

TEST(DescriptionRows, SplitAtSections) {
  // Start and end form a half-open range of item positions: {1, 2} means the second item alone.
  struct Case {
    const char* name;
    std::vector<md::LayoutPrimitive> items;
    std::vector<md::DetailsRegion> sections;
    // (start, end, y, height, section index or -1)
    std::vector<std::tuple<std::size_t, std::size_t, float, float, int>> rows;
  };
  // In "between and after" the sections are listed in reverse, yet the rows come out from top to
  // bottom. The first row runs from 0 to the upper section at 15, the sections cover 15 to 35 and
  // 35 to 55, and the rest takes 55 to 100, a height of 45. In the last case the open outer
  // section is cut at 32; the nested one covers 32 to 65, and what remains of the outer one, 65 to
  // 90, becomes a row without a section.
  const std::vector<Case> cases = {
      {"no details", {item_at(0, 10), item_at(20, 10)}, {}, {{0, 2, 0, 100, -1}}},
      {"details first",
       {item_at(0, 10), item_at(20, 10), item_at(60, 10)},
       {section_at(0, 0, 40)},
       {{0, 2, 0, 40, 0}, {2, 3, 40, 60, -1}}},
      {"between and after",
       {item_at(0, 10), item_at(20, 10), item_at(40, 10), item_at(70, 10)},
       {section_at(1, 35, 55), section_at(0, 15, 35)},
       {{0, 1, 0, 15, -1}, {1, 2, 15, 20, 0}, {2, 3, 35, 20, 1}, {3, 4, 55, 45, -1}}},
      {"content right below a section, on the 1/64 grid",
       {item_at(0, 10), item_at(40.0f, 10)},
       {section_at(0, 0, 40.004f)},
       {{0, 1, 0, 40, 0}, {1, 2, 40, 60, -1}}},
      {"nested stays in its outer row",
       {item_at(0, 10), item_at(20, 10)},
       {section_at(0, 0, 50), section_at(1, 15, 30)},
       {{0, 2, 0, 50, 0}}},
      {"an open outer section is cut at its nested one",
       {item_at(0, 10), item_at(20, 10), item_at(35, 10), item_at(50, 10), item_at(70, 10),
        item_at(100, 10)},
       {section_at(0, 0, 90, true), section_at(1, 32, 65)},
       {{0, 2, 0, 32, 0}, {2, 4, 32, 33, 1}, {4, 5, 65, 25, -1}, {5, 6, 90, 10, -1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The 100 is the height of the whole document, and the last row is stretched to reach it.
    // Edges are compared on a grid of 1/64: 40.004 * 64 is about 2560.26, which rounds to 2560 and
    // gives 40, so an item starting at 40 lies below the section and not inside it.
    const auto rows = body::build_rows(c.items, c.sections, 100);
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
      const auto& [start, end, y, height, section] = c.rows[i];
      EXPECT_EQ(rows[i].start, start);
      EXPECT_EQ(rows[i].end, end);
      EXPECT_FLOAT_EQ(rows[i].y, y);
      EXPECT_FLOAT_EQ(rows[i].height, height);
      EXPECT_EQ(rows[i].section ? int(rows[i].section->index) : -1, section);
    }
  }
  // The role has to reach the line as a name, and a row that belongs to no section carries -1 as
  // its details index.
  md::LayoutPrimitive strike = item_at(0, 10);
  strike.role = md::ColorRole::Strike;
  const auto line = body::to_line({0, 1, 0, 10, std::nullopt}, {strike});
  EXPECT_EQ(line.items[0].color_role, "strike");
  EXPECT_EQ(line.details, -1);
}

TEST(DescriptionRows, CodeFamilyChoice) {
  // The preference order decides, not the order of the list: Liberation Mono wins although Ubuntu
  // Mono comes first. Without a known family the fallback passed in is used, and if that is empty
  // too, the generic "monospace" with a log message.
  EXPECT_EQ(body::choose_code_family({"Ubuntu Mono", "Liberation Mono"}, "X"), "Liberation Mono");
  EXPECT_EQ(body::choose_code_family({"Arial"}, "Generic Mono"), "Generic Mono");
  pelmo_testing::LogCapture log;
  EXPECT_EQ(body::choose_code_family({}, ""), "monospace");
  EXPECT_TRUE(log.contains(body::kBodyTarget, "no monospace family is registered"));
  // The machine's fonts (fonts-dejavu-core) give the first choice.
  widget_gallery::app();
  // The font database needs a GUI application object, so app() has to run before the families are
  // read.
  EXPECT_EQ(body::choose_code_family(QFontDatabase::families(), ""), "DejaVu Sans Mono");
}

TEST_F(ContentDetails, RendererWidthsTogglesAndQuietRerenders) {
  body::set_document(overlay(),
                     "Intro\n\n<details><summary>One</summary>\n\nInside one\n\n</details>\n\n"
                     "<details open><summary>Two</summary>\n\nInside two\n\n</details>\n\nOutro",
                     false);
  body::show_document(overlay());
  EXPECT_EQ(bridge().detail_body_rows().rowCount(), 0);
  auto& state = *overlay().description;
  bridge().detail_width_changed(600);
  // Four rows: the intro, the two sections and the outro. In the list of open flags, which has one
  // entry for each row, just the section written with "open" starts as true.
  ASSERT_EQ(bridge().detail_body_rows().rowCount(), 4);
  EXPECT_EQ(bridge().detail_section_open(), (QVariantList{false, false, true, false}));
  EXPECT_EQ(bridge().detail_code_font(), "DejaVu Sans Mono");

  // The spies are attached after the first layout, so they see nothing but signals caused by the
  // steps below.
  QSignalSpy changed(&bridge().detail_body_rows(), &QAbstractItemModel::dataChanged);
  QSignalSpy reset(&bridge().detail_body_rows(), &QAbstractItemModel::modelReset);
  // A change of 0.4 is too small for a new layout and leaves last_width at 600. The next report is
  // measured against that 600 and not against 600.4, so small steps can't add up unnoticed.
  bridge().detail_width_changed(600.4);
  EXPECT_DOUBLE_EQ(state.last_width, 600);
  // Nothing changed since the last layout, so rendering again must not touch the model at all.
  body::render_description(overlay());
  EXPECT_EQ(changed.count() + reset.count(), 0);
  bridge().detail_width_changed(600.9);
  EXPECT_DOUBLE_EQ(state.last_width, 600.9);

  // The toggle takes the section's index as the row carries it, not the number of the row.
  const int first = bridge().detail_body_rows().rows()[1].details;
  bridge().details_toggled(first);
  bridge().details_toggled(first);
  bridge().details_toggled(first);
  // An odd number of toggles leaves the closed section open, and its state must be updated in
  // place: three toggles still leave a single entry for it.
  EXPECT_EQ(std::count_if(state.section_states.begin(), state.section_states.end(),
                          [&](const auto& pair) { return pair.first == first; }),
            1);
  EXPECT_EQ(bridge().detail_section_open()[1], true);
  // A relayout keeps the user's choice; a new document forgets it.
  bridge().detail_width_changed(300);
  EXPECT_EQ(bridge().detail_section_open()[1], true);
  pelmo_testing::LogCapture log;
  // A toggle can name a section the document doesn't have. It is logged and ignored.
  bridge().details_toggled(99);
  EXPECT_TRUE(log.contains(body::kBodyTarget, "no longer has: 99"));

  // NaN lays out at width 1: every word on a line of its own.
  const double wide = bridge().detail_body_height();
  bridge().detail_width_changed(std::nan(""));
  EXPECT_GT(bridge().detail_body_height(), wide);
  // A width of 0 empties the area.
  overlay().description->width = 0;
  body::render_description(overlay());
  // The width was written straight into the state, past the bridge, so the render call above is
  // what applies it.
  EXPECT_EQ(bridge().detail_body_rows().rowCount(), 0);
  EXPECT_EQ(bridge().detail_body_height(), 0);
}

TEST_F(ContentDetails, NestedSectionsGetHeadsOfTheirOwn) {
  body::set_document(
      overlay(),
      "Intro\n\n<details><summary>Outer</summary>\n\nBefore\n\n"
      "<details><summary>Inner</summary>\n\nHidden\n\n</details>\n\nAfter\n\n</details>\n\n"
      "Outro",
      false);
  // The width report is what draws the document here, as set_document was not followed by
  // show_document.
  bridge().detail_width_changed(500);
  auto& state = *overlay().description;
  const auto& model = bridge().detail_body_rows();
  // These rules hold for any mix of open and closed sections: rows follow each other without gap
  // or overlap, a section's body is never taller than its row, and the rows add up to the reported
  // height.
  const auto check_rows = [&] {
    double total = 0;
    for (const auto& line : model.rows()) {
      EXPECT_GE(line.height, 0);
      EXPECT_GE(line.details_body_height, 0);
      EXPECT_LE(line.details_body_height, line.height);
      EXPECT_DOUBLE_EQ(line.top, total);
      total += line.height;
    }
    EXPECT_DOUBLE_EQ(total, bridge().detail_body_height());
  };
  // Lists the section index of each row, with -1 for rows without a head, so the whole row
  // structure can be compared at once.
  const auto heads = [&] {
    std::vector<int> out;
    for (const auto& line : model.rows()) out.push_back(line.details);
    return out;
  };

  // Closed outer: one row holds it all, the inner head with it.
  EXPECT_EQ(heads(), (std::vector<int>{-1, 0, -1}));
  check_rows();

  // Open outer: the inner head is a row of its own, closed, between the
  // outer's own content before and after it.
  bridge().details_toggled(0);
  // The toggle has already laid the document out again, so nothing is left pending.
  EXPECT_FALSE(state.dirty);
  // The rows are now the intro, the outer section up to the inner one, the inner section, the text
  // "After" and the outro. "After" belongs to the outer section but has no head, so its index is
  // -1.
  ASSERT_EQ(heads(), (std::vector<int>{-1, 0, 1, -1, -1}));
  EXPECT_EQ(bridge().detail_section_open(), (QVariantList{false, true, false, false, false}));
  check_rows();
  // A copy, not a reference, so the row stays readable whatever the model does next.
  const auto inner = model.rows()[2];
  EXPECT_DOUBLE_EQ(inner.head_y, inner.top);
  EXPECT_GT(inner.head_x, model.rows()[1].head_x);
  // A closed section still carries its body's height and items, as the text "Inner Hidden" below
  // shows, so opening it needs no new rows.
  EXPECT_GT(inner.details_body_height, 0);
  const auto texts = [](const ui::widgets::MarkdownLine& line) {
    QStringList out;
    for (const auto& item : line.items) {
      if (item.kind == "text") out << item.text;
    }
    return out.join(' ');
  };
  EXPECT_EQ(texts(model.rows()[1]), "Outer Before");
  EXPECT_EQ(texts(inner), "Inner Hidden");
  EXPECT_EQ(texts(model.rows()[3]), "After");

  // The inner one toggles in place; the rows stay.
  QSignalSpy reset(&bridge().detail_body_rows(), &QAbstractItemModel::modelReset);
  bridge().details_toggled(1);
  // The list goes by row, so the inner section, whose index is 1, is found at position 2.
  EXPECT_EQ(bridge().detail_section_open()[2], true);
  EXPECT_EQ(reset.count(), 0);
  EXPECT_EQ(model.rowCount(), 5);

  // Closing the outer one folds the inner head back in; reopened, the inner
  // keeps its state, and so does a relayout.
  bridge().details_toggled(0);
  EXPECT_EQ(heads(), (std::vector<int>{-1, 0, -1}));
  check_rows();
  bridge().details_toggled(0);
  bridge().detail_width_changed(320);
  EXPECT_EQ(heads(), (std::vector<int>{-1, 0, 1, -1, -1}));
  // The inner section was opened before the outer one was closed. Its state is kept by section
  // index and not by row, so it survives the time when it had no row of its own.
  EXPECT_EQ(bridge().detail_section_open(), (QVariantList{false, true, true, false, false}));
  check_rows();
}

TEST(ChipLayout, FlowHeightsAndVersionPaging) {
  overlay::ContentOverlayState state;
  state.grid_width = 300;
  const std::vector<std::string> three = {"a", "b", "c"}, four = {"a", "b", "c", "d"};
  // Without measured widths the height of a single line is assumed.
  EXPECT_FLOAT_EQ(overlay::search::chip_flow_height(state, four), 20);  // nothing measured
  for (const auto& v : four) state.chip_widths[v] = 50;
  EXPECT_FLOAT_EQ(overlay::search::chip_flow_height(state, three), 20);
  // A line takes 20 and each further one 26 more, so two lines are 46 and three are 72. Four chips
  // of 50 add up to just 200 but wrap at a grid width of 300, so the chips don't get the full
  // width.
  EXPECT_FLOAT_EQ(overlay::search::chip_flow_height(state, four), 46);
  state.grid_width = 110;
  EXPECT_FLOAT_EQ(overlay::search::chip_flow_height(state, three), 72);

  // Thirteen versions, from "1.30" down to "1.18", fill two pages of six and leave one for a
  // third. The last one, at position 12, is therefore on page 12 / 6 = 2, counted from 0. A
  // selected version that isn't in the list gives page 0.
  for (int i = 0; i < 13; ++i) state.available_versions.push_back("1." + std::to_string(30 - i));
  EXPECT_EQ(overlay::search::version_page_count(state), 3u);
  state.selected_versions = {state.available_versions[13 - 1]};
  EXPECT_EQ(overlay::search::page_of_selected_version(state), 2u);
  state.selected_versions = {"0.0"};
  EXPECT_EQ(overlay::search::page_of_selected_version(state), 0u);
  state.version_page = 1;
  const float widths[] = {40, 42, 44, 46, 48, 50};
  for (int i = 0; i < 6; ++i) {
    // The first flag tells that the strip's offset has moved, the second that the heights have to
    // be worked out again.
    const auto [stale, heights] =
        overlay::search::note_chip_width(state, state.available_versions[i], widths[i]);
    EXPECT_TRUE(stale);
    EXPECT_TRUE(heights);
  }
  // The second page starts after the six chips of the first: their widths add up to 270, and six
  // gaps of 6 bring that to 306.
  EXPECT_FLOAT_EQ(overlay::search::version_offset(state), 306);
  // An unchanged report changes nothing; one past the next page moves no offset.
  EXPECT_EQ(overlay::search::note_chip_width(state, state.available_versions[0], 40),
            std::make_pair(false, false));
  EXPECT_FALSE(overlay::search::note_chip_width(state, state.available_versions[12], 40).first);
}

TEST_F(ContentDetails, VersionStripButtonsClamp) {
  // The local variable has the name of the fixture's method, so this-> is needed; without it the
  // name would refer to the variable being declared.
  auto& state = this->state();
  auto& search = ContentSearchBridge::get();
  for (int i = 0; i < 13; ++i) state.available_versions.push_back("1." + std::to_string(i));
  search.next_page();
  search.next_page();
  search.next_page();
  // Of three steps forward from page 0 two move and the third is stopped at the last page. Going
  // back, two of four steps move and the others stay at 0.
  EXPECT_EQ(search.page(), 2);
  EXPECT_EQ(search.page_count(), 3);
  for (int i = 0; i < 4; ++i) search.previous_page();
  EXPECT_EQ(search.page(), 0);
  state.available_versions.clear();
  // With no versions there is no last page to clamp to, so the page must stay at 0 and not wrap
  // below it.
  search.next_page();
  EXPECT_EQ(search.page(), 0);
  EXPECT_EQ(search.page_count(), 0);
  state.available_versions = {"1.1"};
  // This call reports the measured width of a version's chip. It is stored twice, under the
  // version's text and at its position in the list.
  search.list_scrolled(QStringLiteral("1.1"), 33.0);
  EXPECT_FLOAT_EQ(state.chip_widths["1.1"], 33);
  EXPECT_FLOAT_EQ(state.version_chip_widths[0], 33);
}

TEST_F(ContentDetails, TranslationsOnlyForChineseAndOnlyNewIds) {
  // Collects what was sent, so the test can check both how many requests were made and which ids
  // they held.
  std::vector<std::string> bodies;
  platforms_.mirror.handle(
      "POST", "/translate/modrinth", [&](const pelmo_testing::RecordedRequest& r) {
        bodies.push_back(r.body);
        json reply = json::array();
        const json sent = json::parse(r.body);
        for (const auto& id : sent["project_ids"]) {
          reply.push_back({{"project_id", id}, {"translated", "译 " + id.get<std::string>()}});
        }
        return pelmo_testing::Response{200, reply.dump(), "application/json"};
      });
  // The fixture's own language is not Chinese, so nothing may be sent. The wait below gives a
  // wrong request time to arrive.
  overlay::search::request_translations(overlay(), overlay::kModrinth, {"a", "b", "c"});
  QTest::qWait(200);
  EXPECT_TRUE(bodies.empty());

  overlay().services.language = [] { return std::string("zh_tw"); };
  // The id "a" now has a stored translation and must not be asked for again.
  state().translations[overlay::search::translation_key(overlay::kModrinth, "a")] = "old";
  // Marks "d" as the project shown, which is why its translation, and not those of "b" and "c",
  // ends up in the summary.
  bridge().set_detail_project_id(QStringLiteral("d"));
  overlay::search::request_translations(overlay(), overlay::kModrinth,
                                        {"a", "b", "", "c", "b", "d"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().detail_summary() == "译 d"; }, kWait));
  ASSERT_EQ(bodies.size(), 1u);
  // From the six ids, "a" is dropped as known, the empty one as unusable and the second "b" as a
  // repeat. The others go out in one request, in the order given.
  EXPECT_EQ(json::parse(bodies[0]), json({{"project_ids", {"b", "c", "d"}}}));

  // CurseForge asks with the numeric ids only, even when none is left.
  platforms_.mirror.serve_json("/translate/curseforge",
                               json::array({{{"modid", 7}, {"translated", "七"}}}));
  // "x" is not a number and is left out, but the request is still sent, with an empty list. The
  // answer is stored by the ids it contains, so 7 is kept although it was not asked for.
  overlay::search::request_translations(overlay(), overlay::kCurseForge, {"x"});
  ASSERT_TRUE(QTest::qWaitFor([&] { return platforms_.mirror.count("/translate/curseforge") == 1; },
                              kWait));
  EXPECT_EQ(json::parse(platforms_.mirror.requests().back().body),
            json({{"modids", json::array()}}));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return state().translations.contains("curseforge:7"); }, kWait));
}
