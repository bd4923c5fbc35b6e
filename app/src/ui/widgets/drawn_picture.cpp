#include "ui/widgets/drawn_picture.hpp"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace ui::widgets {

namespace {

QImage render_picture(const QString& svg, int width) {
  QSvgRenderer renderer(resource_path(svg));
  const QSizeF natural = renderer.defaultSize();
  if (!renderer.isValid() || width <= 0 || natural.width() <= 0) return {};
  const int height = static_cast<int>(std::lround(width * natural.height() / natural.width()));
  QImage out(width, std::max(height, 1), QImage::Format_ARGB32_Premultiplied);
  out.fill(Qt::transparent);
  QPainter painter(&out);
  renderer.render(&painter);
  painter.end();
  return out;
}

}  // namespace

QString resource_path(const QString& svg) {
  return svg.startsWith(QLatin1String("qrc:")) ? svg.mid(3) : svg;
}

// Parsing the file each time would cost more than drawing: the palette fade
// asks for a new tint of the same drawing every frame.
QImage drawn_picture(const QString& svg, int width) {
  static std::mutex mutex;
  static QHash<QPair<QString, int>, QImage> cache;
  const std::lock_guard lock(mutex);
  const auto key = qMakePair(svg, width);
  if (auto found = cache.constFind(key); found != cache.constEnd()) return *found;
  if (cache.size() >= 16) cache.clear();  // a handful of pictures in practice
  QImage picture = render_picture(svg, width);
  cache.insert(key, picture);
  return picture;
}

}  // namespace ui::widgets
