#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

namespace ui::widgets {

// An icon name as the table's key (kept alive by `storage`), and a table text as a string.
[[nodiscard]] std::string_view icon_name_view(const QString& name, QByteArray& storage);
[[nodiscard]] QString icon_text(std::string_view text);

// Reads the set's path data (absolute M, L, C, Q and Z; numbers after a command
// repeat it, after M they draw lines). Anything else gives nothing.
[[nodiscard]] std::optional<QPainterPath> parse_icon_path(std::string_view data);

// Where an icon falls on the window's pixel grid: its corner `offset` device pixels
// (each in [0, 1)) into a pixel, and whether it is shown mirrored along either axis
// (an icon turned upside down is drawn as the window shows it, then mirrored back).
struct IconPlacement {
  QPointF offset;
  bool mirror_x = false;
  bool mirror_y = false;
  bool operator==(const IconPlacement&) const = default;
};

// An icon drawn once at one size and pixel ratio: how much of each device pixel the
// outline and the filled shape cover. The images start `margin` device pixels above
// and left of the icon's top-left corner, so strokes past the edge are kept.
struct IconMask {
  QImage stroke;  // Alpha8, or null when the icon has no outline
  QImage fill;    // Alpha8, or null when it has no filled shape (or only its outline is shown)
  int margin = 0;
  IconPlacement placement;  // the icon's box lies at margin + offset in the images
  QSize pixels;             // size of both images
};

// The mask of `name` at `size` logical pixels, device pixel ratio `dpr` and
// `placement`, drawn on first use and then kept until forget_unused_icons() (any thread).
// Null for an unknown name, an empty icon or a size that draws nothing.
[[nodiscard]] std::shared_ptr<const IconMask> icon_mask(const QString& name, double size,
                                                        bool outline_only, double dpr,
                                                        IconPlacement placement = {});

// The mask in one colour, premultiplied: the filled shape laid over the outline, as
// two separate paints of that colour would be. Colours recently asked for are shared.
[[nodiscard]] QImage tint_icon(const std::shared_ptr<const IconMask>& mask, QColor color);

// Lets go of the masks and tinted pictures that no icon holds (an icon moving
// over the pixel grid leaves one per step it stood on, a scheme's fade one per
// colour); an icon on show keeps its own. Returns how many were let go.
std::size_t forget_unused_icons();

}  // namespace ui::widgets
