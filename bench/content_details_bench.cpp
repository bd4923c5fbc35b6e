// The detail panel's description renderer on a generated 300 KB description
// (tables, code, lists, 50 <details> sections) against a 3 KB one: the first
// render (parse, layout, rows into the panel's model) and a relayout at a new
// width. Prints both times and their ratio beside the size ratio (aim: at or
// below it, so the cost grows no faster than the text).

#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "best_of.hpp"
#include "ui/components/markdown/layout/blocks.hpp"
#include "ui/components/markdown/parse/parse.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/overlays/content/body.hpp"
#include "ui/overlays/content/state.hpp"

namespace body = ui::overlays::content::body;
namespace md = ui::components::markdown;

namespace {

std::string description(std::size_t bytes) {
  std::string text = "# Example Mod\n\n";
  int section = 0;
  while (text.size() < bytes) {
    const std::string n = std::to_string(section);
    text += "## Section " + n +
            "\n\nThis mod adds **new machines** and *automation*. See the [wiki " + n +
            "](https://example.com/wiki/" + n + ") or version `1." + n + "`.\n\n";
    text += "- Item one with a longer explanation that wraps onto a second line\n- Item two\n\n";
    text += "| Block | Hardness |\n|:--|--:|\n| Copper | 3.5 |\n| Steel | 5 |\n\n";
    text += "```java\nclass Machine" + n + " {\n  void tick() { energy += 10; }\n}\n```\n\n";
    if (section < 50) {
      text += "<details><summary>Changelog " + n +
              "</summary>\n\n- Fixed a crash\n- Added `speed`\n\n</details>\n\n";
    }
    ++section;
  }
  return text;
}

struct Times {
  double relayout = 0;
  double parse = 0, shape_and_break = 0, rows = 0;  // the steps of the first render
};

// One first render, the previous description dropped first.
double first_render(ui::overlays::content::Overlay& o, const std::string& text) {
  return best_of(1, 1, [&] {
    o.description.reset();
    body::set_document(o, text, false);
    body::on_width_changed(o, 700);
  });
}

struct FirstRenders {
  double large = 1e9, small = 1e9;  // the best of each
  double ratio = 0;                 // the median of the rounds' ratios
};

// The first renders of the two descriptions in pairs, one right after the
// other: this machine's speed drifts by half within a run, so a ratio of two
// times taken apart measures the machine. The small one is rendered once
// more before it is timed, as the large one brings the caches another text.
FirstRenders first_renders(const std::string& large, const std::string& small) {
  FirstRenders out;
  auto big = std::make_shared<ui::overlays::content::Overlay>();
  auto little = std::make_shared<ui::overlays::content::Overlay>();
  std::vector<double> ratios;
  for (int round = 0; round < 15; ++round) {
    const double t_large = first_render(*big, large);
    (void)first_render(*little, small);
    const double t_small = first_render(*little, small);
    out.large = std::min(out.large, t_large);
    out.small = std::min(out.small, t_small);
    ratios.push_back(t_large / t_small);
  }
  std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 2, ratios.end());
  out.ratio = ratios[ratios.size() / 2];
  return out;
}

Times measure(const std::string& text) {
  Times times;
  auto overlay = std::make_shared<ui::overlays::content::Overlay>();
  auto& o = *overlay;
  double width = 700;
  (void)first_render(o, text);
  times.relayout = best_of(5, 1, [&] {
    width = width == 500 ? 520 : 500;
    body::on_width_changed(o, width);
  });
  // The steps on their own: the reader, the layout with a fresh shape cache,
  // and cutting the rows of a finished layout into the panel's model.
  times.parse = best_of(5, 1, [&] { (void)md::parse::parse_markdown(text); });
  const auto blocks = md::parse::parse_markdown(text);
  auto& state = *o.description;
  times.shape_and_break = best_of(5, 1, [&] {
    md::layout::ShapeCache shapes;
    md::LayoutContext context;
    context.style = state.style;
    context.shapes = &shapes;
    (void)md::layout::layout_document(context, blocks, 700);
  });
  times.rows = best_of(5, 1, [&] {
    std::vector<ui::widgets::MarkdownLine> lines;
    for (const auto& row : state.rows) lines.push_back(body::to_line(row, state.items));
    ui::globals::ContentOverlayBridge::get().detail_body_rows().set_rows({});
    ui::globals::ContentOverlayBridge::get().detail_body_rows().set_rows(std::move(lines));
  });
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ui::globals::UiGlobals globals(ui::globals::UiGlobals::Options{.watch_desktop = false});
  const std::string large = description(300 * 1024), small = description(3 * 1024);
  const Times big = measure(large), little = measure(small);
  const double size_ratio = double(large.size()) / double(small.size());
  std::printf("descriptions: %zu and %zu bytes (size ratio %.1f)\n", large.size(), small.size(),
              size_ratio);
  const FirstRenders first = first_renders(large, small);
  std::printf(
      "first render: %.2f ms vs %.3f ms (best of each), ratio %.1f (median of paired rounds)\n",
      first.large * 1e3, first.small * 1e3, first.ratio);
  std::printf("relayout:     %.2f ms vs %.3f ms, ratio %.1f\n", big.relayout * 1e3,
              little.relayout * 1e3, big.relayout / little.relayout);
  std::printf("  of which reading %.2f ms vs %.3f ms, ratio %.1f\n", big.parse * 1e3,
              little.parse * 1e3, big.parse / little.parse);
  std::printf("  of which layout %.2f ms vs %.3f ms, ratio %.1f\n", big.shape_and_break * 1e3,
              little.shape_and_break * 1e3, big.shape_and_break / little.shape_and_break);
  std::printf("  of which rows into the model %.2f ms vs %.3f ms, ratio %.1f\n", big.rows * 1e3,
              little.rows * 1e3, big.rows / little.rows);
  return 0;
}
