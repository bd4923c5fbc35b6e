/*
 * Lays a tree of markdown blocks out from top to bottom as positioned primitives and details
 * regions in a shared LayoutContext. layout_document resets the context and feeds the top-level
 * blocks to layout_block, which picks a function by kind; lists, quotes, details and footnotes
 * call back into it for their children. Each block function takes the top y and returns the y
 * where the next block starts, with its own trailing gap already included. layout_paragraph
 * differs: it returns a height, which callers add to y.
 */
#include "ui/components/markdown/layout/blocks.hpp"

#include "ui/components/markdown/layout/text.hpp"
#include "ui/components/markdown/limits.hpp"

#include <algorithm>
#include <numeric>

namespace ui::components::markdown::layout {
namespace {

// Positions are summed in double and narrowed to float only when they enter a primitive, so
// rounding does not build up down a long document.
LayoutPrimitive filled_rect(ColorRole role, double x, double y, double width, double height) {
  LayoutPrimitive rect;
  rect.kind = PrimitiveKind::Rect;
  rect.filled = true;
  rect.role = role;
  rect.x = float(x);
  rect.y = float(y);
  rect.width = float(width);
  rect.height = float(height);
  return rect;
}

// y is the top of the run, not its baseline: the height is ascent plus descent, and callers centre
// the run with that sum.
LayoutPrimitive text_run(const QString& text, double x, double y, const RunMetrics& metrics,
                         double size, int weight, ColorRole role) {
  LayoutPrimitive run;
  run.kind = PrimitiveKind::Text;
  run.text = text;
  run.x = float(x);
  run.y = float(y);
  run.width = float(metrics.width);
  run.height = float(metrics.ascent + metrics.descent);
  run.size = float(size);
  run.weight = std::uint16_t(weight);
  run.role = role;
  return run;
}

// The text of a block and everything in it, one line per paragraph; read
// without recursion so that any depth is safe.
std::string block_text(const MarkdownBlock& root) {
  std::string out;
  // Holds pointers into the tree, which must not change during the walk. The top is popped before
  // its children are pushed.
  std::vector<const MarkdownBlock*> stack{&root};
  // Empty texts add nothing, so the result has neither blank lines from them nor a newline at its
  // start.
  const auto line = [&](std::string text) {
    if (text.empty()) return;
    if (!out.empty()) out += '\n';
    out += text;
  };
  while (!stack.empty()) {
    const MarkdownBlock* block = stack.back();
    stack.pop_back();
    const auto push_all = [&](const Blocks& children) {
      // Pushed in reverse because the stack returns the last one first; the text then comes out in
      // document order.
      for (auto it = children.rbegin(); it != children.rend(); ++it) stack.push_back(&*it);
    };
    std::visit(
        [&](const auto& b) {
          using T = std::decay_t<decltype(b)>;
          if constexpr (std::is_same_v<T, blocks::Heading> ||
                        std::is_same_v<T, blocks::Paragraph>) {
            line(plain_text(b.inlines));
          } else if constexpr (std::is_same_v<T, blocks::CodeBlock>) {
            line(b.code);
          } else if constexpr (std::is_same_v<T, blocks::Text>) {
            line(b.text);
          } else if constexpr (std::is_same_v<T, blocks::Image>) {
            line(b.alt);
          } else if constexpr (std::is_same_v<T, blocks::List>) {
            // The items are reversed as well as the blocks inside them, so the first block of the
            // first item ends up on top.
            for (auto it = b.items.rbegin(); it != b.items.rend(); ++it) push_all(it->blocks);
          } else if constexpr (std::is_same_v<T, blocks::Quote>) {
            push_all(b.blocks);
          } else if constexpr (std::is_same_v<T, blocks::FootnoteDefinition>) {
            push_all(b.blocks);
          } else if constexpr (std::is_same_v<T, blocks::Details>) {
            // The summary is written at once, before the body is even popped, and so precedes it.
            // A kind without a branch here, such as a rule, adds no text.
            line(plain_text(b.summary));
            push_all(b.body);
          } else if constexpr (std::is_same_v<T, blocks::Table>) {
            std::string row;
            // Each cell is followed by a space, so a row of a and b reads "a b "; a missing header
            // leaves row empty and adds no line.
            for (const auto& cell : b.header) row += plain_text(cell.inlines) + " ";
            line(row);
            for (const auto& cells : b.rows) {
              row.clear();
              for (const auto& cell : cells) row += plain_text(cell.inlines) + " ";
              line(row);
            }
          }
        },
        block->value);
  }
  return out;
}

// Serves both plain text blocks and the flattened text of blocks nested too deeply. Unlike an
// empty paragraph in layout_block, empty text still takes the paragraph gap.
double layout_text(LayoutContext& context, std::string_view text, double x, double y,
                   double width) {
  const double height =
      layout_paragraph(context, line_items(text), paragraph_style(context.style), x, y, width);
  return y + height + context.style.paragraph_gap;
}

double layout_heading(LayoutContext& context, const blocks::Heading& heading, double x, double y,
                      double width) {
  const MarkdownStyle& style = context.style;
  // Indexes heading_scales and heading_rules; levels above 5 share the entry at index 5.
  const std::size_t level = std::min<std::size_t>(heading.level, 5);
  SpanStyle span = paragraph_style(style);
  span.size = style.base_size * style.heading_scales[level];
  span.line_height = style.heading_line_height;
  span.weight = style.heading_weight;
  span.role = ColorRole::Heading;
  double next = y + layout_paragraph(context, heading.inlines, span, x, y, width);
  if (style.heading_rules[level]) {
    // The distance to the rule grows with the heading: base size 16, scale 2 and offset 0.25 put
    // it 8 below the text. A heading without a rule goes straight on to the gap.
    const double top = next + span.size * style.heading_rule_offset;
    push_primitive(context,
                   filled_rect(ColorRole::Rule, x, top, width, style.heading_rule_thickness));
    next = top + style.heading_rule_thickness;
  }
  return next + style.heading_gap;
}

double layout_code_block(LayoutContext& context, const blocks::CodeBlock& code, double x, double y,
                         double width) {
  const MarkdownStyle& style = context.style;
  SpanStyle span = paragraph_style(style);
  span.monospace = true;
  span.size = style.base_size * style.code_scale;
  span.line_height = style.code_line_height;
  span.role = ColorRole::CodeBlockText;
  span.preserve_whitespace = true;
  std::vector<TextSpan> spans;
  // Empty code gives a paragraph without spans, but the padded background is still drawn.
  if (!code.code.empty()) spans.push_back({QString::fromStdString(code.code), span, std::nullopt});
  const double padding = style.code_block_padding;
  // The text is broken into lines first because the background needs its height; the background is
  // pushed before the text is placed, so that it comes first in drawing order.
  const Paragraph text(context, std::move(spans), std::max(width - 2 * padding, 1.0),
                       style.code_block_wrap, true);
  const double height = text.height() + 2 * padding;
  auto background = filled_rect(ColorRole::CodeBlockBackground, x, y, width, height);
  background.radius = float(style.code_block_radius);
  push_primitive(context, std::move(background));
  text.place(context, x + padding, y + padding);
  return y + height + style.code_block_gap;
}

// The marker or checkbox does not advance next, so it stands beside the first line of the item's
// first child. The item gap comes before each item, the first included.
double layout_list(LayoutContext& context, const blocks::List& list, double x, double y,
                   double width) {
  const MarkdownStyle& style = context.style;
  const double content_x = x + style.list_indent;
  const double content_width = std::max(width - style.list_indent, 1.0);
  double next = y;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const MarkdownListItem& item = list.items[i];
    next += style.item_gap;
    if (item.task == TaskState::None) {
      list_marker(context, list.ordered, list.start + i, x, next, content_x);
    } else {
      const double size = style.checkbox_size;
      // The box ends checkbox_gap before the content but never starts left of the list. With x 0,
      // an indent of 24 and a gap of 6, a size of 14 gives 4, while a size of 20 would give -2 and
      // is held at 0.
      const double box_x = std::max(x, content_x - style.checkbox_gap - size);
      // Centres the box in one line of body text: a base size of 16, a line height of 1.5 and a
      // box of 14 leave 5 above it.
      const double box_y = next + (style.base_size * style.paragraph_line_height - size) / 2;
      LayoutPrimitive box;
      box.kind = PrimitiveKind::Rect;
      box.border = 1.0f;
      box.radius = 3.0f;
      box.role = box.border_role = ColorRole::Marker;
      box.x = float(box_x);
      box.y = float(box_y);
      box.width = box.height = float(size);
      push_primitive(context, std::move(box));
      if (item.task == TaskState::Checked) {
        const QString check = QStringLiteral("\u2713");
        const double check_size = 0.9 * size;
        // The tick is measured because its width and height depend on the font; the differences to
        // the box size are then halved to centre it.
        const auto metrics = measure_run(QString::fromStdString(style.body_family), check,
                                         check_size, style.bold_weight, false);
        push_primitive(context,
                       text_run(check, box_x + (size - metrics.width) / 2,
                                box_y + (size - metrics.ascent - metrics.descent) / 2, metrics,
                                check_size, style.bold_weight, ColorRole::Marker));
      }
    }
    for (const auto& child : item.blocks) {
      next = layout_list_child(context, child, list.tight, content_x, next, content_width);
    }
  }
  return next + style.list_gap;
}

// Direct paragraphs are laid out here rather than by layout_block, as only this way do they get
// the quote's text colour. Other children, nested quotes included, choose their own style.
double layout_quote(LayoutContext& context, const blocks::Quote& quote, double x, double y,
                    double width) {
  const MarkdownStyle& style = context.style;
  const double content_x = x + style.quote_bar_width + style.quote_padding;
  const double content_width = std::max(width - style.quote_bar_width - style.quote_padding, 1.0);
  SpanStyle span = paragraph_style(style);
  span.role = ColorRole::QuoteText;
  double next = y;
  for (const auto& child : quote.blocks) {
    if (const auto* paragraph = child.get<blocks::Paragraph>()) {
      next += layout_paragraph(context, paragraph->inlines, span, content_x, next, content_width) +
              style.paragraph_gap;
    } else {
      next = layout_block(context, child, content_x, next, content_width);
    }
  }
  // The bar can only be pushed after the children, since its height is what they took up, the last
  // child's gap included. A quote that took no height gets no bar.
  if (next > y) {
    push_primitive(context,
                   filled_rect(ColorRole::QuoteBar, x, y, style.quote_bar_width, next - y));
  }
  return next + style.quote_gap;
}

double layout_image(LayoutContext& context, const blocks::Image& image, double x, double y,
                    double width) {
  const MarkdownStyle& style = context.style;
  std::optional<LoadedImage> loaded;
  // The image source is optional. Without one, or when it returns nothing or a width of 0, the alt
  // text is laid out as a paragraph instead.
  if (context.images) loaded = context.images(QString::fromStdString(image.url));
  double height = 0;
  if (loaded && loaded->width > 0) {
    if (loaded->height > 0) {
      // Pictures shrink to the available width but are not enlarged. The height follows from the
      // shown width, so the proportions hold: 800 by 600 in a width of 400 becomes about 400 by
      // 300.
      const double shown_width = round64(std::min(width, loaded->width));
      height = round64(shown_width / (loaded->width / loaded->height));
      LayoutPrimitive picture;
      picture.kind = PrimitiveKind::Image;
      picture.image = loaded->image;
      picture.text = QString::fromStdString(image.alt);
      picture.radius = float(style.image_radius);
      picture.x = float(x);
      picture.y = float(y);
      picture.width = float(shown_width);
      picture.height = float(height);
      push_primitive(context, std::move(picture));
    }
  } else if (!image.alt.empty()) {
    height =
        layout_paragraph(context, {inlines::Text{image.alt}}, paragraph_style(style), x, y, width);
  }
  return y + height + style.image_gap;
}

double layout_details(LayoutContext& context, const blocks::Details& details, double x, double y,
                      double width) {
  const MarkdownStyle& style = context.style;
  // Without a summary there is nothing to click, so the body is laid out in place and neither a
  // region nor an index is used up.
  if (details.summary.empty()) {
    double next = y;
    for (const auto& child : details.body) next = layout_block(context, child, x, next, width);
    return next;
  }
  DetailsRegion region;
  region.index = context.details_counter++;
  // The region's place is taken now, so that nested sections follow it.
  const std::size_t slot = context.details.size();
  context.details.emplace_back();
  // The head is sized for one line of summary: padding 8, size 16 and line height 1.5 give 16 + 24
  // = 40. The marker is centred in this height further down.
  const double head_height =
      2 * style.summary_padding + style.summary_size * style.paragraph_line_height;
  const double text_offset =
      style.summary_marker_x + style.summary_marker_size + style.summary_marker_gap;
  SpanStyle span = paragraph_style(style);
  span.size = style.summary_size;
  (void)layout_paragraph(context, details.summary, span, x + text_offset, y + style.summary_padding,
                         std::max(width - text_offset, 1.0));
  const double body_x = x + style.details_indent;
  const double body_top = y + head_height + style.details_body_gap;
  double next = body_top;
  // The body is laid out whether the section is open or not. open is only recorded, and the
  // returned y counts the full body in both cases.
  for (const auto& child : details.body) {
    next = layout_block(context, child, body_x, next, std::max(width - style.details_indent, 1.0));
  }
  region.x = float(x);
  region.y = float(y);
  region.width = float(width);
  region.head_height = float(head_height);
  region.head_value = float(style.details_head_value);
  region.marker_x = float(x + style.summary_marker_x);
  region.marker_y = float(y + (head_height - style.summary_marker_size) / 2);
  region.marker_size = float(style.summary_marker_size);
  region.body_x = float(body_x);
  region.body_top = float(body_top);
  region.body_height = float(std::max(next - body_top, 0.0));
  // Body height plus the gap after it, so body_top + collapse_height is the same place as end,
  // apart from float rounding.
  region.collapse_height = float(region.body_height + style.details_gap);
  region.end = float(next + style.details_gap);
  region.open = details.open;
  // Written last, as the body's height is known only now; until here the slot holds a default
  // region.
  context.details[slot] = region;
  return next + style.details_gap;
}

// The number and the children share the list code, so a footnote lines up like an item of a loose
// ordered list. No gap is added at the end beyond what the children bring.
double layout_footnote(LayoutContext& context, const blocks::FootnoteDefinition& footnote, double x,
                       double y, double width) {
  const MarkdownStyle& style = context.style;
  push_primitive(context, filled_rect(ColorRole::Rule, x, y + style.footnote_margin, width,
                                      style.rule_thickness));
  double next = y + 2 * style.footnote_margin + style.rule_thickness + style.item_gap;
  list_marker(context, true, footnote.number, x, next, x + style.list_indent);
  for (const auto& child : footnote.blocks) {
    next = layout_list_child(context, child, false, x + style.list_indent, next,
                             std::max(width - style.list_indent, 1.0));
  }
  return next;
}

double layout_table(LayoutContext& context, const blocks::Table& table, double x, double y,
                    double width) {
  const MarkdownStyle& style = context.style;
  // Pointers to the rows of the table, header first, so that both kinds go through the same loops.
  // Rows may differ in length; the longest sets the number of columns.
  std::vector<const std::vector<MarkdownTableCell>*> rows;
  if (!table.header.empty()) rows.push_back(&table.header);
  for (const auto& row : table.rows) rows.push_back(&row);
  std::size_t columns = 0;
  for (const auto* row : rows) columns = std::max(columns, row->size());
  if (columns == 0) return y + style.table_gap;

  // What a cell needs besides its text: padding and border on the left and on the right.
  const double frame = 2 * (style.cell_padding_x + style.table_border);
  const auto cell_style = [&](const MarkdownTableCell& cell) {
    SpanStyle span = paragraph_style(style);
    if (cell.header) {
      span.weight = style.bold_weight;
      span.role = ColorRole::TableHeadText;
    }
    return span;
  };
  // Every cell is shaped once, in document order (so are its link ids), and
  // broken into lines when its column's width is known.
  std::vector<std::vector<Paragraph>> cells;
  std::vector<double> widths(columns, 0.0);
  std::vector<double> minimums(columns, 0.0);
  for (const auto* row : rows) {
    auto& shaped = cells.emplace_back();
    for (std::size_t c = 0; c < row->size(); ++c) {
      const auto& cell = (*row)[c];
      const auto& paragraph = shaped.emplace_back(
          context, inline_spans(cell.inlines, cell_style(cell), context), false);
      const auto measured = paragraph.widths();
      // natural is the width without wrapping and widest_word the least that keeps words whole;
      // each column takes the largest of both over its cells.
      widths[c] = std::max(widths[c], measured.natural + frame);
      minimums[c] = std::max(minimums[c], measured.widest_word + frame);
    }
  }
  const double total = std::accumulate(widths.begin(), widths.end(), 0.0);
  // A table that fits keeps its natural widths and is not stretched to the full width.
  if (total > width) {
    // Shrinks all columns in proportion, but none below twice the base size, so the sum can still
    // exceed width.
    for (auto& w : widths) w = std::max(width / total * w, 2 * style.base_size);
    double deficit = 0;
    double slack = 0;
    for (std::size_t c = 0; c < columns; ++c) {
      // Both sums are taken before any width changes. Widths of 400 and 200 in 300 become 200 and
      // 100; with minimums of 100 and 130 the deficit is 30 and the slack 100.
      if (widths[c] < minimums[c]) deficit += minimums[c] - widths[c];
      if (widths[c] > minimums[c]) slack += widths[c] - minimums[c];
    }
    // Slack is a divisor below, so it must be above 0.
    if (deficit > 0 && slack > 0) {
      // Columns that give room never go below their own minimum.
      const double moved = std::min(deficit, slack);
      for (std::size_t c = 0; c < columns; ++c) {
        if (widths[c] < minimums[c]) {
          widths[c] = minimums[c];
        } else if (widths[c] > minimums[c]) {
          // Each column gives in proportion to its own slack: in the example above the first drops
          // from 200 to 170 and the second rises to 130, again 300 in total. When the deficit is
          // larger than the slack, the givers end at their minimums and the table is wider than
          // width.
          widths[c] -= (widths[c] - minimums[c]) / slack * moved;
        }
      }
    }
  }
  double top = y;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const auto& row = *rows[r];
    auto& shaped = cells[r];
    std::vector<double> insets;
    double tallest = 0;
    for (std::size_t c = 0; c < row.size(); ++c) {
      // In a narrow column the padding gives way before the text does: with a base size of 16 and
      // a frame of 26, a column of 32 keeps an inset of 16 and 16 for text, while one of 100 keeps
      // the full 26.
      const double inset = std::min(frame, std::max(widths[c] - style.base_size, 0.0));
      insets.push_back(inset);
      // Lines are broken for the whole row before anything is placed, because each box needs the
      // height of the tallest cell.
      shaped[c].break_lines(std::max(widths[c] - inset, 1.0), true);
      tallest = std::max(tallest, shaped[c].height());
    }
    const double row_height = tallest + 2 * (style.table_border + style.cell_padding_y);
    double cell_x = x;
    for (std::size_t c = 0; c < row.size(); ++c) {
      const auto& cell = row[c];
      LayoutPrimitive box;
      box.kind = PrimitiveKind::Rect;
      box.border = float(style.table_border);
      box.border_role = ColorRole::TableBorder;
      box.filled = cell.header;
      box.role = ColorRole::TableHeadBackground;
      box.x = float(cell_x);
      box.y = float(top);
      box.width = float(widths[c]);
      box.height = float(row_height);
      push_primitive(context, std::move(box));
      // A cell's own alignment wins; the column's applies only when the cell has none and the
      // column has an entry.
      const CellAlignment alignment =
          cell.alignment != CellAlignment::None || c >= table.alignments.size()
              ? cell.alignment
              : table.alignments[c];
      const double f = alignment == CellAlignment::Center  ? 0.5
                       : alignment == CellAlignment::Right ? 1.0
                                                           : 0.0;
      // f is the share of the free room put before the text. A column of 100 with an inset of 26
      // and text of 40 has 34 free, so centred text starts at 13 + 17 = 30.
      shaped[c].place(
          context,
          cell_x + insets[c] / 2 + std::max(widths[c] - insets[c] - shaped[c].width(), 0.0) * f,
          top + style.table_border + style.cell_padding_y);
      cell_x += widths[c];
    }
    top += row_height;
  }
  return top + style.table_gap;
}

}  // namespace

