// Files of an instance's content folders that cannot be read, through the
// content overlay's real controller: every page lists them with their reason
// and a trash, and the numbers the game view shows equal what the pages list.

#include <map>
#include <string>

#include "content_fixture.hpp"
#include "content_pages_fixture.hpp"
#include "usecases/game/instance_summary.hpp"

namespace {

using namespace content_fixture;
// The overlay's namespace, not the content library's.
namespace content = ui::overlays::content;
namespace fs = std::filesystem;
using ui::models::ContentTileRow;

// Writes good and damaged files into an instance folder, opens the matching page through the
// controller and waits until it has loaded. The rows the bridge then holds are compared with the
// numbers that count_content finds in the same folder. Files are trashed through the confirmation
// question, after which the tests check the disk and wait for the list to shrink. The last test
// opens the real pages over the same bridge and looks at what they draw.
class UnreadableContent : public ContentOverlayFixture {
 protected:
  fs::path dir() const { return root_ / "inst"; }
  // Reads the folder anew on each call, so it follows a deletion at once, while the page's rows
  // may need a wait.
  usecases::game::ContentCounts counts() const { return usecases::game::count_content(dir()); }

  // The page's rows by title, each with its reason ("" for a readable one).
  static std::map<std::string, std::string> shown(
      const ui::models::RowModel<ContentTileRow>& model) {
    // Rows with the same title would fold into one entry. Comparing the map's size with the count
    // therefore also fails on duplicates.
    std::map<std::string, std::string> out;
    for (const auto& row : model.rows()) {
      // The flag must agree with what the player sees: a reason as description and the marker as
      // the only chip. A mismatch is reported with the title, and the remaining rows are still
      // checked.
      EXPECT_EQ(row.unreadable, !row.description.isEmpty() && row.chips.size() == 1 &&
                                    row.chips[0].value<ui::models::ChipRow>().kind == "unreadable")
          << row.title.toStdString();
      out[row.title.toStdString()] = row.unreadable ? row.description.toStdString() : "";
    }
    return out;
  }

  // Trashes a listed file through the question, as its tile's trash does.
  void trash(const QString& name, const QString& key) {
    auto& confirm = ui::globals::DeleteContentConfirmBridge::get();
    // The request only opens the question; the file stays until confirm() is called.
    bridge().delete_requested(name, key);
    // A failed ASSERT leaves this helper but not the test that called it, which then goes on with
    // its own checks.
    ASSERT_TRUE(ui::globals::DialogFlags::get().delete_content_open());
    confirm.confirm();
    // The deletion may still be running when confirm() returns, so the error and the closed dialog
    // are looked at only once it is no longer busy.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !confirm.busy(); }, kWait));
    EXPECT_EQ(confirm.error(), QString());
    EXPECT_FALSE(ui::globals::DialogFlags::get().delete_content_open());
  }
};

// The id also serves as the name, and the name becomes the row's title, so a test can look a mod
// up by the id it passed.
std::string fabric_mod(const std::string& id) {
  return json{{"schemaVersion", 1}, {"id", id}, {"version", "1.0"}, {"name", id}}.dump();
}

// Ends with the open bracket, so each test adds its own reason and the closing one.
const std::string kUnread = "This file could not be read. (";

TEST_F(UnreadableContent, ModsThatDoNotReadAreListedWithTheirReasonAndTrashed) {
  const auto mods = dir() / "mods";
  pelmo_testing::JarWriter().add("fabric.mod.json", fabric_mod("good")).write(mods / "good.jar");
  // A disabled mod keeps its place in the list and in the count.
  pelmo_testing::JarWriter()
      .add("fabric.mod.json", fabric_mod("off"))
      .write(mods / "off.jar.disabled");
  pelmo_testing::write_file(mods / "text.jar", "not a zip");                     // not an archive
  pelmo_testing::JarWriter().add("a/B.class", "x").write(mods / "library.jar");  // no metadata
  pelmo_testing::JarWriter()
      .add("fabric.mod.json", "{\"schemaVersion\":1")
      .write(mods / "broken.jar");  // metadata that does not parse
  // Neither counted nor listed: no jar, a download still being written, a folder.
  pelmo_testing::write_file(mods / "readme.txt", "x");
  pelmo_testing::write_file(mods / ".good.jar.1a2b.part", "PK");
  fs::create_directories(mods / "folder.jar");

  // Twice: the second listing serves the broken jar from the cache, its reason all the same.
  for (int round = 0; round < 2; ++round) {
    game().open_content(QStringLiteral("mods"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().mods_loading(); }, kWait));
    const auto rows = shown(bridge().mods_rows());
    // The page and the game view's count are worked out separately and have to agree: two readable
    // mods and three unreadable ones make 5.
    EXPECT_EQ(rows.size(), counts().mods);
    EXPECT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows.at("good"), "");
    EXPECT_EQ(rows.at("off"), "");
    // Without metadata there is no name to show, so the file name serves as title. A file that is
    // no archive and an archive without mod metadata give the same reason.
    EXPECT_EQ(rows.at("text.jar"), kUnread + "Not a mod file)");
    EXPECT_EQ(rows.at("library.jar"), kUnread + "Not a mod file)");
    // Only the start is fixed, because the rest is the JSON parser's own message.
    EXPECT_TRUE(rows.at("broken.jar").starts_with(kUnread + "Failed to parse mod metadata: "))
        << rows.at("broken.jar");
  }

  // Its trash asks first and removes only that file; the count follows.
  trash(QStringLiteral("text.jar"), QString::fromStdString((mods / "text.jar").string()));
  EXPECT_FALSE(fs::exists(mods / "text.jar"));
  // The deletion is followed by a new listing, so the row count is waited for: 5 - 1 = 4.
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().mods_rows().rowCount() == 4; }, kWait));
  EXPECT_EQ(counts().mods, 4u);
  EXPECT_TRUE(fs::exists(mods / "readme.txt"));
}

