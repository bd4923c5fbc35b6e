// Layout of parsed descriptions with pinned DejaVu fonts: break rules, the
// geometry of each block kind, and stable output across passes.

#include "ui/components/markdown/layout/blocks.hpp"
#include "ui/components/markdown/layout/text.hpp"
#include "ui/components/markdown/parse/html/html.hpp"
#include "ui/components/markdown/parse/parse.hpp"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

using namespace ui::components::markdown;
using namespace ui::components::markdown::layout;

// Fonts and text measuring in Qt need a living QGuiApplication, so this environment creates one
// before the first test and ends it after the last.
class QtEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    // QGuiApplication keeps a reference to argc and the argv pointer for its whole life, so these
    // are static; locals would dangle as soon as SetUp returns.
    static int argc = 1;
    static char name[] = "markdown_layout_tests";
    static char* argv[] = {name, nullptr};
    app_ = std::make_unique<QGuiApplication>(argc, argv);
  }
  // Ends the application while main is still running, rather than leaving it to static
  // destruction, when things Qt depends on may already be gone.
  void TearDown() override { app_.reset(); }

 private:
  std::unique_ptr<QGuiApplication> app_;
};
// Registration happens during static initialisation, ahead of RUN_ALL_TESTS, which is what makes
// SetUp run. googletest takes ownership of the pointer, so nothing here may delete it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

// Sets the two families and leaves the rest of the style at its defaults. Expected numbers below
// build on those defaults, such as the 14 in the superscript and list checks, so a changed default
// fails here.
MarkdownStyle dejavu() {
  MarkdownStyle style;
  style.body_family = "DejaVu Sans";
  style.monospace_family = "DejaVu Sans Mono";
  return style;
}

// Result of one layout run. It owns its context and so the primitives, and must stay alive as long
// as pointers from of_kind are in use.
struct Pass {
  LayoutContext context;
  double height = 0;
};

// layout_document fills pass.context and returns the document's height, so style and image lookup
// have to be in place before the call.
Pass lay_out(const Blocks& blocks, double width, ImageLookup images = {}) {
  Pass pass;
  pass.context.style = dejavu();
  pass.context.images = std::move(images);
  pass.height = layout_document(pass.context, blocks, width);
  return pass;
}
Pass lay_out_markdown(std::string_view text, double width, ImageLookup images = {}) {
  return lay_out(parse::parse_markdown(text), width, std::move(images));
}

// Keeps the order in which the layout emitted the primitives, and the tests index by that order.
// The pointers lead into the pass, so store a pass in a variable before handing it over; a
// temporary would leave them dangling.
std::vector<const LayoutPrimitive*> of_kind(const Pass& pass, PrimitiveKind kind,
                                            std::optional<ColorRole> role = {}) {
  std::vector<const LayoutPrimitive*> out;
  for (const auto& p : pass.context.primitives) {
    if (p.kind == kind && (!role || p.role == *role)) out.push_back(&p);
  }
  return out;
}

// Text runs grouped into visual lines by their baseline order.
std::vector<QString> text_lines(const Pass& pass) {
  // The key is the bottom edge, compared exactly, and the map sorts lines from top to bottom. Runs
  // join a line in emission order, not by x, and table cells with equal bottom edges would merge
  // into one line.
  std::map<float, QString> lines;
  for (const auto* p : of_kind(pass, PrimitiveKind::Text)) lines[p->y + p->height] += p->text;
  std::vector<QString> out;
  for (auto& [y, text] : lines) out.push_back(text);
  return out;
}

