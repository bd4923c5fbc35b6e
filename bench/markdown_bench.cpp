// A generated 200 KB project description (tables, code, lists, links, images
// not loaded yet, CJK text, 50 details sections): parse, lay out at 700 px and
// again at 500 px, against a QTextDocument laying the same text out as plain
// text at the same widths. Then the 1 MiB hostile inputs' parse against the
// 200 KB description's. Prints times and ratios (target: layout within 3×).

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QTextDocument>

#include <cstdio>
#include <string>

#include "best_of.hpp"
#include "ui/components/markdown/layout/blocks.hpp"
#include "ui/components/markdown/parse/parse.hpp"

namespace md = ui::components::markdown;

namespace {

// Whole sections are appended until the byte count reaches 200 KiB, so the result overshoots by
// less than one section. The section number goes into headings, links and class names, which keeps
// sections from being identical.
std::string description() {
  std::string text = "# Example Mod\n\n";
  int section = 0;
  while (text.size() < 200 * 1024) {
    const std::string n = std::to_string(section);
    text += "## Section " + n + "\n\n";
    text +=
        "This mod adds **new machines** and *automation* to the game. See the "
        "[wiki page " +
        n + "](https://example.com/wiki/page-" + n +
        ") for details, or join the [Discord](https://discord.example/invite). Version `1.2." + n +
        "` fixes ~~old bugs~~ and x^2^ scaling.\n\n";
    text += "![screenshot " + n + "](https://cdn.example/shot-" + n + ".png)\n\n";
    text +=
        "- Item one with a longer explanation that wraps onto a second line in the panel\n"
        "- Item two\n  1. nested step\n  2. another step\n- [x] done task\n- [ ] open task\n\n";
    text +=
        "| Block | Hardness | Tool |\n|:--|:-:|--:|\n| Copper machine | 3.5 | Pickaxe |\n"
        "| Steel frame | 5 | Pickaxe |\n| Rubber | 0.5 | Axe |\n\n";
    text += "```java\npublic class Machine" + n +
            " {\n    void tick() {\n        energy += 10;\n\n        update();\n    }\n}\n```\n\n";
    text +=
        "这个模组添加了新的机器和自动化功能，请参阅维基页面了解详细信息。日本語の説明もあります。\n"
        "\n";
    // Sections 0 to 49 get one. At roughly 1 KB a section, the text is still far below its limit
    // by then, so all 50 fit.
    if (section < 50) {
      text += "<details><summary>Changelog " + n +
              "</summary>\n\n- Fixed a crash when breaking machines\n- Added config option `speed`"
              "\n\n> Older worlds need a backup first.\n\n</details>\n\n";
    }
    ++section;
  }
  return text;
}

// The context is built anew on each call, so nothing kept in it carries over from one timed run to
// the next.
double lay_out(const md::Blocks& blocks, double width) {
  md::LayoutContext context;
  context.style.body_family = "DejaVu Sans";
  context.style.monospace_family = "DejaVu Sans Mono";
  // An empty optional for every address tells the layout that no image has loaded.
  context.images = [](const QString&) { return std::optional<md::LoadedImage>(); };
  return md::layout::layout_document(context, blocks, width);
}

// Asking for the size makes Qt finish a layout it may otherwise do lazily, so the timing covers
// the whole document.
double plain_layout(QTextDocument& document, double width) {
  document.setTextWidth(width);
  return document.documentLayout()->documentSize().height();
}

}  // namespace

int main(int argc, char** argv) {
  // Must be set before the application object is constructed, which is when Qt picks its platform.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::string text = description();
  std::printf("description: %zu bytes\n", text.size());

  md::Blocks blocks;
  // Each run replaces the blocks, and those of the last run are what both layouts below use.
  const double parse = best_of(5, 1, [&] { blocks = md::parse::parse_markdown(text); });
  double sink = 0;
  const double layout_700 = best_of(5, 1, [&] { sink += lay_out(blocks, 700); });
  const double layout_500 = best_of(5, 1, [&] { sink += lay_out(blocks, 500); });

  // The reference: the same text, plain, in Qt's own document layout.
  QTextDocument document;
  document.setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 11));
  document.setPlainText(QString::fromStdString(text));
  double reference_700 = 1e9;
  double reference_500 = 1e9;
  // The widths alternate so that no call repeats the width the document was last laid out at.
  for (int round = 0; round < 5; ++round) {
    reference_700 =
        std::min(reference_700, best_of(1, 1, [&] { sink += plain_layout(document, 700); }));
    reference_500 =
        std::min(reference_500, best_of(1, 1, [&] { sink += plain_layout(document, 500); }));
  }
  std::printf("parse                 %8.1f ms\n", parse * 1e3);
  std::printf("layout at 700 px      %8.1f ms  plain text document %8.1f ms  ratio %.2f\n",
              layout_700 * 1e3, reference_700 * 1e3, layout_700 / reference_700);
  std::printf("relayout at 500 px    %8.1f ms  plain text document %8.1f ms  ratio %.2f\n",
              layout_500 * 1e3, reference_500 * 1e3, layout_500 / reference_500);

  // Hostile inputs, each cut to 1 MiB by the reader.
  const std::size_t mib = std::size_t{1} << 20;
  // Header and delimiter rows need equal cell counts to form a table. Each grows by 4 bytes a turn
  // from 1, giving 65,536 columns in 262,145 bytes, and four such rows make about 1 MiB.
  std::string columns = "|";
  std::string delimiter = "|";
  while (columns.size() < mib / 4) {
    columns += " c |";
    delimiter += "---|";
  }
  const std::pair<const char*, std::string> hostile[] = {
      {"nested quotes", std::string(mib, '>') + "deep"},
      {"nested divs",
       [&] {
         std::string s;
         while (s.size() < mib) s += "<div>";
         return s + "deep";
       }()},
      {"nested lists",
       [&] {
         std::string s;
         while (s.size() < mib) s += "- ";
         return s + "deep";
       }()},
      {"wide table", columns + "\n" + delimiter + "\n" + columns + "\n" + columns},
      {"emphasis runs",
       [&] {
         // None of these openers is ever closed, so a parser that scanned ahead from each one
         // would take quadratic time.
         std::string s;
         while (s.size() < mib) s += "*a **b _c ~~d [e](";
         return s;
       }()},
  };
  for (const auto& [name, input] : hostile) {
    // The parsed result is destroyed inside the timed call, so freeing deep nesting counts too.
    // Input is about 5.1 times the description's size, so equal cost per byte gives a ratio near
    // 5.
    const double time =
        best_of(3, 1, [&] { sink += double(md::parse::parse_markdown(input).size()); });
    std::printf("hostile %-14s %8.1f ms  ratio to the description's parse %.2f\n", name, time * 1e3,
                time / parse);
  }
  // Printing something derived from the sum keeps the compiler from dropping the timed work.
  std::printf("(%g)\n", sink > 0 ? 1.0 : 0.0);
  return 0;
}