TEST_F(UnreadableContent, PacksAndWorldsThatDoNotReadAreListedAndCounted) {
  const auto packs = dir() / "resourcepacks";
  pelmo_testing::write_file(packs / "Good" / "pack.mcmeta", R"({"pack":{"description":"ok"}})");
  pelmo_testing::write_file(packs / "NoMeta" / "readme.txt", "x");
  pelmo_testing::write_file(packs / "Bad" / "pack.mcmeta", "{\"pack\":");
  // Unlike a stray text file among the mods, this one is listed and counted as an unreadable pack.
  pelmo_testing::write_file(packs / "notes.txt", "x");
  game().open_content(QStringLiteral("resourcepacks"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().packs_loading(); }, kWait));
  const auto pack_rows = shown(bridge().packs_rows());
  EXPECT_EQ(pack_rows.size(), counts().resourcepacks);
  // The entry for "Bad" is compared with itself, so this comparison fixes only its presence. Its
  // text, which ends in the parser's wording, is checked by its beginning further down.
  EXPECT_EQ(pack_rows, (std::map<std::string, std::string>{
                           {"Good", ""},
                           {"NoMeta", kUnread + "pack.mcmeta: No such file or directory)"},
                           {"Bad", pack_rows.at("Bad")},
                           {"notes.txt", kUnread + "not a folder or a ZIP archive)"}}));
  EXPECT_TRUE(pack_rows.at("Bad").starts_with(kUnread + "pack.mcmeta: parse error at line 1"));
  trash(QStringLiteral("NoMeta"), QString::fromStdString((packs / "NoMeta").string()));
  EXPECT_FALSE(fs::exists(packs / "NoMeta"));

  const auto saves = dir() / "saves";
  pelmo_testing::write_file(saves / "Alpha" / "level.dat", world_level("Alpha", 0, 0, {0, 64, 0}));
  // This folder has a level.dat and so counts as a world, although the file cannot be unpacked.
  // The folder without one is neither listed nor counted, which leaves two.
  pelmo_testing::write_file(saves / "Scrambled" / "level.dat", "not gzip");
  fs::create_directories(saves / "NoLevel");  // no world at all
  game().open_content(QStringLiteral("saves"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().saves_loading(); }, kWait));
  const auto world_rows = shown(bridge().saves_rows());
  EXPECT_EQ(world_rows.size(), counts().saves);
  EXPECT_EQ(world_rows,
            (std::map<std::string, std::string>{
                {"Alpha", ""}, {"Scrambled", kUnread + "level.dat: invalid gzip data)"}}));
  // A world that does not read opens no map; its trash deletes it by its folder.
  content::wiring::set_active_save(QStringLiteral("Scrambled"), 1000);
  // The request to open the world was ignored: no row is expanded, the readable world's included.
  for (const auto& row : bridge().saves_rows().rows()) EXPECT_FALSE(row.expanded);
  // Worlds are named to the trash by their folder name, where mods and packs use the full path.
  trash(QStringLiteral("Scrambled"), QStringLiteral("Scrambled"));
  EXPECT_FALSE(fs::exists(saves / "Scrambled"));
  EXPECT_TRUE(fs::exists(saves / "Alpha" / "level.dat"));
  // The list catches up after the folder is gone, so its last row count is waited for.
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().saves_rows().rowCount() == 1; }, kWait));
}

