/*
 * Checks the HTML reader stage by stage: decoding entities, cutting tokens, collecting visible
 * text and building the block tree. All tests but the tokenizer's are tables of inputs and
 * expected results. The tree tests compare the text form made by dump, so a change to that form
 * has to be matched here.
 */
#include "ui/components/markdown/parse/html/html.hpp"
#include "dump.hpp"

#include <gtest/gtest.h>

namespace {

using namespace ui::components::markdown;
using namespace ui::components::markdown::parse::html;
using markdown_test::dump;

struct Case {
  const char* input;
  const char* expected;
};

// 0x41 and 65 are both A, and the x may be of either case. What does not decode is copied
// unchanged, and its ampersand does not use up the next one, so a doubled ampersand before amp;
// yields two.
TEST(HtmlEntities, DecodesTheTableAndNumbersAndKeepsTheRest) {
  const Case cases[] = {
      {"a &amp; b", "a & b"},
      {"&#x41;&#65;&#X42;", "AAB"},
      {"&#xD800;", "&#xD800;"},      // a surrogate is no character
      {"&#x110000;", "&#x110000;"},  // beyond Unicode
      {"&nbsp;&hellip;&check;&star;", "\u00a0\u2026\u2713\u2605"},
      {"&AMP;", "&AMP;"},  // names match case-sensitively
      {"&unknown;", "&unknown;"},
      {"&amp no semicolon soon;", "&amp no semicolon soon;"},  // none within 12 bytes
      {"&&amp;", "&&"},
      {"tail &", "tail &"},
  };
  for (const auto& c : cases) EXPECT_EQ(decode_entities(c.input), c.expected) << c.input;
}

TEST(HtmlTokenizer, CutsTagsTextAndAttributes) {
  const auto tokens =
      tokenize_html("<IMG SRC=\"a.png\" alt='x > y' data-x=1 / hidden title=&quot;t&quot;/>tail");
  ASSERT_EQ(tokens.size(), 2u);
  const auto& tag = std::get<StartTag>(tokens[0]);
  EXPECT_EQ(tag.name, "img");
  EXPECT_TRUE(tag.self_closing);
  const std::vector<HtmlAttribute> expected{
      {"src", "a.png"}, {"alt", "x > y"}, {"data-x", "1"}, {"hidden", ""}, {"title", "\"t\""}};
  // Attributes keep their source order. A > inside quotes does not end the tag, a name without a
  // value gets an empty one, and neither slash ends up in a name or value.
  EXPECT_EQ(tag.attributes, expected);
  EXPECT_EQ(std::get<TextToken>(tokens[1]).text, "tail");
  EXPECT_EQ(find_attribute(tag.attributes, "alt"), "x > y");
  // The tokenizer lowers the names and the lookup is exact, so callers have to ask in lower case.
  EXPECT_EQ(find_attribute(tag.attributes, "ALT"), std::nullopt);
}

TEST(HtmlText, KeepsVisibleTextOnly) {
  const Case cases[] = {
      {"<p>  Hello   <b>world</b>\n</p>", "Hello  world"},  // "Hello " and "world"
      {"a < b", "a < b"},                                   // no closing ">": literal
      {"x<3>y", "xy"},                                      // "<" and a digit up to ">" vanishes
      {"a<!-- hidden -->b", "ab"},
      {"a<!-- never closed", "a"},
      {"<!DOCTYPE html><?xml x?>t", "t"},
      {"</ >< >t</>", "t"},
  };
  // The first row gets two blanks: the one kept after Hello and one between the pieces of text. A
  // comment adds no such blank, so a and b join.
  for (const auto& c : cases) EXPECT_EQ(html_text(c.input), c.expected) << c.input;
}

// Inside p, formatting is kept; in a div or loose text, b and i give only their text. A span
// becomes emphasis when it holds text and an element, and plain text when it holds text alone.
// Directly nested b and strong merge into one. An h2 is read as level 1, an unreadable start falls
// back to 1, and a paragraph holding only an image becomes an image block.
TEST(HtmlReader, ReadsBlocksAndInlines) {
  const Case cases[] = {
      {"<p>Hello <b>world</b></p>", "[P['Hello ' Strong['world']]]"},
      {"<p>   spaced</p>", "[P['spaced']]"},
      {"<h2>Title <em>x</em></h2><hr>", "[H1['Title ' Em['x']] Rule]"},
      {"<ol start=3><li>a</li><li>b</li></ol>", "[OL3([P['a']] [P['b']])]"},
      {"<ol start=x><li>a</li></ol>", "[OL1([P['a']])]"},
      {"<ul><li>a<ul><li>b</li></ul></li><li>c</li></ul>", "[UL([P['a'] UL([P['b']])] [P['c']])]"},
      {"<blockquote><p>q</p></blockquote>", "[Quote[P['q']]]"},
      {"<pre><code>int x;</code></pre>", "[Code()'int x;']"},
      // Preformatted text keeps its lines and indentation.
      {"<pre>\nif (a) {\n    b();\n}\n\n</pre>", "[Code()'if (a) {\n    b();\n}']"},
      {"<pre><code class=x>a  &lt;b&gt;\n  c</code></pre><p>x   y</p>",
       "[Code()'a  <b>\n  c' P['x y']]"},
      {"<script>alert(1)</script><style>p{}</style><p>t</p>", "[P['t']]"},
      {"<script>if (a<b) { x('</p>') }</script><p>t</p>", "[]"},  // swallowed to the end
      {"<p>a<svg/>b</p>", "[P['a' 'b']]"},
      {"<p><span>one</span></p>", "[P['one']]"},
      {"<p><span>one <b>two</b></span></p>", "[P[Em['one ' Strong['two']]]]"},
      {"<p><b><strong>x</strong></b></p>", "[P[Strong['x']]]"},
      {"<p><code>a <b>b</b></code> <sup>2</sup> <del>d</del></p>",
       "[P[Code'a b' ' ' Sup['2'] ' ' Del['d']]]"},
      {"<div><b>bold</b> <i>italic</i></div>", "[P['bold' ' ' 'italic']]"},
      {"<p><a href=\"https://x\" title=t>go</a><a href=y></a></p>", "[P[Link(https://x t)['go']]]"},
      {"<p><img src=a.png alt=A></p>", "[Image(a.png|A)]"},
      {"<p>x<br>y</p>", "[P['x' BR 'y']]"},
      {"<p></p>", "[]"},
      {"loose <i>text</i>", "[P['loose ' 'text']]"},
      // A stray list item keeps its content.
      {"<li>alone</li>", "[P['alone']]"},
  };
  for (const auto& c : cases) EXPECT_EQ(dump(parse_html(c.input)), c.expected) << c.input;
}

// An end tag closes its own element and whatever is still open inside it: the blockquote's also
// ends the unclosed div, so the last paragraph stays outside the quote.
TEST(HtmlReader, GenericContainersEndAtTheirOwnEndTag) {
  const Case cases[] = {
      {"<ul><li><div>a</div></li><li>b</li></ul>", "[UL([P['a']] [P['b']])]"},
      {"<div><div>a</div>b</div><p>c</p>", "[P['a'] P['b'] P['c']]"},
      {"<blockquote><div>a</blockquote><p>after</p>", "[Quote[P['a']] P['after']]"},
      {"<div>never closed <p>p</p>", "[P['never closed'] P['p']]"},
  };
  for (const auto& c : cases) EXPECT_EQ(dump(parse_html(c.input)), c.expected) << c.input;
}

// A lone image becomes a block of its own, while one beside text stays inline in a paragraph. The
// link loses its target here, unlike a link inside p.
TEST(HtmlReader, ImagesAndBreaksInBlockContentAreKept) {
  const Case cases[] = {
      {"<div align=center><img src=banner.png alt=Banner></div>", "[Image(banner.png|Banner)]"},
      {"<div><img src=a.png> and text</div>", "[P[Img(a.png|) ' and text']]"},
      {"<div>one<br>two</div>", "[P['one' BR 'two']]"},
      // Other inline elements in block content still give only their content.
      {"<div><a href=x>link</a></div>", "[P['link']]"},
  };
  for (const auto& c : cases) EXPECT_EQ(dump(parse_html(c.input)), c.expected) << c.input;
}

// The column count follows the widest row, so three body cells give LLL above a two-cell header.
// The centred cell c changes only itself, not its column. Without a th the header stays empty, and
// short rows are not padded. A table without rows vanishes, but a single empty row keeps it.
TEST(HtmlReader, ReadsTables) {
  const Case cases[] = {
      {"<table><thead><tr><th>A</th><th align=right>B</th></tr></thead>"
       "<tbody><tr><td>1</td><td>2</td></tr></tbody></table>",
       "[Table(LR){thL['A'] thR['B']}{tdL['1'] tdL['2']}]"},
      // A th after a td: only the second cell is a header cell, and the row
      // with a th becomes the header.
      {"<table><tr><td>a</td><th>b</th></tr><tr><td align=center>c</td><td>d</td><td>e</td></tr>"
       "</table>",
       "[Table(LLL){tdL['a'] thL['b']}{tdC['c'] tdL['d'] tdL['e']}]"},
      {"<table><tr></tr></table>", "[Table(){}{}]"},
      // Paragraphs in a cell keep their text in that cell.
      {"<table><tr><td><p>a</p><p>b <b>c</b></p></td><td>d</td></tr><tr><td>e</td></tr></table>",
       "[Table(LL){}{tdL['a' 'b ' Strong['c']] tdL['d']}{tdL['e']}]"},
      {"<table></table>", "[]"},
  };
  for (const auto& c : cases) EXPECT_EQ(dump(parse_html(c.input)), c.expected) << c.input;
}

// The open attribute counts by its presence, without a value. When the summary is missing, the
// body is kept and the summary is an empty list.
TEST(HtmlReader, ReadsDetails) {
  const Case cases[] = {
      {"<details open><summary>More <b>info</b></summary><p>body</p></details>",
       "[Details+['More ' Strong['info']][P['body']]]"},
      {"<details><p>no summary</p></details>", "[Details[][P['no summary']]]"},
  };
  for (const auto& c : cases) EXPECT_EQ(dump(parse_html(c.input)), c.expected) << c.input;
}

}  // namespace
