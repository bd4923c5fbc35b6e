// The content details panel offscreen, driven by the real controller and the
// fake platforms: which actions show, what clicks raise, the card's geometry,
// and screenshots of its states in Latte and Mocha.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <QBuffer>
#include <QTest>

#include <filesystem>

#include "content_details_fixture.hpp"
#include "testing/fake_platforms.hpp"
#include "testing/fixtures.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/body.hpp"
#include "ui/overlays/content/controller.hpp"
#include "ui/overlays/content/detail.hpp"
#include "ui/overlays/content/state.hpp"
#include "ui/services/app_config/language.hpp"
#include "ui/text/catalogue.hpp"
#include "widget_gallery.hpp"

namespace {

namespace fs = std::filesystem;
namespace overlay = ui::overlays::content;
namespace detail = ui::overlays::content::detail;
using json = nlohmann::json;
using ui::globals::ContentOverlayBridge;
using widget_gallery::Page;

// A picture that fades from left to right, so a stretched or cropped one can be told apart in a
// screenshot. The last column stops just short of the end colour: at width 64 its share is 63/64.
std::string png(int width, int height, QColor from, QColor to) {
  QImage image(width, height, QImage::Format_ARGB32);
  for (int x = 0; x < width; ++x) {
    // The cast makes this a real division; with two ints each column would get 0 and the picture
    // would be one flat colour.
    const double t = double(x) / width;
    const QColor c = QColor::fromRgbF(from.redF() * (1 - t) + to.redF() * t,
                                      from.greenF() * (1 - t) + to.greenF() * t,
                                      from.blueF() * (1 - t) + to.blueF() * t);
    for (int y = 0; y < height; ++y) image.setPixelColor(x, y, c);
  }
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes.toStdString();
}

// Holds one web link and one file link for the link test, and a folded section for the test of the
// card's height.
const char* kDescription =
    "## Features\n\nRenders **faster** with fewer draw calls. See the "
    "[wiki](https://example.org/wiki) or [this](file:///etc/passwd).\n\n"
    "- Chunk rendering\n- Smooth lighting\n\n"
    "<details><summary>Compatibility</summary>\n\nWorks with most mods.\n\n</details>\n\n"
    "```\n./gradlew build\n```\n";

class DetailsPanel : public DetailsFixture {
 protected:
  // Opens a Modrinth project through the controller and waits for it and its check.
  void open(const std::string& id, json project, bool gallery = false) {
    // The pictures are served before the project that names them, since opening the project may
    // ask for them at once.
    platforms_.mirror.serve("/img/icon.png", png(64, 64, QColor("#89b4fa"), QColor("#cba6f7")),
                            "image/png");
    // The project came by value, so the added addresses do not reach the caller's copy.
    project["icon_url"] = platforms_.mirror.url("/img/icon.png");
    if (gallery) {
      json pictures = json::array();
      // Wide, square and nearly square pictures, so the gallery has to cope with differing shapes.
      const std::pair<int, int> sizes[] = {{320, 180}, {180, 180}, {400, 200}, {320, 240}};
      int n = 0;
      for (const auto& [w, h] : sizes) {
        const std::string path = "/img/g" + std::to_string(n++) + ".png";
        platforms_.mirror.serve(path, png(w, h, QColor("#a6e3a1"), QColor("#1e66f5")), "image/png");
        pictures.push_back({{"url", platforms_.mirror.url(path)}});
      }
      project["gallery"] = pictures;
    }
    platforms_.mirror.serve_json("/modrinth/v2/project/" + id, project);
    detail::open_project(overlay(), overlay::kModrinth, id);
    ASSERT_TRUE(loaded());
    // The check for an installed copy ends apart from the loading. The tests set its flags by hand
    // afterwards, and a late answer would overwrite them.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bridge().detail_checking(); }, kWait));
  }

  json sodium() {
    return {{"title", "Sodium"},
            {"description",
             "A modern rendering engine for Minecraft that greatly improves "
             "frame rates and reduces micro-stutter."},
            {"downloads", 52310448},
            {"followers", 19876},
            {"source_url", "https://github.com/CaffeineMC/sodium"},
            {"body", kDescription}};
  }

