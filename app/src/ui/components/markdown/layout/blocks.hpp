#pragma once
// Block layout: places each block kind with the text machinery and returns
// where the next block starts.

#include "ui/components/markdown/layout/style.hpp"
#include "ui/components/markdown/model.hpp"

namespace ui::components::markdown::layout {

// Paragraph text in the style's base size, line height and normal weight.
[[nodiscard]] SpanStyle paragraph_style(const MarkdownStyle& style);

double layout_block(LayoutContext& context, const MarkdownBlock& block, double x, double y,
                    double width);

double layout_list_child(LayoutContext& context, const MarkdownBlock& block, bool tight, double x,
                         double y, double width);

void list_marker(LayoutContext& context, bool ordered, std::uint64_t number, double list_x,
                 double y, double content_x);

// A whole pass: a fresh context's primitives and regions for the blocks at
// width `width`, starting at (0, 0). Returns the height.
double layout_document(LayoutContext& context, const Blocks& blocks, double width);

}  // namespace ui::components::markdown::layout