TEST_F(UnreadableContent, AScreenshotThatDoesNotDecodeIsShownWithItsReasonAndTrashed) {
  const auto shots = dir() / "screenshots";
  fs::create_directories(shots);
  QImage image(8, 4, QImage::Format_RGBA8888);
  image.fill(Qt::green);
  ASSERT_TRUE(image.save(QString::fromStdString((shots / "a.png").string())));
  pelmo_testing::write_file(shots / "b.png", "not a picture");
  game().open_content(QStringLiteral("screenshots"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().screenshots_loading(); }, kWait));
  // The damaged file takes a place among the entries like any other; here a.png comes first and
  // b.png second.
  ASSERT_EQ(bridge().entries().rowCount(), 2);
  // rowCount() is signed and the count is not, hence the cast before they are compared.
  EXPECT_EQ(static_cast<std::uint32_t>(bridge().entries().rowCount()), counts().screenshots);
  EXPECT_FALSE(bridge().entries().row(0)->unreadable);
  EXPECT_TRUE(bridge().entries().row(1)->unreadable);
  EXPECT_EQ(bridge().selected_problem(), QString());

  // Moves from a.png to b.png. The checks below then read the selection of a file that has a name
  // and a problem but no entry to draw.
  bridge().select_next();
  EXPECT_TRUE(bridge().selected_problem().startsWith(QString::fromStdString(kUnread)))
      << bridge().selected_problem().toStdString();
  EXPECT_TRUE(bridge().selected_entry().isNull());
  EXPECT_EQ(bridge().selected_name(), QStringLiteral("b.png"));
  // A readable screenshot cannot be trashed from the viewer; the unreadable one can.
  auto& confirm = ui::globals::DeleteContentConfirmBridge::get();
  bridge().delete_requested(QStringLiteral("a.png"),
                            QString::fromStdString((shots / "a.png").string()));
  confirm.confirm();
  // The request for a readable file was turned down, so confirm() had nothing to start: it is not
  // busy and the file is still there.
  EXPECT_FALSE(confirm.busy());
  EXPECT_TRUE(fs::exists(shots / "a.png"));
  trash(bridge().selected_name(), bridge().selected_path());
  EXPECT_FALSE(fs::exists(shots / "b.png"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return bridge().entries().rowCount() == 1; }, kWait));
  // The reason goes away together with the file it belonged to.
  EXPECT_EQ(bridge().selected_problem(), QString());
  EXPECT_EQ(counts().screenshots, 1u);
}