  // Takes the same state in both schemes and leaves the page in Mocha, so a test can go on or
  // shoot again from a known scheme.
  void shoot(Page& page, const char* name) {
    // Colours follow the scheme through short animations: let them end.
    page.set_palette("Mocha");
    QTest::qWait(300);
    page.settle();
    const QImage mocha = page.grab();
    page.set_palette("Latte");
    QTest::qWait(300);
    page.settle();
    const QImage latte = page.grab();
    page.set_palette("Mocha");
    EXPECT_TRUE(widget_gallery::save_pair(mocha, latte, name));
  }
};

// isVisible is also false when a parent is hidden, so this tells whether the item can be seen and
// not just its own setting. An item that does not exist counts as not shown.
bool shown(Page& page, const char* name) {
  QQuickItem* item = page.find(name);
  return item != nullptr && item->isVisible();
}

}  // namespace

TEST_F(DetailsPanel, ActionsFollowTheInstalledState) {
  open("sodium", sodium());
  Page page(QStringLiteral("DetailsPanelPage.qml"));
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  ASSERT_TRUE(page.show());
  auto& b = bridge();
  struct Case {
    bool tracks, checking, installed;
    bool busy_ring, remove, download;
  };
  // All eight combinations of the three flags. Without tracking, checking changes nothing:
  // download shows unless the project is installed, and remove never shows. With tracking, a
  // running check hides both buttons behind the ring, whatever the installed flag says; once it is
  // over, exactly one button shows.
  const Case cases[] = {
      {false, false, false, false, false, true}, {false, true, false, false, false, true},
      {false, false, true, false, false, false}, {false, true, true, false, false, false},
      {true, true, false, true, false, false},   {true, true, true, true, false, false},
      {true, false, true, false, true, false},   {true, false, false, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tracks << c.checking << c.installed);
    b.set_detail_is_mod(c.tracks);
    b.set_detail_checking(c.checking);
    b.set_detail_installed(c.installed);
    page.settle();
    EXPECT_EQ(shown(page, "downloadBusyIndicator"), c.busy_ring);
    EXPECT_EQ(shown(page, "removeButton"), c.remove);
    EXPECT_EQ(shown(page, "downloadButton"), c.download);
  }

  // Download once; a busy button is dimmed and inert, with progress once a total is known.
  b.set_detail_is_mod(true);
  b.set_detail_checking(false);
  b.set_detail_installed(false);
  int installs = 0;
  // This handler takes the place of a real install and sets the busy flag at once, as the second
  // click needs to find the button already busy.
  b.on_install_project([&] {
    ++installs;
    b.set_detail_busy(true);
  });
  page.settle();
  QQuickItem* download = page.find("downloadButton");
  ASSERT_NE(download, nullptr);
  // A point inside the button, given from its own top left corner and turned into scene
  // coordinates for the mouse.
  const QPointF centre = download->mapToScene({60, 18});
  QTest::mouseClick(&page.view(), Qt::LeftButton, {}, centre.toPoint());
  // The first click made the button busy, so this one must not be counted.
  QTest::mouseClick(&page.view(), Qt::LeftButton, {}, centre.toPoint());
  EXPECT_EQ(installs, 1);
  EXPECT_DOUBLE_EQ(download->opacity(), 0.6);
  EXPECT_FALSE(shown(page, "downloadProgress"));
  // Busy alone shows no progress, because without a total there is nothing to measure against.
  b.set_download_total(100);
  page.settle();
  EXPECT_TRUE(shown(page, "downloadProgress"));
  // Put back before the next clicks, so that the favourite and the source row are tried on an idle
  // panel.
  b.set_detail_busy(false);
  b.set_download_total(0);

  // The favourite raises its callback with the project id.
  QString favourite;
  b.on_toggle_favorite([&](const QString& id) { favourite = id; });
  QTest::mouseClick(&page.view(), Qt::LeftButton, {},
                    page.find("detailsFavourite")->mapToScene({18, 18}).toPoint());
  EXPECT_EQ(favourite, "sodium");
  // The source row opens its URL.
  QString opened;
  b.on_open_url([&](const QString& url) { opened = url; });
  QTest::mouseClick(&page.view(), Qt::LeftButton, {},
                    page.find("sourceLinkRow")->mapToScene({10, 10}).toPoint());
  EXPECT_EQ(opened, "https://github.com/CaffeineMC/sodium");
}

