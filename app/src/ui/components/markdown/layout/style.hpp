#pragma once
// The records of a layout pass: the style with its defaults, the styled text
// spans, the flat list of drawing primitives and the details regions.

#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui::components::markdown {

namespace layout {
class ShapeCache;
}

// Colour roles; the UI maps each to a colour of its palette by name.
enum class ColorRole : std::uint8_t {
  Text = 0,
  Heading = 1,
  Link = 2,
  CodeText = 3,
  CodeBackground = 4,
  CodeBlockText = 5,
  CodeBlockBackground = 6,
  QuoteText = 7,
  QuoteBar = 8,
  TableBorder = 9,
  TableHeadText = 10,
  TableHeadBackground = 11,
  Rule = 12,
  Strike = 13,
  Marker = 14,
  Placeholder = 15,
};
[[nodiscard]] std::string_view to_name(ColorRole role);

struct MarkdownStyle {
  std::string body_family;  // empty: the default family
  std::string monospace_family = "monospace";
  std::array<bool, 6> heading_rules{true, true, false, false, false, false};
  double heading_rule_thickness = 1.0;
  double heading_rule_offset = 0.3;
  std::array<double, 6> heading_scales{2.0, 1.5, 1.25, 1.0, 0.83, 0.67};
  double base_size = 14.0;
  double paragraph_line_height = 1.6;
  double heading_line_height = 1.25;
  double paragraph_gap = 16.0;
  double heading_gap = 16.0;
  double list_gap = 16.0;
  double list_indent = 28.0;
  double item_gap = 3.5;
  double marker_gap = 7.0;
  double quote_gap = 16.0;
  double quote_padding = 14.0;
  double quote_bar_width = 3.5;
  double code_block_gap = 16.0;
  double code_block_padding = 16.0;
  double code_block_radius = 8.0;
  double rule_margin = 24.0;
  double rule_thickness = 3.5;
  double table_gap = 16.0;
  double cell_padding_x = 13.0;
  double cell_padding_y = 6.0;
  double table_border = 1.0;
  double checkbox_gap = 7.0;
  double checkbox_size = 13.0;
  double footnote_margin = 16.0;
  double summary_size = 13.0;
  double summary_marker_x = 14.0;
  double summary_padding = 10.0;
  double details_head_value = 8.0;
  double summary_marker_size = 17.0;
  double summary_marker_gap = 8.0;
  double details_indent = 14.0;
  double details_body_gap = 8.0;
  double details_gap = 16.0;
  double code_scale = 0.85;
  double code_line_height = 1.45;
  std::array<double, 3> inline_code_factors{0.4, 0.25, 0.2};
  double code_background_radius = 6.0;
  double image_radius = 8.0;
  double image_gap = 16.0;
  double min_line_thickness = 1.0;
  int normal_weight = 400;
  int bold_weight = 700;
  int heading_weight = 600;
  bool code_block_wrap = false;
};

struct SpanLink {
  QString id;  // "l" followed by the pass's link number
  QString url;
};

struct SpanStyle {
  std::optional<SpanLink> link;
  double size = 14.0;
  double line_height = 1.6;
  int weight = 400;
  bool italic = false;
  bool monospace = false;
  bool code_background = false;
  bool strike = false;
  bool preserve_whitespace = false;
  ColorRole role = ColorRole::Text;
  double code_scale = 0.85;
  std::array<double, 3> code_factors{0.4, 0.25, 0.2};
  // Inline code only: background overhangs and the run padding.
  double overhang_x = 0;
  double padding_x = 0;
  double overhang_y = 0;
};

struct TextSpan {
  QString text;
  SpanStyle style;
  std::optional<QString> image_url;
};

enum class PrimitiveKind : std::uint8_t { Text = 0, Rect = 1, Image = 2 };

struct LayoutPrimitive {
  QString text;
  QString link_id;
  QString link_url;
  QImage image;  // null unless kind is Image
  float x = 0, y = 0, width = 0, height = 0;
  float size = 14.0f;
  float radius = 0;
  float border = 0;
  float underline = 0;
  std::uint16_t weight = 400;
  bool italic = false;
  bool monospace = false;
  bool filled = false;
  bool underlined = false;
  PrimitiveKind kind = PrimitiveKind::Text;
  ColorRole role = ColorRole::Text;
  ColorRole border_role = ColorRole::Text;
};

struct DetailsRegion {
  std::uint32_t index = 0;
  float x = 0, y = 0, width = 0;
  float head_height = 0;
  float head_value = 0;
  float marker_x = 0, marker_y = 0, marker_size = 0;
  float body_x = 0, body_top = 0, body_height = 0;
  float collapse_height = 0;
  float end = 0;
  bool open = false;
};

struct LoadedImage {
  QImage image;
  double width = 0;
  double height = 0;
};
// URL to its decoded image; nothing while it is not loaded.
using ImageLookup = std::function<std::optional<LoadedImage>(const QString& url)>;

struct LayoutContext {
  MarkdownStyle style;
  ImageLookup images;
  std::vector<LayoutPrimitive> primitives;
  std::vector<DetailsRegion> details;
  std::uint32_t link_counter = 0;
  std::uint32_t details_counter = 0;
  double content_width = 0;
  int depth = 0;  // nesting of the block being laid out
  // Shapes from earlier passes over the same text; none: every span is shaped.
  layout::ShapeCache* shapes = nullptr;
};

}  // namespace ui::components::markdown
