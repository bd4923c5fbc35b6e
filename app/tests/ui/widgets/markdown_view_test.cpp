// MarkdownView drawing real layout output: rows, details heads, hover
// underlines, culling, link reports; and its rules as plain functions.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLinearGradient>
#include <QPainter>
#include <QSignalSpy>

#include <map>

#include "testing/fake_service.hpp"
#include "testing/fixtures.hpp"
#include "ui/components/markdown/layout/blocks.hpp"
#include "ui/components/markdown/parse/parse.hpp"
#include "ui/widgets/markdown_view.hpp"
#include "widget_gallery.hpp"

using widget_gallery::ManualClock;
using widget_gallery::Page;
using widget_gallery::screenshot_path;

namespace {

namespace md = ui::components::markdown;
using ui::widgets::MarkdownImage;
using ui::widgets::MarkdownItem;
using ui::widgets::MarkdownLine;
using ui::widgets::MarkdownLineModel;
using ui::widgets::MarkdownRules;

constexpr double kWidth = 688;  // the page's content width

// Test-side rows: each top-level details block is one line, other primitives
// are grouped by vertical overlap; lines stack without gaps.
std::vector<MarkdownLine> to_lines(const md::LayoutContext& context, double height) {
  // A line in the making. Its details value is the index of a details region, or -1 for a group of
  // loose primitives; top and bottom are in document coordinates.
  struct Group {
    double top = 0, bottom = 0;
    int details = -1;
    std::vector<const md::LayoutPrimitive*> primitives;
  };
  std::vector<Group> groups;
  std::vector<const md::DetailsRegion*> regions;
  for (const auto& region : context.details) {
    // Skips nested regions: one that starts before the last kept region ends lies inside it. With
    // an outer block at 100 to 400, an inner one at 150 is dropped and one at 400 is kept. This
    // needs the regions in order of their tops, outer before inner.
    if (regions.empty() || region.y >= regions.back()->end) regions.push_back(&region);
  }
  for (const auto* region : regions) {
    groups.push_back({region->y, region->end, int(region->index), {}});
  }
  std::vector<const md::LayoutPrimitive*> loose;
  for (const auto& p : context.primitives) {
    // A primitive belongs to a details block by its top edge alone, with the block's end excluded,
    // so one that starts exactly at the end is loose.
    const auto it = std::find_if(groups.begin(), groups.end(), [&](const Group& g) {
      return g.details >= 0 && p.y >= g.top && p.y < g.bottom;
    });
    if (it != groups.end()) {
      it->primitives.push_back(&p);
    } else {
      loose.push_back(&p);
    }
  }
  std::sort(loose.begin(), loose.end(), [](auto* a, auto* b) { return a->y < b->y; });
  for (const auto* p : loose) {
    // Loose primitives come sorted by top, so comparing with the last group is enough. Boxes at 0
    // to 20 and 10 to 30 join into 0 to 30, and one at 30 starts a new group. The test on details
    // keeps the first loose primitive out of a details group put in earlier.
    if (!groups.empty() && groups.back().details < 0 && p->y < groups.back().bottom) {
      groups.back().bottom = std::max(groups.back().bottom, double(p->y + p->height));
      groups.back().primitives.push_back(p);
    } else {
      groups.push_back({p->y, p->y + p->height, -1, {p}});
    }
  }
  std::sort(groups.begin(), groups.end(), [](auto& a, auto& b) { return a.top < b.top; });
  std::vector<MarkdownLine> lines;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    const Group& g = groups[i];
    // A details line ends where its region ends; other lines where the next begins.
    const auto top_of = [&](std::size_t k) {
      // The first line takes in the space above its content. With loose content at 10 to 30,
      // details at 50 to 150, loose content at 170 to 190 and a height of 200, the tops are 0, 50
      // and 150 and the heights 50, 100 and 50. They add up to the document height, which the
      // content_height checks below depend on.
      if (k == 0) return 0.0;
      return groups[k - 1].details >= 0 ? groups[k - 1].bottom : groups[k].top;
    };
    const double top = top_of(i);
    const double next = i + 1 < groups.size() ? top_of(i + 1) : height;
    MarkdownLine line;
    line.top = top;
    line.height = next - top;
    if (g.details >= 0) {
      // The index kept in the group is used as a position, so a region's index must be its place
      // in context.details, nested regions counted.
      const auto& r = context.details[std::size_t(g.details)];
      line.details = g.details;
      line.head_x = r.x;
      line.head_y = r.y;
      line.head_width = r.width;
      line.head_height = r.head_height;
      line.head_radius = r.head_value;
      line.marker_x = r.marker_x;
      line.marker_y = r.marker_y;
      line.marker_size = r.marker_size;
      // The part of the line's height that goes away while the block is closed; the head's share
      // stays.
      line.details_body_height = r.collapse_height;
    }
    for (const auto* p : g.primitives) {
      // Images go to a list of their own, and the continue keeps them from being added as a
      // rectangle too.
      if (p->kind == md::PrimitiveKind::Image) {
        MarkdownImage image;
        image.alt = p->text;
        image.image = p->image;
        image.x = p->x;
        image.y = p->y - top;
        image.width = p->width;
        image.height = p->height;
        image.radius = p->radius;
        image.link = p->link_id;
        image.link_target = p->link_url;
        line.images.append(image);
        continue;
      }
      MarkdownItem item;
      item.kind = p->kind == md::PrimitiveKind::Text ? "text" : "rect";
      item.text = p->text;
      // An item's x stays as laid out, while its y is counted from the top of its line, so a row
      // can move without its items changing.
      item.x = p->x;
      item.y = p->y - top;
      item.width = p->width;
      item.height = p->height;
      item.font_size = p->size;
      item.font_weight = p->weight;
      item.italic = p->italic;
      item.monospace = p->monospace;
      item.filled = p->filled;
      item.radius = p->radius;
      item.border_width = p->border;
      // Only a pointer is passed on, and fromLatin1 reads to the terminating zero, so the role
      // names must end in one.
      item.color_role = QString::fromLatin1(md::to_name(p->role).data());
      item.border_role = QString::fromLatin1(md::to_name(p->border_role).data());
      item.link = p->link_id;
      // A text run keeps its link id but no target; of the items only rectangles carry the
      // address.
      item.link_target = p->kind == md::PrimitiveKind::Rect ? p->link_url : QString();
      item.link_underline = p->underlined;
      item.underline_y = p->underline;
      line.items.append(item);
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

QImage picture() {
  QImage image(480, 160, QImage::Format_ARGB32);
  QPainter painter(&image);
  // The gradient fills the whole picture, which matters because a new QImage of this kind starts
  // with undefined pixels.
  QLinearGradient gradient(0, 0, 480, 160);
  gradient.setColorAt(0, QColor(0x89, 0xb4, 0xfa));
  gradient.setColorAt(1, QColor(0xcb, 0xa6, 0xf7));
  painter.fillRect(image.rect(), gradient);
  painter.setPen(Qt::white);
  painter.setFont(QFont("DejaVu Sans", 36, 700));
  painter.drawText(image.rect(), Qt::AlignCenter, "Banner");
  return image;
}

// Owns the model that a view shows. The view is handed a plain pointer, so a Laid must stay alive
// while its page is drawn. The context is kept for the tests that need a region's collapse height.
struct Laid {
  std::unique_ptr<MarkdownLineModel> model;
  double height = 0;
  md::LayoutContext context;
};

// Runs the real parser and layout and turns the result into a model. The font families are fixed
// by name because the tests compare measured widths with drawn ones.
Laid lay_out(std::string_view markdown, double width = kWidth, bool images = false) {
  Laid laid;
  laid.context.style.body_family = "DejaVu Sans";
  laid.context.style.monospace_family = "DejaVu Sans Mono";
  if (images) {
    // Painted on the first call that asks for images and kept for later ones. Being static, it can
    // be used in the loader without a capture and outlives each context that holds the loader.
    static const QImage shown = picture();
    laid.context.images = [](const QString& url) -> std::optional<md::LoadedImage> {
      // Any other address counts as not loaded, which is how the sample text gets one picture that
      // shows and one that does not.
      if (url != "https://img.example/banner.png") return std::nullopt;
      return md::LoadedImage{shown, 480, 160};
    };
  }
  // The layout fills the context and returns the height, so it has to run before to_lines reads
  // both.
  laid.height =
      md::layout::layout_document(laid.context, md::parse::parse_markdown(markdown), width);
  laid.model = std::make_unique<MarkdownLineModel>(to_lines(laid.context, laid.height));
  return laid;
}

// Hands the rows to the view and lets the page settle, so that row items can be looked up
// afterwards. The model stays owned by the Laid.
void show(Page& page, Laid& laid) {
  page.root()
      ->findChild<QObject*>("markdown")
      ->setProperty("lines", QVariant::fromValue<QObject*>(laid.model.get()));
  page.settle();
}

QQuickItem* view_of(Page& page) {
  return page.find("markdown");
}

int count_named(Page& page, const char* name) {
  return int(Page::find_all(page.root(), QString::fromLatin1(name)).size());
}

// One sample for the block kinds: headings, inline styles, a footnote, a quote, nested and task
// lists, code with an empty line, a table with three alignments, a rule, two images and one
// details block. The tests rely on there being just one details block, which they read with at(0).
// The raw string ends at the first closing bracket followed by a double quote, so the text must
// not contain that pair.
const char* const kEveryBlock = R"(# Pelmo description

A paragraph with *emphasis*, **strong**, ~~struck~~, `inline code`, x^2^ and a
[link to the site](https://example.com/docs) plus a note[^1].

## Second level

> A quoted paragraph that runs long enough to wrap onto a second line in the panel.

- first item
- second item with `code`
  1. nested ordered
  2. and another
- [ ] open task
- [x] done task

```
fn main() {

    println!("hello");
}
```

| Feature | Status | Notes |
|:--------|:------:|------:|
| Tables  | done   | right |
| Images  | shown  | 1     |

---

![Banner](https://img.example/banner.png)

![Screenshot of the menu](https://img.example/missing.png)

<details><summary>More</summary>

Hidden text inside the details block.

</details>

[^1]: The footnote text.
)";

TEST(MarkdownViewRules, ColoursRowsCullingAndLinks) {
  pelmo_testing::TempHome home;
  const MarkdownRules rules;
  ui::widgets::MarkdownStyle style;
  style.quote_bar = QColor(1, 2, 3);
  style.text = QColor(9, 9, 9);
  EXPECT_EQ(rules.color(style, "quote-bar"), QColor(1, 2, 3));
  // A role name must match exactly, capitals and hyphen included; any other name falls back to the
  // text colour.
  for (const char* other : {"text", "", "Quote-Bar", "quote_bar", "bogus"}) {
    EXPECT_EQ(rules.color(style, other), QColor(9, 9, 9)) << other;
  }
  EXPECT_EQ(rules.color({}, "link"), QColor(0xEE, 0, 0));
  // The arguments are the full height, the body height, the details index and how far the block is
  // open. Index -1 is a plain line and keeps 100. Closed, 100 - 60 = 40 is left; half open, 100 -
  // 60 * 0.5 = 70.
  EXPECT_EQ(rules.row_height(100, 60, -1, 0), 100);
  EXPECT_EQ(rules.row_height(100, 60, 0, 0), 40);
  EXPECT_EQ(rules.row_height(100, 60, 2, 0.5), 70);
  // The whole box counts: a tall box whose middle shows is kept.
  EXPECT_TRUE(rules.present(true, -1500, 3000, 400));
  // The kept range runs from one viewport above to two below. With a viewport of 400, a box ending
  // at -450 is out, one starting at 799 is in and one at 800 is out. A viewport of 0 keeps nothing
  // here, and with culling off the position does not matter.
  EXPECT_FALSE(rules.present(true, -500, 50, 400));
  EXPECT_FALSE(rules.present(true, 800, 10, 400));
  EXPECT_TRUE(rules.present(true, 799, 10, 400));
  EXPECT_FALSE(rules.present(true, 0, 10, 0));
  EXPECT_TRUE(rules.present(false, 1e6, 10, 0));
  // The expected points are fractions of the size: the tip lies at 0.66 * 17 = 11.22 across and
  // 0.5 * 17 = 8.5 down. It points right, so a quarter turn makes it point down.
  EXPECT_EQ(rules.chevron_path(17),
            "M 6.12 3.74 L 11.22 8.5 L 6.12 13.26 L 4.42 11.56 L 7.82 8.5 L 4.42 5.44 Z");
  // Font queries need the application object, which the plain rules above do not.
  widget_gallery::app();
  EXPECT_TRUE(QFontInfo(rules.font("monospace", 12, 400, false)).fixedPitch());
  EXPECT_NEAR(QFontInfo(rules.font("DejaVu Sans", 11.9, 700, true)).pixelSize(), 12, 0.5);
  for (const char* target : {"https://example.com/x", "http://a.example", "HTTPS://A.EXAMPLE"}) {
    EXPECT_TRUE(rules.opens_link(target)) << target;
  }
  for (const char* target : {"file:///etc/passwd", "javascript:alert(1)", "/relative", "",
                             "https://", "ftp://a.example", "mailto:a@b.example"}) {
    EXPECT_FALSE(rules.opens_link(target)) << target;
  }
}

TEST(MarkdownView, EmptyLinesAndWidthReports) {
  pelmo_testing::TempHome home;
  Page page("MarkdownPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  auto* view = view_of(page);
  MarkdownLineModel empty;
  view->setProperty("lines", QVariant::fromValue<QObject*>(&empty));
  page.settle();
  EXPECT_EQ(view->property("content_height").toDouble(), 0);
  // The signal is named by string because the view is held as a QQuickItem, whose class does not
  // declare it. The same width set twice must be reported once.
  QSignalSpy spy(view, SIGNAL(width_changed(double)));
  view->setProperty("content_width", 500.0);
  view->setProperty("content_width", 500.0);
  ASSERT_EQ(spy.count(), 1);
  EXPECT_EQ(spy.at(0).at(0).toDouble(), 500.0);
}

TEST(MarkdownView, EveryBlockKindInBothPalettes) {
  pelmo_testing::TempHome home;
  Page page("MarkdownPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  auto laid = lay_out(kEveryBlock, kWidth, true);
  show(page, laid);
  ASSERT_TRUE(page.show());
  auto* view = view_of(page);
  // Every row is open except the closed details block.
  const auto& region = laid.context.details.at(0);
  EXPECT_NEAR(view->property("content_height").toDouble(), laid.height - region.collapse_height,
              0.01);
  // The sample has two images, but the loader knows only the banner, so one image item is
  // expected.
  EXPECT_EQ(count_named(page, "markdownImage"), 1);
  // Drawn runs are as wide as the layout measured them.
  for (auto* text : Page::find_all(page.root(), "markdownText")) {
    const double drawn = text->property("advance").toSizeF().width();
    EXPECT_NEAR(drawn, text->width(), 0.5) << text->property("text").toString().toStdString();
  }
  page.set_palette("Mocha");
  QTest::qWait(120);
  const QImage mocha = page.grab();
  EXPECT_TRUE(mocha.save(screenshot_path("markdown-mocha.png")));
  page.set_palette("Latte");
  QTest::qWait(120);  // the details head fades to its new colour in 50 ms
  EXPECT_TRUE(page.grab().save(screenshot_path("markdown-latte.png")));
  page.set_palette("Mocha");
}

TEST(MarkdownView, DetailsOpenAndCloseWithTheHost) {
  pelmo_testing::TempHome home;
  Page page("MarkdownPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  auto laid = lay_out(
      "Before the section.\n\n<details><summary>Installation steps</summary>\n\n"
      "1. Download the file.\n2. Put it in the mods folder.\n3. Start the game.\n\n"
      "</details>\n\nAfter the section.");
  show(page, laid);
  ASSERT_TRUE(page.show());
  ManualClock clock;
  auto* view = view_of(page);
  QSignalSpy toggled(view, SIGNAL(details_toggled(int)));
  const auto rows = Page::find_all(page.root(), "markdownRow");
  // Row 0 is the paragraph before the block and row 1 the block itself, although the block's
  // details index is 0. The two numberings differ and both are used below.
  const auto line = laid.model->rows().at(1);
  ASSERT_EQ(line.details, 0);
  QQuickItem* row = rows.at(1);
  EXPECT_NEAR(row->height(), line.height - line.details_body_height, 0.01);
  auto* marker = page.find("markdownMarker");
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->rotation(), 0);
  EXPECT_TRUE(page.grab().save(screenshot_path("markdown-details-closed.png")));

  // A click on the head asks the host; only a new `expanded` opens it.
  auto* head = page.find("markdownHead");
  QTest::mouseClick(&page.view(), Qt::LeftButton, {},
                    head->mapToScene(QPointF(100, head->height() / 2)).toPoint());
  ASSERT_EQ(toggled.count(), 1);
  EXPECT_EQ(toggled.at(0).at(0).toInt(), 0);
  // The click alone changes no height: the view reports the request and waits for its host.
  EXPECT_NEAR(row->height(), line.height - line.details_body_height, 0.01);
  // One flag for each row, not for each details block: the second flag opens row 1, while the
  // report above carried details index 0.
  view->setProperty("expanded", QVariantList{false, true, false});
  // The clock is moved by hand, so the height can be caught half way: after 100 ms it lies between
  // closed and open, and after 250 ms in all it has arrived. The margin of 1 keeps a row resting
  // at either end from passing as one in motion.
  clock.advance_by(100);
  page.settle();
  EXPECT_GT(row->height(), line.height - line.details_body_height + 1);
  EXPECT_LT(row->height(), line.height - 1);
  clock.advance_by(150);
  page.settle();
  EXPECT_NEAR(row->height(), line.height, 0.01);
  EXPECT_NEAR(marker->rotation(), 90, 0.01);
  EXPECT_NEAR(view->property("content_height").toDouble(), laid.height, 0.01);
  EXPECT_TRUE(page.grab().save(screenshot_path("markdown-details-open.png")));
  // Without an icon the built-in chevron is drawn.
  page.root()->setProperty("use_icon", false);
  page.settle();
  EXPECT_NE(page.find("markdownChevron"), nullptr);
  EXPECT_EQ(page.find("markdownMarkerIcon"), nullptr);
}

TEST(MarkdownView, HoveringAWrappedLinkUnderlinesEveryPart) {
  pelmo_testing::TempHome home;
  Page page("MarkdownPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  // At a width of 300 the first link breaks into two parts, so with the second link there are
  // three areas. The order is that of the text: 0 and 1 are the first link, 2 is the other.
  auto laid = lay_out(
      "Read the [installation guide for every supported loader](https://example.com/guide) "
      "first, then [the FAQ](https://example.com/faq).",
      300);
  show(page, laid);
  ASSERT_TRUE(page.show());
  auto* view = view_of(page);
  auto areas = Page::find_all(page.root(), "markdownLinkArea");
  ASSERT_EQ(areas.size(), 3);
  QTest::mouseMove(&page.view(), areas[0]->mapToScene(QPointF(5, 5)).toPoint());
  page.settle();
  EXPECT_EQ(view->property("hovered_link").toString(), "l1");
  const auto underlines = Page::find_all(page.root(), "markdownUnderline");
  // There are three underline items whichever link is hovered; hovering changes only which are
  // visible. Both parts of the first link share the id l1, so pointing at one marks both.
  ASSERT_EQ(underlines.size(), 3);
  EXPECT_TRUE(underlines[0]->isVisible());
  EXPECT_TRUE(underlines[1]->isVisible());
  EXPECT_FALSE(underlines[2]->isVisible());
  // Different heights prove that the link did wrap; on one line the checks above would say nothing
  // about its parts.
  EXPECT_NE(underlines[0]->mapToScene({0, 0}).y(), underlines[1]->mapToScene({0, 0}).y());
  EXPECT_TRUE(page.grab().save(screenshot_path("markdown-link-hover.png")));
  QTest::mouseMove(&page.view(), QPoint(2, 2));
  page.settle();
  EXPECT_EQ(view->property("hovered_link").toString(), "");
  EXPECT_FALSE(underlines[0]->isVisible());
}

TEST(MarkdownView, ReportsOnlyWebLinks) {
  pelmo_testing::TempHome home;
  Page page("MarkdownPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  auto laid = lay_out(
      "[web](https://example.com/a)\n\n[file](file:///etc/passwd)\n\n"
      "[script](javascript:alert(1))");
  show(page, laid);
  ASSERT_TRUE(page.show());
  QSignalSpy clicked(view_of(page), SIGNAL(link_clicked(QString)));
  // Clicks each link area that exists, a little inside its corner. Only the web address may come
  // back, whether or not the other two links have an area.
  for (auto* area : Page::find_all(page.root(), "markdownLinkArea")) {
    QTest::mouseClick(&page.view(), Qt::LeftButton, {}, area->mapToScene({4, 4}).toPoint());
  }
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.at(0).at(0).toString(), "https://example.com/a");
}

TEST(MarkdownView, RunsShowOutsideTextLiterally) {
  pelmo_testing::TempHome home;
  pelmo_testing::FakeService server;
  // The address is really served, so a view that read the run as markup would fetch it and be
  // counted.
  server.serve("/x.png", "not fetched", "image/png");
  Page page("MarkdownPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  const QString markup = QString::fromStdString("<img src=" + server.url("/x.png") + ">");
  // The line is built by hand, past the parser, so the markup reaches the text item unchanged.
  MarkdownLine line;
  line.height = 30;
  MarkdownItem run;
  run.kind = "text";
  run.text = markup;
  run.width = 600;
  run.height = 20;
  line.items = {run};
  MarkdownLineModel model({line});
  view_of(page)->setProperty("lines", QVariant::fromValue<QObject*>(&model));
  ASSERT_TRUE(page.show());
  page.settle();
  // Gives a wrongly started fetch time to reach the server; without the wait a count of 0 would
  // prove little.
  QTest::qWait(200);
  page.grab();
  auto* text = page.find("markdownText");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->property("text").toString(), markup);
  EXPECT_EQ(server.count("/x.png"), 0u);
}

TEST(MarkdownView, CullsByTheWholeBoxAndKeepsHeads) {
  pelmo_testing::TempHome home;
  Page page("MarkdownPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  std::string code = "```\n";
  for (int i = 0; i < 150; ++i) code += "line " + std::to_string(i) + "\n";
  code += "```\n\n<details><summary>Head</summary>\n\nbody\n\n</details>";
  auto laid = lay_out(code);
  show(page, laid);
  ASSERT_TRUE(page.show());
  auto* view = view_of(page);
  view->setProperty("cull_offscreen", true);
  // With no viewport, texts and rectangles are dropped, but the details head stays.
  view->setProperty("viewport_height", 0.0);
  page.settle();
  EXPECT_EQ(count_named(page, "markdownText"), 0);
  EXPECT_EQ(count_named(page, "markdownRect"), 0);
  EXPECT_EQ(count_named(page, "markdownHead"), 1);
  // Half way down a tall code block its background stays while far lines go.
  view->setProperty("viewport_height", 400.0);
  // A negative offset means scrolled down. At -1200 with a viewport of 400, content from about 800
  // to 2000 is within reach.
  view->setProperty("viewport_offset", -1200.0);
  page.settle();
  bool background = false;
  for (auto* rect : Page::find_all(page.root(), "markdownRect")) {
    // Only the background of the code block is this tall. Its top lies far above the window, so a
    // check of the top edge alone would have dropped it.
    background = background || rect->height() > 2000;
  }
  EXPECT_TRUE(background);
  const int near = count_named(page, "markdownText");
  EXPECT_GT(near, 10);
  EXPECT_LT(near, 150);
}

// A long line makes delegates only near the window; scrolling adds and drops
// them at the edges while the ones that stay are the same items.
TEST(MarkdownView, ScrollingKeepsOnlyNearbyElementsAndTheirItems) {
  pelmo_testing::TempHome home;
  Page page("MarkdownPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  std::string code = "```\n";
  for (int i = 0; i < 400; ++i) code += "line " + std::to_string(i) + "\n";
  code += "```\n";
  auto laid = lay_out(code);
  show(page, laid);
  ASSERT_TRUE(page.show());
  auto* view = view_of(page);
  view->setProperty("cull_offscreen", true);
  view->setProperty("viewport_height", 300.0);
  // Maps each drawn text to its item. The lines of the sample are numbered, so no two share a key.
  const auto texts = [&] {
    std::map<QString, QQuickItem*> out;
    for (auto* item : Page::find_all(page.root(), "markdownText"))
      out[item->property("text").toString()] = item;
    return out;
  };
  std::map<QString, QQuickItem*> before;
  // Small steps and long jumps. With a viewport of 300, offset 0 keeps content from -300 to 600
  // and -200 keeps -100 to 800, so many items must survive. From -200 to -2000 the ranges no
  // longer meet and new items are expected.
  for (double offset : {0.0, -200.0, -2000.0, -2100.0, -1900.0, 0.0}) {
    view->setProperty("viewport_offset", offset);
    page.settle();
    const auto now = texts();
    // Only lines within a window above and two below are made, whatever the offset.
    EXPECT_GT(now.size(), 10u) << offset;
    EXPECT_LT(now.size(), 100u) << offset;
    for (const auto& [text, item] : now) {
      // Adding the offset turns a place in the content into one in the viewport: a line at 2000
      // with offset -1900 is at 100. The limits are twice the viewport height below and one height
      // above.
      const double top = item->mapToItem(view, QPointF()).y() + offset;
      EXPECT_TRUE(top < 600 && top + item->height() > -300) << text.toStdString() << " " << offset;
      const auto kept = before.find(text);
      if (kept != before.end()) {
        // Compares the pointers: a line seen in the step before must still be the same item, not
        // an equal one made anew.
        EXPECT_EQ(kept->second, item) << text.toStdString();
      }
    }
    before = now;
  }
  // Without culling every line is made again.
  view->setProperty("cull_offscreen", false);
  page.settle();
  EXPECT_GE(texts().size(), 400u);
}

TEST(MarkdownView, ANewLayoutUpdatesRowsInPlace) {
  pelmo_testing::TempHome home;
  Page page("MarkdownPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  auto wide = lay_out(kEveryBlock, kWidth);
  show(page, wide);
  ASSERT_TRUE(page.show());
  QQuickItem* first_row = Page::find_all(page.root(), "markdownRow").at(0);
  QQuickItem* first_text = page.find("markdownText");
  auto narrow = lay_out(kEveryBlock, 300);
  // The new rows go into the model the view already has. A copy is passed because the narrow
  // layout's own rows are counted below.
  wide.model->set_rows(std::vector<MarkdownLine>(narrow.model->rows()));
  page.settle();
  // The same pointers as before mean that the first row and its text were updated, not rebuilt.
  // The number of rows may change with the width, so only the first ones are compared.
  EXPECT_EQ(Page::find_all(page.root(), "markdownRow").at(0), first_row);
  EXPECT_EQ(page.find("markdownText"), first_text);
  EXPECT_EQ(count_named(page, "markdownRow"), int(narrow.model->rows().size()));
  EXPECT_NEAR(view_of(page)->property("content_height").toDouble(),
              narrow.height - narrow.context.details.at(0).collapse_height, 0.01);
}

TEST(MarkdownView, CjkText) {
  pelmo_testing::TempHome home;
  Page page("MarkdownPage.qml");
  ASSERT_TRUE(page.errors().isEmpty()) << page.errors().toStdString();
  auto laid = lay_out(
      "# 模组说明\n\n这是一个用于测试的中文段落，它足够长，可以在面板中换行显示。"
      "日本語の文章も「括弧」や句読点、を含めて折り返されます。\n\n"
      "- 한국어 목록 항목\n- 混合 mixed テキスト text\n",
      400);
  show(page, laid);
  ASSERT_TRUE(page.show());
  // The sample has four blocks: a heading, a paragraph and two list items. Asking for more than
  // four rows looks for the paragraph to be broken over several, although its text has no spaces
  // to break at.
  EXPECT_GT(count_named(page, "markdownRow"), 4);
  EXPECT_TRUE(page.grab().save(screenshot_path("markdown-cjk.png")));
}

}  // namespace