// A long title is one line as wide as the header's text column, cut off at
// its end, and the whole title shows in the tooltip while the pointer rests on it.
TEST_F(DetailsPanel, ALongTitleIsCutAtTheTextColumnAndWholeInItsTooltip) {
  auto project = sodium();
  const QString title = QStringLiteral(
      "Sodium Extra Plus: Rendering Options, Animations, Particles and Detail Tweaks");
  ASSERT_EQ(title.size(), 77);
  project["title"] = title.toStdString();
  open("long", project);
  Page page(QStringLiteral("DetailsPanelPage.qml"));
  ASSERT_TRUE(page.show());
  page.settle();
  QQuickItem* label = page.find("projectTitle");
  QQuickItem* column = page.find("detailsTextColumn");
  ASSERT_TRUE(label && column);
  // The label keeps the whole text and only its drawing is cut, which is why the tooltip can still
  // show all of it.
  EXPECT_EQ(label->property("text").toString(), title);
  EXPECT_TRUE(label->property("truncated").toBool());
  EXPECT_EQ(label->property("lineCount").toInt(), 1);
  EXPECT_DOUBLE_EQ(label->width(), column->width());
  // Measured in the panel's coordinates: the title must end by 850 - 24 = 826, inside the right
  // margin.
  const QRectF shown = label->mapRectToItem(page.find("panel"), QRectF(0, 0, label->width(), 1));
  EXPECT_LE(shown.right(), 850 - 24);
  // The drawn text has to fit as well; an item can be narrow enough while its text runs past it.
  EXPECT_LE(label->property("contentWidth").toDouble(), label->width());
  QTest::mouseMove(&page.view(),
                   label->mapToScene(QPointF(label->width() / 2, label->height() / 2)).toPoint());
  auto& anchor = ui::globals::PopupAnchor::get();
  // The tooltip's text and hover state live in a shared object, and both are awaited, since
  // hovering need not take effect at once.
  EXPECT_TRUE(QTest::qWaitFor([&] { return anchor.hovered() && anchor.text() == title; }, 5000));
  // The pointer goes to the window's corner, away from the title, which must end the hover.
  QTest::mouseMove(&page.view(), QPoint(5, 5));
  EXPECT_TRUE(QTest::qWaitFor([&] { return !anchor.hovered(); }, 5000));
}

TEST_F(DetailsPanel, PlainTextsGeometryAndWidthReports) {
  int reports = 0;
  double last = 0;
  // Set before the page is made, or its first width report would be missed. It also passes the
  // width on to the body, so the text is laid out for the width the card really has.
  bridge().on_detail_width_changed([&](double w) {
    ++reports;
    last = w;
    overlay::body::on_width_changed(overlay(), w);
  });
  auto project = sodium();
  project["title"] = "<b>x</b>";
  open("plain", project);
  Page page(QStringLiteral("DetailsPanelPage.qml"));
  ASSERT_TRUE(page.show());
  page.settle();
  auto* title = page.find("projectTitle");
  ASSERT_NE(title, nullptr);
  // Markup in a title from a platform is shown letter by letter and not rendered.
  EXPECT_EQ(title->property("text").toString(), "<b>x</b>");
  EXPECT_EQ(title->property("textFormat").toInt(), Qt::PlainText);
  // One report for the whole first layout, with no passing widths on the way: 850 - 48 - 32 = 770.
  EXPECT_EQ(reports, 1);
  EXPECT_DOUBLE_EQ(last, 850 - 48 - 32);
  auto* card = page.find("detailsBody");
  auto* markdown = page.find("detailsMarkdown");
  ASSERT_NE(card, nullptr);
  // The card is as tall as what the view shows (closed sections folded) plus 32.
  EXPECT_GT(markdown->property("content_height").toDouble(), 0);
  EXPECT_DOUBLE_EQ(card->height(), markdown->property("content_height").toDouble() + 32);
  page.root()->setWidth(700);
  page.find("panel")->setWidth(700);
  page.settle();
  // Two widths were set above, the root's and the panel's, yet only one more report may come, with
  // 700 - 48 - 32 = 620.
  EXPECT_EQ(reports, 2);
  EXPECT_DOUBLE_EQ(last, 700 - 48 - 32);
  EXPECT_DOUBLE_EQ(card->height(), markdown->property("content_height").toDouble() + 32);

  // A page scroll forgets the link under the pointer.
  bridge().set_detail_hovered_link(QStringLiteral("l0"));
  page.find("panel")->setProperty("scroll_offset", 10);
  // Read without settling first: the link has to be forgotten as soon as the scroll offset
  // changes.
  EXPECT_EQ(bridge().detail_hovered_link(), "");

  // A link that is not on the web is never passed on.
  int opened = 0;
  bridge().on_open_url([&](const QString&) { ++opened; });
  // Each link in the text is clicked in its middle, the web one and the file one, and only the web
  // one may reach the handler.
  for (auto* area : Page::find_all(page.root(), "markdownLinkArea")) {
    QTest::mouseClick(&page.view(), Qt::LeftButton, {},
                      area->mapToScene({area->width() / 2, area->height() / 2}).toPoint());
  }
  EXPECT_EQ(opened, 1);
}