// The common starting point: headings, code, quotes, summaries and table heads copy it and
// override single fields, so a field added here reaches all of them.
SpanStyle paragraph_style(const MarkdownStyle& style) {
  SpanStyle span;
  span.size = style.base_size;
  span.line_height = style.paragraph_line_height;
  span.weight = style.normal_weight;
  span.role = ColorRole::Text;
  span.code_scale = style.code_scale;
  span.code_factors = style.inline_code_factors;
  return span;
}

double layout_block(LayoutContext& context, const MarkdownBlock& block, double x, double y,
                    double width) {
  // Nested indents can use up the width; at least 1 is kept so that no block is laid out in a zero
  // or negative width.
  width = std::max(width, 1.0);
  if (context.depth >= kMaxDepth) {
    // Nesting this deep only comes from hostile input: its text is kept.
    return layout_text(context, block_text(block), x, y, width);
  }
  // Counts the nesting of layout_block calls. The returns below only leave the lambda, so the
  // decrement after the visit is still reached.
  ++context.depth;
  const double next = std::visit(
      [&](const auto& b) -> double {
        using T = std::decay_t<decltype(b)>;
        if constexpr (std::is_same_v<T, blocks::Heading>) {
          return layout_heading(context, b, x, y, width);
        } else if constexpr (std::is_same_v<T, blocks::Paragraph>) {
          // An empty paragraph takes no room, not even its gap.
          if (b.inlines.empty()) return y;
          return y +
                 layout_paragraph(context, b.inlines, paragraph_style(context.style), x, y, width) +
                 context.style.paragraph_gap;
        } else if constexpr (std::is_same_v<T, blocks::CodeBlock>) {
          return layout_code_block(context, b, x, y, width);
        } else if constexpr (std::is_same_v<T, blocks::List>) {
          return layout_list(context, b, x, y, width);
        } else if constexpr (std::is_same_v<T, blocks::Quote>) {
          return layout_quote(context, b, x, y, width);
        } else if constexpr (std::is_same_v<T, blocks::Rule>) {
          const auto& style = context.style;
          push_primitive(context, filled_rect(ColorRole::Rule, x, y + style.rule_margin, width,
                                              style.rule_thickness));
          return y + 2 * style.rule_margin + style.rule_thickness;
        } else if constexpr (std::is_same_v<T, blocks::Table>) {
          return layout_table(context, b, x, y, width);
        } else if constexpr (std::is_same_v<T, blocks::Image>) {
          return layout_image(context, b, x, y, width);
        } else if constexpr (std::is_same_v<T, blocks::Details>) {
          return layout_details(context, b, x, y, width);
        } else if constexpr (std::is_same_v<T, blocks::Text>) {
          return layout_text(context, b.text, x, y, width);
        } else if constexpr (std::is_same_v<T, blocks::FootnoteDefinition>) {
          return layout_footnote(context, b, x, y, width);
        }
      },
      block.value);
  --context.depth;
  return next;
}

