#pragma once
// Text runs and lines: inline nodes to styled spans, the program's own line
// breaking over shaped clusters, line metrics and the emitted primitives.

#include "ui/components/markdown/layout/style.hpp"
#include "ui/components/markdown/model.hpp"

#include <QFont>

#include <cstdint>
#include <memory>
#include <vector>

namespace ui::components::markdown::layout {

// Shaped text kept from one layout pass to the next (the same document at
// another width, or with a picture loaded): only the line breaking is done
// again. Shapes are dropped when the font database changes.
class ShapeCache {
 public:
  struct Impl;
  ShapeCache();
  ~ShapeCache();
  ShapeCache(ShapeCache&&) noexcept;
  ShapeCache& operator=(ShapeCache&&) noexcept;
  void clear();
  [[nodiscard]] Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// The one font of a run, for layout and view alike: `size` in pixels, fractional.
[[nodiscard]] QFont markdown_font(const QString& family, double size, int weight, bool italic);

// The font that runs in this family and style are shaped with on this thread.
[[nodiscard]] QFont layout_font(const QString& family, double size, int weight, bool italic);

// Counts changes of the font database (a language switch raises one as it puts
// another CJK face behind the UI face): fonts and measures kept from an older
// count are stale.
[[nodiscard]] std::uint64_t font_generation();

// Rounds half away from zero to a multiple of 1/64.
[[nodiscard]] double round64(double value);

// Raises the content width, rounds the box to 1/64 and appends.
void push_primitive(LayoutContext& context, LayoutPrimitive primitive);

// Runs of white space become one space, at the ends too; texts without any
// white space or with nothing else stay as they are.
[[nodiscard]] QString normalize_whitespace(const QString& text);

// One text item per line of `text`, each followed by a line break.
[[nodiscard]] Inlines line_items(std::string_view text);

[[nodiscard]] std::vector<TextSpan> inline_spans(const Inlines& inlines, const SpanStyle& style,
                                                 LayoutContext& context);

// The break rules' character sets.
[[nodiscard]] bool no_break_before(char32_t c);
[[nodiscard]] bool no_break_after(char32_t c);
[[nodiscard]] bool is_wide(char32_t c);

// Widths of shaped spans before breaking: the total advance (inline code with
// its overhangs) and the widest run between two break opportunities.
struct SpanWidths {
  double natural = 0;
  double widest_word = 0;
};

// Spans shaped once, broken into lines at a width, placed at any position.
class Paragraph {
 public:
  struct Impl;
  // Shapes and breaks at `max_width`.
  Paragraph(LayoutContext& context, std::vector<TextSpan> spans, double max_width, bool wrap,
            bool preserve_newlines);
  // Shapes only; break_lines() before width(), height() or place().
  Paragraph(LayoutContext& context, std::vector<TextSpan> spans, bool preserve_newlines);
  ~Paragraph();
  Paragraph(Paragraph&&) noexcept;
  [[nodiscard]] SpanWidths widths() const;
  void break_lines(double max_width, bool wrap);
  [[nodiscard]] double width() const;
  [[nodiscard]] double height() const;
  // Appends the primitives with the top-left corner at (x, y).
  void place(LayoutContext& context, double x, double y) const;

 private:
  std::unique_ptr<Impl> impl_;
};

// One run shaped without breaking (list markers, check marks).
struct RunMetrics {
  double width = 0;
  double ascent = 0;
  double descent = 0;
};
[[nodiscard]] RunMetrics measure_run(const QString& family, const QString& text, double size,
                                     int weight, bool italic);

// Lays the inlines out at (x, y) within max_width; returns the height.
double layout_paragraph(LayoutContext& context, const Inlines& inlines, const SpanStyle& style,
                        double x, double y, double max_width);

}  // namespace ui::components::markdown::layout