TEST_F(DetailsPanel, AnEmptyGalleryTakesNoRoom) {
  open("gallery", sodium(), true);
  Page page(QStringLiteral("DetailsPanelPage.qml"));
  ASSERT_TRUE(page.show());
  page.settle();
  ASSERT_NE(page.find("detailsGallery"), nullptr);
  // Measured with the gallery in place, so the test can compare how much height goes with it.
  const double with = page.find("panel")->height();
  shoot(page, "details-gallery.png");
  bridge().detail_gallery().set_rows({});
  page.settle();
  // The panel shrinks by the gallery's full 268, so no gap is left where it stood.
  EXPECT_DOUBLE_EQ(with - page.find("panel")->height(), 268);
}

TEST_F(DetailsPanel, Screenshots) {
  open("sodium", sodium());
  Page page(QStringLiteral("DetailsPanelPage.qml"));
  ASSERT_TRUE(page.show());
  auto& b = bridge();
  // open() waits until the check is over, so the checking state has to be set again by hand for
  // its picture.
  b.set_detail_checking(true);
  shoot(page, "details-checking.png");

  ::content::ResolvedMod file;
  file.version = "1.2";
  // One file with a version is what gives the panel a version to show.
  detail::show_installed(overlay(), {"sodium", {file}, true});
  shoot(page, "details-installed.png");

  // An empty file list takes the installed version away again before the download is staged.
  detail::show_installed(overlay(), {"sodium", {}, false});
  b.set_detail_busy(true);
  // 3.2 of 8.0 million puts the bar at 40 percent. The text is a value of its own and is not
  // worked out from these numbers.
  b.set_download_done(3.2e6);
  b.set_download_total(8.0e6);
  b.set_download_text(QStringLiteral("3.2 MB / 8.0 MB"));
  shoot(page, "details-downloading.png");
  b.set_detail_busy(false);
  b.set_download_total(0);

  // What the last install left to say: the reason of a failure with a retry,
  // or where a modpack went with a way to see it.
  int reveals = 0;
  b.on_reveal_saved_pack([&] { ++reveals; });
  b.set_install_error(QStringLiteral(
      "Could not reach the server. (Connection failed: Could not resolve host: cdn.modrinth.com)"));
  b.set_install_failed(true);
  page.settle();
  ASSERT_TRUE(shown(page, "detailsInstallFailure"));
  EXPECT_TRUE(page.find("detailsInstallFailure")->property("visible").toBool());
  // The failure notice stands without the folder button, which shows only for a saved modpack.
  EXPECT_FALSE(shown(page, "openPackFolder"));
  shoot(page, "details-install-failed.png");
  // The failure is cleared before a path is set, so the two notices are not staged at the same
  // time.
  b.set_install_failed(false);
  b.set_install_error(QString());
  b.set_saved_pack_path(
      QStringLiteral("/home/player/.local/share/pelmo/modpacks/"
                     "Fabulously.Optimized-5.12.mrpack"));
  page.settle();
  ASSERT_TRUE(shown(page, "openPackFolder"));
  auto* notice = page.find("installNoticeText");
  // The whole path shows, wrapped inside the panel beside the button.
  EXPECT_FALSE(notice->property("truncated").toBool());
  // Both edges are taken in scene coordinates: the text's right edge may touch the button's left
  // edge but not pass it.
  EXPECT_LE(notice->mapToScene({notice->width(), 0}).x(),
            page.find("openPackFolder")->mapToScene({0, 0}).x());
  shoot(page, "details-modpack-saved.png");
  QTest::mouseClick(&page.view(), Qt::LeftButton, {},
                    page.find("openPackFolder")->mapToScene({10, 10}).toPoint());
  EXPECT_EQ(reveals, 1);
  b.set_saved_pack_path(QString());
  // Drops the handler, which refers to a local counter of this test, from the shared bridge.
  b.on_reveal_saved_pack({});

  // The kind is changed before open(), so the project is loaded and checked as a resource pack.
  state().content_kind = overlay::kKindResourcePacks;
  open("pack", {{"title", "Faithful 32x"},
                {"description", "The classic look at twice the resolution."},
                {"downloads", 4201},
                {"body", "Made *with care*."}});
  EXPECT_FALSE(b.detail_checking());
  shoot(page, "details-pack.png");
}