// In a tight list a paragraph drops its paragraph gap, which leaves only the item gap between
// items. Other kinds of block keep their spacing, and a loose list goes through layout_block for
// everything.
double layout_list_child(LayoutContext& context, const MarkdownBlock& block, bool tight, double x,
                         double y, double width) {
  const auto* paragraph = block.get<blocks::Paragraph>();
  if (!tight || paragraph == nullptr) return layout_block(context, block, x, y, width);
  if (paragraph->inlines.empty()) return y;
  // layout_block is bypassed here, so its lower bound for the width is repeated.
  return y + layout_paragraph(context, paragraph->inlines, paragraph_style(context.style), x, y,
                              std::max(width, 1.0));
}

void list_marker(LayoutContext& context, bool ordered, std::uint64_t number, double list_x,
                 double y, double content_x) {
  const MarkdownStyle& style = context.style;
  const QString text = ordered ? QString::number(number) + u'.' : QStringLiteral("\u2022");
  const auto metrics = measure_run(QString::fromStdString(style.body_family), text, style.base_size,
                                   style.normal_weight, false);
  // Markers are aligned at their right end, so the dots of "9." and "10." line up. With list_x 0,
  // content at 24 and a gap of 6, a width of 13 starts at 5; a width of 31 would start at -13 and
  // is held at 0.
  const double x = std::max(list_x, content_x - style.marker_gap - metrics.width);
  // Centres the marker in the first text line: 24 high with a run of 19 moves it down by 2.5. A
  // run taller than the line starts at y instead of above it.
  const double offset =
      (style.base_size * style.paragraph_line_height - metrics.ascent - metrics.descent) / 2;
  push_primitive(context, text_run(text, x, offset > 0 ? y + offset : y, metrics, style.base_size,
                                   style.normal_weight, ColorRole::Text));
}

double layout_document(LayoutContext& context, const Blocks& blocks, double width) {
  // Everything a former run left behind is reset, so a context can be used again and link and
  // details numbers start from 0 each time.
  context.primitives.clear();
  context.details.clear();
  context.link_counter = 0;
  context.details_counter = 0;
  context.content_width = 0;
  context.depth = 0;
  double y = 0;
  for (const auto& block : blocks) y = layout_block(context, block, 0, y, std::max(width, 1.0));
  // The total height, which includes the gap after the last block.
  return y;
}

}  // namespace ui::components::markdown::layout
