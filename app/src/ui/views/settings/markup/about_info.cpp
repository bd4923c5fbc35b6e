#include "about_info.hpp"

#include <QHash>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <mutex>

// PELMO_ABOUT_* from the build configuration.
#include "about_config.inc"

namespace ui::views::settings {

const AboutLinks& about_links() {
  static const AboutLinks links{
      .new_issue = QStringLiteral(PELMO_ABOUT_NEW_ISSUE_URL),
      .source = QStringLiteral(PELMO_ABOUT_SOURCE_URL),
      .catppuccin = QStringLiteral(PELMO_ABOUT_CATPPUCCIN_URL),
      .bmclapi = QStringLiteral(PELMO_ABOUT_BMCLAPI_URL),
      .usage_guidelines = QStringLiteral(PELMO_ABOUT_USAGE_GUIDELINES_URL),
      .inspiration_name = QString::fromUtf8(PELMO_ABOUT_INSPIRATION_NAME),
      .inspiration_url = QStringLiteral(PELMO_ABOUT_INSPIRATION_URL),
      .inspiration_picture = QStringLiteral("qrc:/qt/qml/Pelmo/assets/credits/inspiration.png"),
  };
  return links;
}

namespace {

QString resource_path(const QString& svg) {
  return svg.startsWith(QLatin1String("qrc:")) ? svg.mid(3) : svg;
}

}  // namespace

double picture_height(const QString& svg, double width) {
  QSvgRenderer renderer(resource_path(svg));
  const QSizeF natural = renderer.defaultSize();
  if (!renderer.isValid() || natural.width() <= 0) return 0;
  return width * natural.height() / natural.width();
}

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

// The drawing as rendered, by file and width: the palette fade asks for a new
// tint every frame, and parsing the file each time cost more than the tint.
QImage rendered_picture(const QString& svg, int width) {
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

}  // namespace

QImage tinted_picture(const QString& svg, const QColor& colour, int width) {
  QImage out = rendered_picture(svg, width);
  if (out.isNull()) return {};
  out.detach();
  // Keep the drawing's coverage, take the colour.
  QPainter painter(&out);
  painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
  painter.fillRect(out.rect(), colour);
  painter.end();
  return out;
}

}  // namespace ui::views::settings
