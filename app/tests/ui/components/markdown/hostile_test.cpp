// Descriptions come from online platforms: deep nesting, huge texts and very
// wide tables must neither crash nor stall the readers, and lose no text.

#include "ui/components/markdown/limits.hpp"
#include "ui/components/markdown/parse/html/html.hpp"
#include "ui/components/markdown/parse/parse.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace ui::components::markdown;
using ui::components::markdown::parse::parse_markdown;
using ui::components::markdown::parse::html::parse_html;

struct Shape {
  int depth = 0;
  std::string text;
};

void walk(const Blocks& list, int depth, Shape& shape);

void walk(const Inlines& list, int depth, Shape& shape) {
  shape.depth = std::max(shape.depth, depth);
  for (const auto& node : list) {
    std::visit(
        [&](const auto& n) {
          if constexpr (requires { n.children; }) {
            walk(n.children, depth + 1, shape);
          } else if constexpr (requires { n.text; }) {
            shape.text += n.text;
            shape.text += ' ';
          }
        },
        node.value);
  }
}

void walk(const Blocks& list, int depth, Shape& shape) {
  shape.depth = std::max(shape.depth, depth);
  for (const auto& block : list) {
    std::visit(
        [&](const auto& b) {
          using T = std::decay_t<decltype(b)>;
          if constexpr (std::is_same_v<T, blocks::List>) {
            for (const auto& item : b.items) walk(item.blocks, depth + 1, shape);
          } else if constexpr (std::is_same_v<T, blocks::Details>) {
            walk(b.summary, depth + 1, shape);
            walk(b.body, depth + 1, shape);
          } else if constexpr (std::is_same_v<T, blocks::Table>) {
            for (const auto& cell : b.header) walk(cell.inlines, depth + 1, shape);
            for (const auto& row : b.rows) {
              for (const auto& cell : row) walk(cell.inlines, depth + 1, shape);
            }
          } else if constexpr (requires { b.blocks; }) {
            walk(b.blocks, depth + 1, shape);
          } else if constexpr (requires { b.inlines; }) {
            walk(b.inlines, depth + 1, shape);
          } else if constexpr (requires { b.text; }) {
            shape.text += b.text;
            shape.text += ' ';
          } else if constexpr (requires { b.code; }) {
            shape.text += b.code;
          }
        },
        block.value);
  }
}

Shape shape_of(const Blocks& blocks) {
  Shape shape;
  walk(blocks, 0, shape);
  return shape;
}

std::string repeat(std::string_view piece, std::size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (std::size_t k = 0; k < times; ++k) out += piece;
  return out;
}