TEST(MarkdownLayoutText, NormalisesWhitespaceAndSplitsPlainText) {
  // Runs of spaces, tabs and line feeds shrink to one space, and a space at either edge survives.
  // A string of nothing but spaces is the exception and comes back unchanged.
  const std::pair<const char*, const char*> normalised[] = {
      {"a  b", "a b"}, {"   ", "   "}, {"\n a\tb \n", " a b "}, {"word", "word"}, {"", ""}};
  for (const auto& [in, out] : normalised) {
    EXPECT_EQ(normalize_whitespace(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
  }
  // Each line yields a text and a line break, the last line included, so n line feeds give 2 × (n
  // + 1) items: "a\n\nb" has two feeds, three lines and six items.
  const std::pair<const char*, std::size_t> items[] = {
      {"", 2}, {"a\nb", 4}, {"a\n", 4}, {"a\n\nb", 6}};
  for (const auto& [in, count] : items) EXPECT_EQ(line_items(in).size(), count) << in;
  const auto crlf = line_items("a\r\nb");
  // The line feed alone splits, so the carriage return stays at the end of the text before it.
  EXPECT_EQ(crlf[0].get<inlines::Text>()->text, "a\r");
  EXPECT_NE(crlf[3].get<inlines::LineBreak>(), nullptr);
}

TEST(MarkdownLayoutText, BreaksOnlyWhereTheRulesAllow) {
  // Closing marks and stops never start a line, an opening parenthesis never ends one.
  for (double width = 80; width <= 400; width += 7) {
    const auto pass = lay_out_markdown("call (this) and (that), then stop. Again (twice).", width);
    for (const auto& line : text_lines(pass)) {
      SCOPED_TRACE(line.toStdString() + " at " + std::to_string(width));
      EXPECT_FALSE(line.startsWith(u')') || line.startsWith(u'.') || line.startsWith(u','));
      EXPECT_FALSE(line.endsWith(u'('));
    }
  }
  // Ideographs break between each other; Latin words stay whole when they fit.
  const auto cjk = lay_out_markdown("漢字漢字漢字漢字漢字漢字漢字漢字", 60);
  // The sixteen characters contain no space, so several lines can come only from breaks between
  // ideographs.
  EXPECT_GT(text_lines(cjk).size(), 3u);
  const auto latin = lay_out_markdown("alpha beta gamma delta", 60);
  for (const auto& line : text_lines(latin)) {
    // Comparing the whole line also catches a space left at its end, not just a split word.
    EXPECT_TRUE(line == "alpha" || line == "beta" || line == "gamma" || line == "delta")
        << line.toStdString();
  }
  // URLs break after slashes and hyphens.
  const auto url = lay_out_markdown("see https://example.com/some-long-path/with-parts/file", 150);
  const auto lines = text_lines(url);
  ASSERT_GT(lines.size(), 2u);
  // The first and last lines are left out: the first may end at the space after "see", and the
  // last ends with "file".
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    EXPECT_TRUE(lines[i].endsWith(u'/') || lines[i].endsWith(u'-')) << lines[i].toStdString();
  }
  // A word wider than the space breaks anywhere and every line fits.
  const auto long_word = lay_out_markdown(std::string(80, 'x'), 100);
  EXPECT_GT(text_lines(long_word).size(), 3u);
  for (const auto* p : of_kind(long_word, PrimitiveKind::Text)) EXPECT_LE(p->width, 100.05);
}

TEST(MarkdownLayoutText, StylesSpans) {
  const auto pass = lay_out_markdown(
      "# Head **bold**\n\n[one](https://a.example) [two](https://b.example) "
      "**b *bi* **b** b** ~~gone~~ x^2^ note[^n]\n\n[^n]: the note",
      600);
  // Texts are trimmed because a run can carry the space beside it, as "Head " may before the bold
  // word. Of runs with equal text the last one wins, so the checks below use texts that occur
  // once.
  std::map<QString, const LayoutPrimitive*> runs;
  for (const auto* p : of_kind(pass, PrimitiveKind::Text)) runs[p->text.trimmed()] = p;
  ASSERT_TRUE(runs.count("bold") && runs.count("Head"));
  EXPECT_EQ(runs["Head"]->weight, 600);
  EXPECT_EQ(runs["bold"]->weight, 700);
  // Link ids count from 1 in document order.
  EXPECT_EQ(runs["one"]->link_id, "l1");
  EXPECT_EQ(runs["two"]->link_id, "l2");
  EXPECT_EQ(runs["two"]->link_url, "https://b.example");
  EXPECT_EQ(runs["two"]->role, ColorRole::Link);
  EXPECT_TRUE(runs["bi"]->italic);
  EXPECT_EQ(runs["bi"]->weight, 700);
  // A footnote reference shows its number in brackets, not the label "n" from the source.
  EXPECT_EQ(runs["[1]"]->role, ColorRole::Link);
  EXPECT_FLOAT_EQ(runs["2"]->size, 14 * 0.7f);
  // A strike line across the struck run, link areas underlined inside their box.
  const auto strikes = of_kind(pass, PrimitiveKind::Rect, ColorRole::Strike);
  ASSERT_EQ(strikes.size(), 1u);
  EXPECT_FLOAT_EQ(strikes[0]->x, runs["gone"]->x);
  const auto areas = of_kind(pass, PrimitiveKind::Rect, ColorRole::Link);
  // Two areas for the two links: the footnote reference has the link colour on its text but gets
  // no area of its own.
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_TRUE(areas[0]->underlined && !areas[0]->filled);
  EXPECT_GT(areas[0]->underline, areas[0]->height / 2);
  EXPECT_LT(areas[0]->underline, areas[0]->height);
}

TEST(MarkdownLayoutText, HardBreaksAndCodeLines) {
  // Two hard breaks in a row end the line once.
  const auto breaks = lay_out_markdown("one\\\n\\\ntwo", 400);
  EXPECT_EQ(text_lines(breaks), (std::vector<QString>{"one", "two"}));
  // An empty line in a code block keeps a line's height.
  const auto code = [](const char* text) {
    // The first primitive's height stands for the block's height here. The float is copied out
    // before the temporary pass is destroyed.
    return lay_out({blocks::CodeBlock{"", text}}, 400).context.primitives.front().height;
  };
  const float one = code("a\nb");
  // Both texts have three lines against the two of "a\nb", so each difference is the height of one
  // added line, empty or not.
  EXPECT_FLOAT_EQ(code("a\n\nb") - one, code("a\nb\nc") - one);
  EXPECT_GT(code("a\n\nb"), one);
  // Long code lines do not wrap: the content grows past the width.
  const auto wide = lay_out({blocks::CodeBlock{"", std::string(300, 'w')}}, 400);
  EXPECT_EQ(text_lines(wide).size(), 1u);
  EXPECT_GT(wide.context.content_width, 1000);
  // Inline code keeps its spaces and gets a rounded background around it.
  const auto inline_code = lay_out_markdown("a `x  y` b", 400);
  const auto backgrounds = of_kind(inline_code, PrimitiveKind::Rect, ColorRole::CodeBackground);
  ASSERT_EQ(backgrounds.size(), 1u);
  const auto* run = of_kind(inline_code, PrimitiveKind::Text, ColorRole::CodeText).at(0);
  EXPECT_EQ(run->text, "x  y");
  EXPECT_FLOAT_EQ(backgrounds[0]->radius, 6);
  // Strict comparisons on both sides: the background has to reach past the run at its left and its
  // right.
  EXPECT_LT(backgrounds[0]->x, run->x);
  EXPECT_GT(backgrounds[0]->x + backgrounds[0]->width, run->x + run->width);
}

TEST(MarkdownLayoutBlocks, HeadingsListsAndTasks) {
  const auto pass = lay_out_markdown(
      "# One\n\n## Two\n\n### Three\n\n- bullet\n- second\n\n3. three\n4. four\n\n"
      "- [ ] open\n- [x] done",
      600);
  const auto rules = of_kind(pass, PrimitiveKind::Rect, ColorRole::Rule);
  // Three headings but two rules: the third level gets none.
  ASSERT_EQ(rules.size(), 2u);
  EXPECT_FLOAT_EQ(rules[0]->height, 1);
  std::map<QString, const LayoutPrimitive*> runs;
  for (const auto* p : of_kind(pass, PrimitiveKind::Text)) runs[p->text] = p;
  // The rule sits 0.3 × the size below the heading's text box.
  EXPECT_NEAR(rules[0]->y, std::round((28 * 1.25 + 28 * 0.3) * 64) / 64, 0.02);
  const auto* bullet = runs.at("•");
  // The bullet is placed by its right edge, 7 px before the item's text: with the text at 28 it
  // ends at 21, however wide the glyph is.
  EXPECT_NEAR(bullet->x + bullet->width, runs.at("bullet")->x - 7, 0.02);
  EXPECT_FLOAT_EQ(runs.at("bullet")->x, 28);
  // Numbering starts from the number written in the source, not from 1.
  EXPECT_TRUE(runs.count("3.") && runs.count("4."));
  // Task boxes: hollow 13 px squares, a check mark in the checked one.
  const auto boxes = of_kind(pass, PrimitiveKind::Rect, ColorRole::Marker);
  // Bullets and list numbers are text runs, so the marker rectangles here belong to the two task
  // items alone.
  ASSERT_EQ(boxes.size(), 2u);
  for (const auto* box : boxes) {
    EXPECT_FLOAT_EQ(box->width, 13);
    EXPECT_FALSE(box->filled);
    EXPECT_FLOAT_EQ(box->border, 1);
  }
  const auto* check = runs.at("✓");
  EXPECT_GE(check->x, boxes[1]->x);
  EXPECT_LE(check->x + check->width, boxes[1]->x + 13);
  // Tight list items follow each other without the paragraph gap; loose ones keep it.
  const auto gap = [](const char* text) {
    const auto p = lay_out_markdown(text, 600);
    const auto lines = of_kind(p, PrimitiveKind::Text, ColorRole::Text);
    // The runs alternate between marker and text, so two places apart compares the same part of
    // neighbouring items. This needs markers to have the Text role; without them the list would be
    // too short for the index.
    return lines.back()->y - lines[lines.size() - 3]->y;
  };
  // 22.4 + 3.5 = 25.9 between tight items, and 41.9 between loose ones, which add the paragraph
  // gap of 16.
  EXPECT_NEAR(gap("- a\n- b"), 14 * 1.6 + 3.5, 0.05);
  EXPECT_NEAR(gap("- a\n\n- b"), 14 * 1.6 + 3.5 + 16, 0.05);
}

TEST(MarkdownLayoutBlocks, TablesFitTheirColumns) {
  std::string wide = "| a | b | c |\n|:-|:-:|-:|\n";
  for (int i = 0; i < 3; ++i) {
    wide += "| " + std::string(200, 'x') + " | short words here | " +
            std::string("a few words in a longer cell ") + " |\n";
  }
  for (const double width : {120.0, 300.0, 700.0}) {
    const auto pass = lay_out_markdown(wide, width);
    const auto cells = of_kind(pass, PrimitiveKind::Rect, ColorRole::TableHeadBackground);
    // A header and three body rows of three columns make twelve cells. Body cells share the head's
    // role and differ by not being filled, which is why index 3, the first body cell, is checked
    // as hollow.
    ASSERT_EQ(cells.size(), 12u);
    // 28 is the 14 px inset on both sides. The 200-letter word must not squeeze the other columns
    // below that, even at a width of 120.
    for (const auto* cell : cells) EXPECT_GE(cell->width, 28) << width;
    EXPECT_TRUE(cells[0]->filled && !cells[3]->filled);
    EXPECT_EQ(cells[0]->border_role, ColorRole::TableBorder);
  }
  // Centred and right-aligned cells within the room left by the inset.
  const auto pass = lay_out_markdown("| left | centre | right |\n|:-|:-:|-:|\n| l | c | r |", 600);
  const auto cells = of_kind(pass, PrimitiveKind::Rect, ColorRole::TableHeadBackground);
  std::map<QString, const LayoutPrimitive*> runs;
  for (const auto* p : of_kind(pass, PrimitiveKind::Text)) runs[p->text] = p;
  const auto* c = runs.at("c");
  // Cells come row by row, so the second cell of the body row is 1 × 3 + 1 = 4.
  const auto* centre = cells[4];
  EXPECT_NEAR(c->x + c->width / 2, centre->x + centre->width / 2, 0.05);
  const auto* r = runs.at("r");
  EXPECT_NEAR(r->x + r->width, cells[5]->x + cells[5]->width - 14, 0.05);
  EXPECT_NEAR(runs.at("l")->x, cells[3]->x + 14, 0.05);
}

TEST(MarkdownLayoutBlocks, DetailsRegionsAndFootnotes) {
  const auto pass = lay_out_markdown(
      "<details open><summary>More</summary>\n\nbody text\n\n</details>\n\n"
      "<details><summary>Second</summary>\n\nmore\n\n</details>\n\nafter[^a]\n\n[^a]: note",
      500);
  ASSERT_EQ(pass.context.details.size(), 2u);
  const auto& first = pass.context.details[0];
  EXPECT_EQ(first.index, 0u);
  EXPECT_TRUE(first.open);
  EXPECT_FALSE(pass.context.details[1].open);
  EXPECT_FLOAT_EQ(first.head_height, 40.8f);
  // Closing a section takes away its body and the 16 px below it, so end equals body_top plus
  // collapse_height.
  EXPECT_FLOAT_EQ(first.collapse_height, first.body_height + 16);
  EXPECT_FLOAT_EQ(first.end, first.body_top + first.body_height + 16);
  // The next section starts exactly at the end of the one before, with no paragraph gap between
  // them.
  EXPECT_FLOAT_EQ(pass.context.details[1].y, first.end);
  EXPECT_FLOAT_EQ(first.marker_x, 14);
  std::map<QString, const LayoutPrimitive*> runs;
  for (const auto* p : of_kind(pass, PrimitiveKind::Text)) runs[p->text] = p;
  EXPECT_FLOAT_EQ(runs.at("More")->x, 39);
  EXPECT_FLOAT_EQ(runs.at("More")->size, 13);
  EXPECT_FLOAT_EQ(runs.at("body text")->x, 14);
  // The footnote: a 3.5 px separator, then its number with a period.
  const auto rules = of_kind(pass, PrimitiveKind::Rect, ColorRole::Rule);
  ASSERT_EQ(rules.size(), 1u);
  EXPECT_FLOAT_EQ(rules[0]->height, 3.5);
  EXPECT_TRUE(runs.count("1."));
  EXPECT_GT(runs.at("1.")->y, rules[0]->y);
}

TEST(MarkdownLayoutBlocks, NestedDetailsKeepDocumentOrder) {
  const auto pass = lay_out_markdown(
      "<details><summary>Outer</summary>\n\n<details><summary>Inner</summary>\n\nx\n\n"
      "</details>\n\n</details>",
      500);
  // Neither section is open, yet the inner one has a region: the body of a closed section is laid
  // out too.
  ASSERT_EQ(pass.context.details.size(), 2u);
  EXPECT_EQ(pass.context.details[0].index, 0u);
  // The outer end is known only after its body is laid out, so its entry must take its place
  // beforehand; adding it afterwards would put the inner section first.
  EXPECT_EQ(pass.context.details[1].index, 1u);
  EXPECT_LT(pass.context.details[0].y, pass.context.details[1].y);
  EXPECT_GT(pass.context.details[0].end, pass.context.details[1].end);
}

TEST(MarkdownLayoutBlocks, ImagesScaleDownOrShowTheirAltText) {
  QImage picture(800, 400, QImage::Format_ARGB32);
  // The lookup captures this flag by reference, so the same function finds nothing in the first
  // pass and the picture in the second.
  bool loaded = false;
  const ImageLookup images = [&](const QString& url) -> std::optional<LoadedImage> {
    if (!loaded || url != "https://img.example/a.png") return std::nullopt;
    return LoadedImage{picture, 800, 400};
  };
  const char* text = "![banner](https://img.example/a.png)\n\ninline ![icon](https://x/i.png) end";
  const auto before = lay_out_markdown(text, 500, images);
  EXPECT_TRUE(of_kind(before, PrimitiveKind::Image).empty());
  EXPECT_EQ(text_lines(before).front(), "banner");
  // This image's address is never found by the lookup, so it stays a placeholder in both passes,
  // and a single picture is expected later on.
  EXPECT_EQ(of_kind(before, PrimitiveKind::Text, ColorRole::Placeholder).at(0)->text, "icon");
  loaded = true;
  const auto after = lay_out_markdown(text, 500, images);
  const auto shown = of_kind(after, PrimitiveKind::Image);
  ASSERT_EQ(shown.size(), 1u);
  // 800 × 400 in a width of 500 is scaled by 0.625 to 500 × 250, keeping its proportions.
  EXPECT_FLOAT_EQ(shown[0]->width, 500);
  EXPECT_FLOAT_EQ(shown[0]->height, 250);
  EXPECT_FLOAT_EQ(shown[0]->radius, 8);
  const auto wide = lay_out_markdown(text, 1000, images);
  // With room to spare the picture keeps its own 800 px and is not enlarged.
  EXPECT_FLOAT_EQ(of_kind(wide, PrimitiveKind::Image).at(0)->width, 800);
}

// Every pass is on the 1/64 grid, finite and equal to the one before.
TEST(MarkdownLayoutBlocks, PassesAreStableAndOnTheGrid) {
  const char* text =
      "# Title\n\nSome *text* with `code` and [a link](https://x.example) and 漢字漢字.\n\n"
      "> quoted\n> text\n\n```\ncode\n\nblock\n```\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n"
      "---\n\n1. one\n2. two\n";
  const auto a = lay_out_markdown(text, 333);
  const auto b = lay_out_markdown(text, 333);
  ASSERT_EQ(a.context.primitives.size(), b.context.primitives.size());
  EXPECT_EQ(a.height, b.height);
  for (std::size_t i = 0; i < a.context.primitives.size(); ++i) {
    const auto& p = a.context.primitives[i];
    const auto& q = b.context.primitives[i];
    EXPECT_TRUE(p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height &&
                p.text == q.text);
    for (const float v : {p.x, p.y, p.width, p.height}) {
      EXPECT_TRUE(std::isfinite(v));
      // Multiplying a float by 64, a power of two, adds no rounding here, so exact equality is a
      // fair test of the grid.
      EXPECT_EQ(v * 64, std::round(v * 64));
    }
  }
}

// Shapes kept from earlier passes of a document give the layout a fresh pass
// gives, at other widths too; a code line that begins with a line feed (which
// marks the line before it) and repeated texts included.
TEST(MarkdownLayoutBlocks, KeptShapesLayOutAsFreshOnes) {
  const auto blocks = parse::parse_markdown(
      "# Title\n\nSome *text* with `code` and [a link](https://x.example) and 漢字漢字.\n\n"
      "Some *text* with `code` again,  \nafter a hard break.\n\n"
      "```\n\n\nfirst\n\nlast\n```\n\n```\nfirst\n```\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n"
      "- one\n- one\n\n<details><summary>More</summary>\n\nSome *text*\n\n</details>\n");
  // Declared outside the loop because each context holds a pointer to it, and so that every width
  // after the first meets shapes kept from earlier passes.
  ShapeCache shapes;
  // 333 comes twice, so the layout also returns to a known width after a narrower one has used the
  // same shapes.
  for (const double width : {333.0, 120.0, 333.0, 700.0}) {
    SCOPED_TRACE(width);
    LayoutContext kept;
    kept.style = dejavu();
    kept.shapes = &shapes;
    const double kept_height = layout_document(kept, blocks, width);
    // lay_out sets no shape cache, which makes this pass the reference.
    const auto fresh = lay_out(blocks, width);
    EXPECT_EQ(kept_height, fresh.height);
    ASSERT_EQ(kept.primitives.size(), fresh.context.primitives.size());
    for (std::size_t i = 0; i < kept.primitives.size(); ++i) {
      const auto& p = kept.primitives[i];
      const auto& q = fresh.context.primitives[i];
      EXPECT_TRUE(p.x == q.x && p.y == q.y && p.width == q.width && p.height == q.height &&
                  p.text == q.text && p.kind == q.kind && p.size == q.size)
          << i << " " << p.text.toStdString();
    }
  }
}

TEST(MarkdownLayoutBlocks, HostileInputKeepsItsText) {
  // Writes the opening mark n times, then "deep", then the closing mark n times unless it is
  // empty. Code that recursed once per level could run out of stack at these depths.
  const auto nested = [](const std::string& open, const std::string& close, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += open;
    text += "deep";
    for (int i = 0; i < n && !close.empty(); ++i) text += close;
    return text;
  };
  const std::string inputs[] = {
      nested(">", "", 100000),
      nested("<div>", "</div>", 100000),
      nested("- ", "", 50000),
  };
  for (const auto& input : inputs) {
    const auto pass = lay_out_markdown(input, 400);
    QString all;
    // The runs are joined before the search, so the word is found even if narrow space splits it
    // over several lines.
    for (const auto* p : of_kind(pass, PrimitiveKind::Text)) all += p->text;
    EXPECT_TRUE(all.contains("deep")) << input.substr(0, 20);
  }
  std::string table = "|";
  std::string delimiter = "|";
  for (int i = 0; i < 8000; ++i) {
    table += " c |";
    delimiter += "---|";
  }
  // The delimiter row needs as many cells as the header for this to be read as a table, so both
  // are built in the same loop. 8000 columns share 400 px, and the pass must still finish with
  // something laid out.
  const auto pass = lay_out_markdown(table + "\n" + delimiter + "\n" + table, 400);
  EXPECT_FALSE(pass.context.primitives.empty());
}

}  // namespace