TEST_F(DetailsPanel, InstalledVersionInFrench) {
  open("sodium", sodium());
  ::content::ResolvedMod file;
  file.version = "1.2";
  detail::show_installed(overlay(), {"sodium", {file}, true});
  Page page(QStringLiteral("DetailsPanelPage.qml"));
  ASSERT_TRUE(page.show());
  ui::services::app_config::install_locale_table(*page.engine());
  ui::services::app_config::apply_language("fr_FR");
  // The page is already built, so its texts must be evaluated again after the language changes;
  // otherwise they could stay in the earlier one.
  page.engine()->retranslate();
  page.settle();
  auto* label = page.find("installedVersionLabel");
  ASSERT_NE(label, nullptr);
  QString text;
  // The label draws its text in a child item. The loop keeps the last child's text, and a child
  // without that property gives an empty string.
  for (auto* child : label->childItems()) text = child->property("text").toString();
  // The accent takes more than one byte in the source, so the bytes are read as UTF-8.
  EXPECT_EQ(text, QString::fromUtf8("Installé : 1.2"));
  shoot(page, "details-installed-fr.png");
  // The chosen language would otherwise carry over into tests that run later in the same process.
  ui::services::app_config::reset_language_for_tests();
}

// A longer translation ("Herunterladen") widens its action: label and icon
// lie inside the button's frame in every language.
TEST_F(DetailsPanel, ActionButtonsHoldTheirLabelsInEveryLanguage) {
  open("sodium", sodium());
  Page page(QStringLiteral("DetailsPanelPage.qml"));
  ASSERT_TRUE(page.show());
  auto& b = bridge();
  // The frame and the parts inside it have different parents, so their rectangles can be compared
  // only in shared scene coordinates.
  const auto scene = [](QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
  };
  for (const QString& language : ui::text::catalogue_names()) {
    SCOPED_TRACE(language.toStdString());
    ASSERT_TRUE(ui::text::install_catalogue(page.engine(), language));
    for (const bool installed : {false, true}) {
      // Tracking must be on, because without it an installed project shows no remove button and
      // there would be nothing to measure.
      b.set_detail_is_mod(true);
      b.set_detail_installed(installed);
      // The new text changes the button's width, so the layout has to finish before it is
      // measured.
      page.settle();
      QQuickItem* button = page.find(installed ? "removeButton" : "downloadButton");
      ASSERT_NE(button, nullptr);
      const QRectF frame = scene(Page::find_in(button, QStringLiteral("actionFrame")));
      for (const char* part : {"actionLabel", "actionIcon"}) {
        // A part that just touches the frame's edge still counts as inside.
        EXPECT_TRUE(frame.contains(scene(Page::find_in(button, QString::fromLatin1(part)))))
            << part << " of " << button->objectName().toStdString() << " sticks out";
      }
      // One picture is enough: the German download button, the long label this test is about.
      if (language == QLatin1String("de_DE") && !installed) shoot(page, "details-actions-de.png");
    }
  }
  // An empty name ends the run through the languages, so the last one in the list does not stay in
  // place.
  ASSERT_TRUE(ui::text::install_catalogue(page.engine(), QString()));
  b.set_detail_installed(false);
}
