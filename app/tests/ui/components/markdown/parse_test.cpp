/*
 * Parses short Markdown texts, writes the resulting tree in a compact notation and compares it
 * with the expected string. Most tests are tables of input and expected pairs handed to
 * expect_cases, which sends each input through parse_markdown and dump, so a change in the
 * notation touches nearly all expectations. One test repeats a parse on several threads against a
 * result computed beforehand. The last one leaves the parser out and flattens a list of inlines
 * built by hand.
 */
#include "ui/components/markdown/parse/parse.hpp"
#include "dump.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using namespace ui::components::markdown;
using markdown_test::dump;
using ui::components::markdown::parse::parse_markdown;

struct ParseCase {
  const char* input;
  const char* expected;
};

// A failing case prints its input and does not stop the ones after it.
void expect_cases(std::initializer_list<ParseCase> cases) {
  for (const auto& c : cases) EXPECT_EQ(dump(parse_markdown(c.input)), c.expected) << c.input;
}

// Heading levels count from zero, so one hash is H0 and six are H5. A plain line end becomes a
// text of one space, while two trailing spaces or a backslash give BR. Of the code block's info
// string the first word remains, in lower case, and blank lines at the end of the code are
// dropped. A tilde marks a loose list, and the number after OL is the first one written.
TEST(MarkdownParse, ConvertsBlocks) {
  expect_cases({
      {"", "[]"},
      {"# One\n###### Six", "[H0['One'] H5['Six']]"},
      {"a\nb  \nc\\\nd", "[P['a' ' ' 'b' BR 'c' BR 'd']]"},
      {"> quoted\n\n---", "[Quote[P['quoted']] Rule]"},
      {"```JSON extra\n{}\n\n\n```", "[Code(json)'{}']"},
      {"```\nplain\n```", "[Code()'plain']"},
      {"3. a\n4. b", "[OL3([P['a']] [P['b']])]"},
      {"- a\n\n- b", "[UL~([P['a']] [P['b']])]"},
      {"- [ ] open\n- [x] done\n- plain", "[UL([ ][P['open']] [x][P['done']] [P['plain']])]"},
      {"*em* **strong** ~~gone~~ `code`",
       "[P[Em['em'] ' ' Strong['strong'] ' ' Del['gone'] ' ' Code'code']]"},
      {"[text](https://x \"T\") and https://bare.example",
       "[P[Link(https://x T)['text'] ' and ' Link(https://bare.example)['https://bare.example']]]"},
      // Inline tags vanish and their text stays, unstyled.
      {"a <b>word</b> c", "[P['a ' 'word' ' c']]"},
  });
}

TEST(MarkdownParse, LoneImagesBecomeImageBlocks) {
  expect_cases({
      {"![alt *x*](a.png)", "[Image(a.png|alt )]"},
      {"see ![i](a.png)", "[P['see ' Img(a.png|i)]]"},
      {"- ![i](a.png)", "[UL([Image(a.png|i)])]"},
      // In a tight list nested in another list's item the paragraph stays.
      {"- x\n  - ![i](a.png)", "[UL([P['x'] UL([P[Img(a.png|i)]])])]"},
      {"- x\n  - ![i](a.png)\n\n  - y", "[UL([P['x'] UL~([Image(a.png|i)] [P['y']])])]"},
  });
}

// A row shorter than the header is filled up: the third cell is empty but still has its column's
// right alignment.
TEST(MarkdownParse, ReadsTables) {
  expect_cases({
      {"| a | b | c |\n|:--|:-:|--:|\n| 1 | 2 |",
       "[Table(LCR){thL['a'] thC['b'] thR['c']}"
       "{tdL['1'] tdC['2'] tdR[]}]"},
      {"| only | header |\n|---|---|", "[Table(--){th-['only'] th-['header']}]"},
  });
}