// The pages as the player sees them, over the same controller: the marker and
// the reason fit on the tile, and the viewer shows why instead of a picture.
TEST_F(UnreadableContent, TheTileAndTheViewerShowTheReason) {
  using widget_gallery::Page;
  const auto mods = dir() / "mods";
  pelmo_testing::JarWriter().add("fabric.mod.json", fabric_mod("good")).write(mods / "good.jar");
  pelmo_testing::write_file(mods / "text.jar", "not a zip");
  game().open_content(QStringLiteral("mods"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().mods_loading(); }, kWait));
  {
    // Lives in its own block, so this page is gone before the second one is opened.
    auto page = content_pages::open_page("mods");
    QQuickItem* title = nullptr;
    // The tiles share one object name, so the right one is picked by its text.
    for (QQuickItem* item : Page::find_all(page->root(), QStringLiteral("tileTitle")))
      if (item->property("text").toString() == QLatin1String("text.jar")) title = item;
    ASSERT_NE(title, nullptr);
    QQuickItem* card = title->parentItem();  // the tile's text column
    QQuickItem* reason = Page::find_in(card, QStringLiteral("tileDescription"));
    ASSERT_NE(reason, nullptr);
    EXPECT_TRUE(reason->isVisible());
    EXPECT_EQ(reason->property("text").toString(),
              QString::fromStdString(kUnread + "Not a mod file)"));
    // A reason wider than its column would run out of the tile.
    EXPECT_LE(reason->width(), card->width());
    QQuickItem* chip = Page::find_in(card, QStringLiteral("chipLabel"));
    ASSERT_NE(chip, nullptr);
    // The row's marker has no text of its own; this word is supplied by the page.
    EXPECT_EQ(chip->property("text").toString(), QStringLiteral("Unreadable"));
    // The picture is taken only after the page has stopped changing, so that it does not catch a
    // half-finished state.
    ASSERT_TRUE(widget_gallery::picture_at_rest(page->view()));
    page->grab().save(content_pages::screenshot_path("mods-unreadable.png"));
  }

  const auto shots = dir() / "screenshots";
  fs::create_directories(shots);
  QImage image(320, 180, QImage::Format_RGB32);
  image.fill(QColor(0xa6, 0xe3, 0xa1));
  ASSERT_TRUE(image.save(QString::fromStdString((shots / "a.png").string())));
  pelmo_testing::write_file(shots / "b.png", "not a picture");
  game().open_content(QStringLiteral("screenshots"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !bridge().screenshots_loading(); }, kWait));
  // The unreadable file is selected before the page exists, so the page has to pick up the current
  // selection when it opens, not just later changes.
  bridge().select_next();
  auto page = content_pages::open_page("screenshots", 1280, 720);
  QQuickItem* shown = page->find("unreadableScreenshot");
  ASSERT_NE(shown, nullptr);
  EXPECT_TRUE(shown->isVisible());
  EXPECT_EQ(page->find("unreadableName")->property("text").toString(), QStringLiteral("b.png"));
  EXPECT_EQ(page->find("unreadableReason")->property("text").toString(),
            bridge().selected_problem());
  // The picture item is absent here, not merely hidden.
  EXPECT_EQ(page->find("viewerImage"), nullptr);
  // Both thumbnails contain the mark and differ only in whether it is visible, so visibility is
  // checked and not just presence.
  const auto marks = Page::find_all(page->root(), QStringLiteral("unreadableThumbnail"));
  ASSERT_EQ(marks.size(), 2);
  EXPECT_FALSE(marks[0]->isVisible());
  EXPECT_TRUE(marks[1]->isVisible());
  ASSERT_TRUE(widget_gallery::picture_at_rest(page->view()));
  page->grab().save(content_pages::screenshot_path("screenshots-unreadable.png"));
  // Its trash asks first, naming the file.
  QQuickItem* trash = page->find("trashScreenshot");
  ASSERT_NE(trash, nullptr);
  // The click goes to a point inside the button, 18 to the right and 18 below the position the
  // page reports for it.
  QTest::mouseClick(&page->view(), Qt::LeftButton, {},
                    (page->pos(trash) + QPointF(18, 18)).toPoint());
  EXPECT_TRUE(ui::globals::DialogFlags::get().delete_content_open());
  EXPECT_EQ(ui::globals::DeleteContentConfirmBridge::get().file_name(), QStringLiteral("b.png"));
  // Cancelling leaves the file on disk, which shows that the click alone deleted nothing.
  ui::globals::DeleteContentConfirmBridge::get().cancel();
  EXPECT_TRUE(fs::exists(shots / "b.png"));
}

}  // namespace