// Every case nests far past the bound around the words "deep" and "end".
TEST(HostileInput, DeepNestingIsFlattenedAndKeepsItsText) {
  struct Case {
    const char* name;
    bool html;
    std::string input;
  };
  const Case cases[] = {
      {"quotes", false, repeat(">", 100'000) + " deep\n\nend"},
      {"list markers", false, repeat("- ", 50'000) + "deep\n\nend"},
      {"divs in markdown", false, repeat("<div>", 100'000) + "deep\n\nend"},
      {"details in markdown", false,
       repeat("<details>\n<summary>s</summary>\n\n", 5'000) + "deep\n\nend"},
      {"emphasis", false, repeat("*a ", 20'000) + "deep" + repeat(" a*", 20'000) + "\n\nend"},
      {"links in emphasis", false,
       repeat("_[", 20'000) + "deep" + repeat("](u)_", 20'000) + " end"},
      // Inputs stay under the size bound, so that the end is still there.
      {"divs", true, repeat("<div>", 80'000) + "deep" + repeat("</div>", 80'000) + "<p>end</p>"},
      {"unclosed divs", true, repeat("<div>", 100'000) + "deep <p>end</p>"},
      {"spans", true, repeat("<span>", 100'000) + "deep <b>end</b>"},
      {"lists", true, repeat("<ul><li>", 100'000) + "deep<p>end</p>"},
      {"details", true, repeat("<details><summary>s</summary>", 30'000) + "deep<p>end</p>"},
      {"quotes", true, repeat("<blockquote>", 80'000) + "deep<p>end</p>"},
      {"tables", true, repeat("<table><tr><td>", 60'000) + "deep<p>end</p>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.html ? "html " : "markdown ") + c.name);
    const auto blocks = c.html ? parse_html(c.input) : parse_markdown(c.input);
    const auto shape = shape_of(blocks);
    // Lists and details add two levels per step in this walk, inlines one more.
    EXPECT_LE(shape.depth, 3 * kMaxDepth);
    EXPECT_NE(shape.text.find("deep"), std::string::npos);
    EXPECT_NE(shape.text.find("end"), std::string::npos);
  }
}

// Past the bound a subtree becomes plain text; its definition lists are split
// all the same, so a definition keeps its own line.
TEST(HostileInput, DescriptionListsPastTheBoundStaySplit) {
  const std::string quotes = repeat("> ", 2 * kMaxDepth);
  const auto shape = shape_of(parse_markdown(quotes + "Term\n" + quotes + ": Definition\n"));
  EXPECT_NE(shape.text.find("Term\nDefinition"), std::string::npos) << shape.text;
}

TEST(HostileInput, WideTableDelimiterRowsStayText) {
  const std::string header = repeat("| h ", 8'000) + "|\n";
  const std::string delimiter = repeat("|---", 8'000) + "|\n";
  const std::string row = repeat("| c ", 8'000) + "|\n";
  const auto blocks = parse_markdown(header + delimiter + repeat(row, 10));
  ASSERT_FALSE(blocks.empty());
  for (const auto& block : blocks) EXPECT_EQ(block.get<blocks::Table>(), nullptr);
  EXPECT_NE(shape_of(blocks).text.find("|---|---|"), std::string::npos);

  // At the bound the table is still a table, and fenced code is left as written.
  const std::string narrow =
      repeat("| h ", kMaxTableColumns) + "|\n" + repeat("|---", kMaxTableColumns) + "|\n";
  const auto table = parse_markdown(narrow);
  ASSERT_EQ(table.size(), 1u);
  ASSERT_NE(table[0].get<blocks::Table>(), nullptr);
  EXPECT_EQ(table[0].get<blocks::Table>()->header.size(), kMaxTableColumns);

  // Wide body rows in a narrow table: the cells past the last column are
  // dropped as always, and the text outside tables keeps every pipe.
  const auto wide_rows =
      parse_markdown("| a | b |\n|---|---|\n" + repeat(row, 10) + "\ntext " + row);
  ASSERT_EQ(wide_rows.size(), 2u);
  const auto* two = wide_rows[0].get<blocks::Table>();
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->rows.size(), 10u);
  EXPECT_EQ(two->rows[0].size(), 2u);
  EXPECT_EQ(plain_text(wide_rows[1].get<blocks::Paragraph>()->inlines),
            "text " + row.substr(0, row.size() - 1));

  const std::string code = "```\n" + delimiter + "```\n";
  const auto fenced = parse_markdown(code);
  ASSERT_EQ(fenced.size(), 1u);
  EXPECT_EQ(fenced[0].get<blocks::CodeBlock>()->code + "\n", delimiter);
}

TEST(HostileInput, LongTextsAreCutOnACharacterBoundary) {
  // "é" is two bytes; the cut falls in the middle of one at 1 MiB.
  const std::string text = "a" + repeat("é", 3 * kMaxTextBytes / 2);
  const auto cut = bounded_text(text);
  EXPECT_EQ(cut.size(), kMaxTextBytes - 1);
  EXPECT_EQ(cut.back(), "é"[1]);
  EXPECT_EQ(bounded_text("short"), "short");

  const auto blocks = parse_markdown(repeat("word ", 3 * kMaxTextBytes / 5));
  ASSERT_EQ(blocks.size(), 1u);
  const auto& paragraph = *blocks[0].get<blocks::Paragraph>();
  EXPECT_LE(plain_text(paragraph.inlines).size(), kMaxTextBytes);
  EXPECT_GE(plain_text(paragraph.inlines).size(), kMaxTextBytes - 8);

  const auto html = parse_html(repeat("<p>word</p>", 3 * kMaxTextBytes / 11));
  EXPECT_LE(html.size(), kMaxTextBytes / 11 + 1);
}

TEST(HostileInput, LongDescriptionListsSplitInOnePass) {
  const auto blocks = parse_markdown("term\n" + repeat(": definition\n", 60'000));
  ASSERT_EQ(blocks.size(), 60'001u);
  EXPECT_EQ(plain_text(blocks.back().get<blocks::Paragraph>()->inlines), "definition");
}

TEST(HostileInput, UnclosedQuotesInTagsStayLinear) {
  // Each "<" would scan to the end for its ">" if the scan started afresh.
  const auto blocks = parse_html(repeat("<a \"", 250'000));
  EXPECT_TRUE(blocks.empty() || shape_of(blocks).text.size() > 0);
}

}  // namespace