// Blank lines split the tags and the content into separate blocks, and those up to the closing tag
// become the body; a closing tag with no opening one is dropped. The summary keeps its inline
// styles and decodes entities. In HTML shown as text each tag leaves a space instead, so "raw</b>
// html" comes out with two.
TEST(MarkdownParse, FollowsTheDetailsConvention) {
  expect_cases({
      {"<details>\n<summary>More</summary>\n\nInside\n\n</details>\n\nAfter",
       "[Details['More'][P['Inside']] P['After']]"},
      {"<details open>\n\nx\n\n</details>", "[Details+[][P['x']]]"},
      {"<details data-open=\"1\">\n\nx\n\n</details>", "[Details[][P['x']]]"},
      {"<details openly>\n\nx\n\n</details>", "[Details+[][P['x']]]"},
      // One HTML block holding all of it: the summary, an empty body, then the block's text.
      {"<details><summary>A</summary>B</details>", "[Details['A'][] Text'A B']"},
      // Never closed: the rest of its container is its body.
      {"> <details>\n> <summary>S</summary>\n>\n> in quote\n\noutside",
       "[Quote[Details['S'][P['in quote']]] P['outside']]"},
      {"</details>\n\ntext", "[P['text']]"},
      {"<div>\n<b>raw</b> html\n</div>", "[Text'raw  html']"},
      {"<summary><b>Bold</b> sum</summary>", "[Text'Bold  sum']"},
      {"<details>\n<summary><b>Bold</b> &amp; more</summary>\n\nx\n</details>",
       "[Details[Strong['Bold'] ' & more'][P['x']]]"},
  });
}

// The notation is label=number. A numeric label keeps its own number, so [^7] is 7 although it is
// the first note. References can come before their definitions, so their numbers are settled only
// once the definitions are known.
TEST(MarkdownParse, NumbersFootnotes) {
  expect_cases({
      {"Text[^note].\n\n[^note]: The note.",
       "[P['Text' Ref(note=1) '.'] Note(note=1)[P['The note.']]]"},
      {"A[^7]\n\n[^7]: Seven.", "[P['A' Ref(7=7)] Note(7=7)[P['Seven.']]]"},
      // Numbered in the order written, whatever the order of reference.
      {"x[^b] y[^a]\n\n[^a]: A\n[^b]: B",
       "[P['x' Ref(b=2) ' y' Ref(a=1)] Note(a=1)[P['A']] Note(b=2)[P['B']]]"},
      // The parser drops a definition nobody refers to and keeps a
      // reference without a definition as text.
      {"x[^gone]\n\n[^unused]: U", "[P['x[^gone]']]"},
      // Definitions go into a details section left open, and still number their references.
      {"<details>\n\nx[^note]\n\n[^note]: one",
       "[Details[][P['x' Ref(note=1)] Note(note=1)[P['one']]]]"},
  });
}

// Superscript can hold other inline styles. Description lists have no block of their own: terms
// and definitions become plain paragraphs. A definition needs a line before it and a space after
// the colon, otherwise the colon stays as text.
TEST(MarkdownParse, ReadsSuperscriptAndDescriptionLists) {
  expect_cases({
      {"x^2^", "[P['x' Sup['2']]]"},
      {"2^a*b*^", "[P['2' Sup['a' Em['b']]]]"},
      // White space inside is no superscript, nor are doubled carets.
      {"2^10 and 3^5", "[P['2^10 and 3^5']]"},
      {"a^^b^^", "[P['a^^b^^']]"},
      {"Term\n: Definition", "[P['Term'] P['Definition']]"},
      {"Term\n: One\n: Two *x*", "[P['Term'] P['One'] P['Two ' Em['x']]]"},
      {"- Term\n  : Def", "[UL([P['Term'] P['Def']])]"},
      {": not a term", "[P[': not a term']]"},
      {"a\n:b", "[P['a' ' ' ':b']]"},
  });
}

TEST(MarkdownParse, ParsesOnSeveralThreadsAtOnce) {
  const std::string text = "x^2^ ~~gone~~ | a |\n|---|\n| b |\n";
  // Computed before any thread starts, as the single-threaded reference for the 4 × 300 parses
  // below.
  const std::string expected = dump(parse_markdown(text));
  std::atomic<int> mismatches = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int k = 0; k < 300; ++k) {
        if (dump(parse_markdown(text)) != expected) ++mismatches;
      }
    });
  }
  // Joining first makes the count final, and keeps text and expected, which the threads hold by
  // reference, alive until they are done.
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(mismatches, 0);
}

TEST(PlainText, FlattensInlines) {
  const Inlines list{inlines::Text{"a"},
                     inlines::Strong{{inlines::Emphasis{{inlines::Text{"b"}}}}},
                     inlines::LineBreak{},
                     inlines::Code{"c"},
                     inlines::Link{"u", "", {inlines::Text{"d"}}},
                     inlines::Image{"u", "", "alt"},
                     inlines::FootnoteReference{3, "n"},
                     inlines::Superscript{{inlines::Text{"2"}}},
                     inlines::Strikethrough{{inlines::Text{"s"}}}};
  // A line break becomes one space, a link gives its text without the address, an image its
  // alternative text and a footnote reference its number in brackets, here [3], not its label.
  EXPECT_EQ(plain_text(list), "ab cdalt[3]2s");
}

}  // namespace
