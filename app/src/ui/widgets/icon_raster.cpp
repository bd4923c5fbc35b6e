/*
 * Turns the path text of a named icon into antialiased coverage images, then colours them on
 * request. On a miss in the mask map, icon_mask has draw_mask parse, place and paint the paths;
 * tint_icon multiplies that coverage by a colour and keeps the result in a second map. One
 * non-recursive mutex guards both maps, so code run under it must not call icon_mask, tint_icon or
 * forget_unused_icons. Images in use outlive their map entries, since masks are reference counted
 * and QImage shares its pixels.
 */
#include "ui/widgets/icon_raster.hpp"

#include "ui/widgets/icon_table.hpp"

#include <QPainter>
#include <QPen>
#include <QTransform>

#include <charconv>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace ui::widgets {

namespace {

bool is_space(char c) {
  return c == ' ' || c == ',' || c == '\t' || c == '\n' || c == '\r';
}

// Zero and -1 differ for the parser: Z is complete without numbers, while -1 makes it refuse the
// whole path, as for lowercase commands.
int arguments_of(char command) {
  switch (command) {
    case 'M':
    case 'L':
      return 2;
    case 'Q':
      return 4;
    case 'C':
      return 6;
    case 'Z':
      return 0;
    default:
      return -1;
  }
}

// Whatever changes a pixel of the mask must be compared here, or two different drawings would
// share one entry. The doubles compare exactly, so offsets of 0.25 and 0.2501 get a mask each.
struct MaskKey {
  QString name;
  double size;
  bool outline_only;
  double dpr;
  double dx;
  double dy;
  bool mirror_x;
  bool mirror_y;
  bool operator<(const MaskKey& o) const {
    return std::tie(name, size, outline_only, dpr, dx, dy, mirror_x, mirror_y) <
           std::tie(o.name, o.size, o.outline_only, o.dpr, o.dx, o.dy, o.mirror_x, o.mirror_y);
  }
};

// A path painted into a fresh coverage image. An image that was painted on
// keeps the painter's engine (its rasteriser's and stroker's buffers) for as
// long as it lives; the mask, kept for good, is a copy without it.
QImage coverage(const QPainterPath& path, QSize pixels, const QPen* pen) {
  QImage image(pixels, QImage::Format_Alpha8);
  image.fill(0);
  {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (pen != nullptr) {
      painter.strokePath(path, *pen);
    } else {
      painter.fillPath(path, Qt::black);
    }
  }
  return image.copy();
}

std::shared_ptr<const IconMask> draw_mask(const MaskKey& key) {
  QByteArray storage;
  const std::string_view name = icon_name_view(key.name, storage);
  const std::string_view stroke_data = icon_stroke_path(name);
  const std::string_view fill_data = key.outline_only ? std::string_view{} : icon_fill_path(name);
  if (stroke_data.empty() && fill_data.empty()) return nullptr;
  // Negated comparisons refuse NaN as well as zero and negative values.
  if (!(key.size > 0) || !(key.dpr > 0)) return nullptr;

  const double stroke_px = icon_stroke_width(name, key.size) * key.dpr;
  auto mask = std::make_shared<IconMask>();
  // Round caps and joins reach half the stroke past the path; one more pixel for
  // the antialiased edge.
  mask->margin = static_cast<int>(std::ceil(stroke_px / 2)) + 1;
  mask->placement = {QPointF(key.dx, key.dy), key.mirror_x, key.mirror_y};
  const int shifted = key.dx > 0 || key.dy > 0 ? 1 : 0;
  // With viewbox 512, stroke 32, size 24 and ratio 1.5 the stroke is 2.25 pixels, the margin
  // ceil(1.125) + 1 = 3 and the edge 36 + 6 = 42. An offset pushes the drawing right or down by
  // part of a pixel, which needs 43.
  const int edge = static_cast<int>(std::ceil(key.size * key.dpr)) + 2 * mask->margin + shifted;
  mask->pixels = QSize(edge, edge);
  const double scale = key.size / icon_viewbox(name) * key.dpr;
  const double box = key.size * key.dpr;
  const QTransform mirror(key.mirror_x ? -1 : 1, 0, 0, key.mirror_y ? -1 : 1,
                          key.mirror_x ? box : 0, key.mirror_y ? box : 0);
  // Applied left to right: scale to device pixels, flip inside the box, move past the margin. With
  // a box of 36 and a margin of 3, a mirrored x of 0 goes to 36 and ends at 39. The offset comes
  // after the flip, so mirroring does not reverse it.
  const QTransform place = QTransform::fromScale(scale, scale) * mirror *
                           QTransform::fromTranslate(mask->margin + key.dx, mask->margin + key.dy);

  if (const auto stroke = parse_icon_path(stroke_data); stroke && !stroke->isEmpty()) {
    // The path is already in device pixels when it is stroked, so the pen width is too.
    const QPen pen(Qt::black, stroke_px, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    mask->stroke = coverage(place.map(*stroke), mask->pixels, &pen);
  }
  if (auto fill = parse_icon_path(fill_data); fill && !fill->isEmpty()) {
    // Qt's default odd-even rule would leave holes where subpaths overlap.
    fill->setFillRule(Qt::WindingFill);
    mask->fill = coverage(place.map(*fill), mask->pixels, nullptr);
  }
  if (mask->stroke.isNull() && mask->fill.isNull()) return nullptr;
  return mask;
}

std::mutex& cache_lock() {
  static std::mutex lock;
  return lock;
}

// Both guarded by cache_lock().
std::map<MaskKey, std::shared_ptr<const IconMask>>& masks() {
  static std::map<MaskKey, std::shared_ptr<const IconMask>> kept;
  return kept;
}
// A tinted picture names its mask by address, and holds the mask so that the
// address names no other while the entry lasts.
struct Tinted {
  std::shared_ptr<const IconMask> mask;
  QImage picture;
};
std::map<std::pair<const IconMask*, QRgb>, Tinted>& tinted() {
  static std::map<std::pair<const IconMask*, QRgb>, Tinted> kept;
  return kept;
}

// x / 255, rounded, for x in [0, 255 * 255].
int div_255(int x) {
  return (x + (x >> 8) + 0x80) >> 8;
}

// A palette fade asks for a new colour every frame; old ones are dropped in bulk.
constexpr size_t kTintedKept = 512;

}  // namespace

std::string_view icon_name_view(const QString& name, QByteArray& storage) {
  storage = name.toUtf8();
  return {storage.constData(), static_cast<size_t>(storage.size())};
}

QString icon_text(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Empty data gives an empty path, not nullopt, so draw_mask also asks isEmpty().
std::optional<QPainterPath> parse_icon_path(std::string_view data) {
  QPainterPath path;
  char command = 0;
  std::vector<double> args;
  size_t i = 0;
  // Draws the pending command once its numbers are complete: when the next letter arrives, or at
  // the end of the data. M0 0 10 0 10 10 holds six numbers, two per step: a move to 0,0, then
  // lines to 10,0 and 10,10.
  auto flush = [&]() -> bool {
    const int need = arguments_of(command);
    if (need < 0) return false;
    if (need == 0) {
      if (!args.empty()) return false;
      path.closeSubpath();
      return true;
    }
    if (args.empty() || args.size() % need != 0) return false;
    for (size_t at = 0; at < args.size(); at += need) {
      const double* a = args.data() + at;
      switch (command) {
        case 'M':
          if (at == 0) {
            path.moveTo(a[0], a[1]);
          } else {
            path.lineTo(a[0], a[1]);
          }
          break;
        case 'L':
          path.lineTo(a[0], a[1]);
          break;
        case 'Q':
          path.quadTo(a[0], a[1], a[2], a[3]);
          break;
        case 'C':
          path.cubicTo(a[0], a[1], a[2], a[3], a[4], a[5]);
          break;
      }
    }
    return true;
  };
  while (i < data.size()) {
    const char c = data[i];
    if (is_space(c)) {
      ++i;
    } else if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      if (command != 0 && !flush()) return std::nullopt;
      if (command == 0 && c != 'M') return std::nullopt;
      command = c;
      args.clear();
      ++i;
    } else {
      double value = 0;
      const auto [end, error] = std::from_chars(data.data() + i, data.data() + data.size(), value);
      // The text -inf does not start with a letter, so from_chars reads it and the finite check
      // has to refuse it.
      if (error != std::errc() || command == 0 || !std::isfinite(value)) return std::nullopt;
      args.push_back(value);
      i = static_cast<size_t>(end - data.data());
    }
  }
  if (command != 0 && !flush()) return std::nullopt;
  return path;
}

std::shared_ptr<const IconMask> icon_mask(const QString& name, double size, bool outline_only,
                                          double dpr, IconPlacement placement) {
  MaskKey key{name,
              size,
              outline_only,
              dpr,
              placement.offset.x(),
              placement.offset.y(),
              placement.mirror_x,
              placement.mirror_y};
  std::lock_guard guard(cache_lock());
  if (auto it = masks().find(key); it != masks().end()) return it->second;
  // Drawn with the lock held, so a second thread asking for the same key waits and then finds it.
  // A null result is stored too, which spares an unknown name another table lookup.
  auto mask = draw_mask(key);
  masks().emplace(std::move(key), mask);
  return mask;
}

QImage tint_icon(const std::shared_ptr<const IconMask>& mask, QColor color) {
  if (!mask) return {};
  const QRgb rgba = color.rgba();
  {
    // Released before the pixel loop, so tinting holds no other thread up. Two threads may then
    // colour the same picture; emplace keeps the first, and the other caller still gets its own
    // equal one.
    std::lock_guard guard(cache_lock());
    if (auto it = tinted().find({mask.get(), rgba}); it != tinted().end())
      return it->second.picture;
  }
  QImage out(mask->pixels, QImage::Format_ARGB32_Premultiplied);
  const int alpha = qAlpha(rgba);
  const int r = qRed(rgba);
  const int g = qGreen(rgba);
  const int b = qBlue(rgba);
  for (int y = 0; y < out.height(); ++y) {
    const uchar* s = mask->stroke.isNull() ? nullptr : mask->stroke.constScanLine(y);
    const uchar* f = mask->fill.isNull() ? nullptr : mask->fill.constScanLine(y);
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      // At alpha 128 with full coverage in both images, as and af are 128 and a is 128 + 64 = 192,
      // denser than either paint alone.
      const int as = s ? div_255(alpha * s[x]) : 0;
      const int af = f ? div_255(alpha * f[x]) : 0;
      // The fill painted over the outline, both in the same colour.
      const int a = af + div_255(as * (255 - af));
      line[x] = qRgba(div_255(r * a), div_255(g * a), div_255(b * a), a);
    }
  }
  std::lock_guard guard(cache_lock());
  if (tinted().size() >= kTintedKept) tinted().clear();
  tinted().emplace(std::make_pair(mask.get(), rgba), Tinted{mask, out});
  return out;
}

std::size_t forget_unused_icons() {
  std::lock_guard guard(cache_lock());
  const std::size_t before = masks().size() + tinted().size();
  // A picture no item shows any more goes first: it holds its mask.
  std::erase_if(tinted(), [](const auto& entry) { return entry.second.picture.isDetached(); });
  // A count of one means only the map holds the mask. It cannot rise meanwhile, because icon_mask
  // copies from the map under this same lock.
  std::erase_if(masks(), [](const auto& entry) { return entry.second.use_count() == 1; });
  return before - masks().size() - tinted().size();
}

}  // namespace ui::widgets
