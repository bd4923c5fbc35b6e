/*
 * Draws a picture through a rounded clip path built in item coordinates at paint time. The picture
 * comes from one of two places: a QImage set directly wins, and the one loaded from the source URL
 * shows when that is null. Each setter drops an unchanged value, then signals and schedules a
 * repaint.
 */
#include "ui/widgets/rounded_image.hpp"

#include <QPainter>
#include <QPainterPath>

#include "ui/widgets/image_format.hpp"

namespace ui::widgets {

namespace {

QImage load_local(const QUrl& url) {
  if (url.isLocalFile()) return read_image(url.toLocalFile());
  if (url.scheme() == QLatin1String("qrc")) return read_image(QLatin1Char(':') + url.path());
  return {};
}

}  // namespace

RoundedImage::RoundedImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
  setAntialiasing(true);
}

void RoundedImage::set_source(const QUrl& source) {
  if (source_ == source) return;
  source_ = source;
  loaded_ = load_local(source_);
  emit sourceChanged();
  update();
}

void RoundedImage::set_image(const QVariant& image) {
  const QImage next =
      image.metaType() == QMetaType::fromType<QImage>() ? image.value<QImage>() : QImage();
  // Compares image identity, not pixels, so nothing is walked. Null images share one key, and
  // clearing an already empty picture does nothing.
  if (image_.cacheKey() == next.cacheKey()) return;
  image_ = next;
  emit imageChanged();
  update();
}

void RoundedImage::set_radius(qreal radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  emit radiusChanged();
  update();
}

void RoundedImage::set_cover(bool cover) {
  if (cover_ == cover) return;
  cover_ = cover;
  emit coverChanged();
  update();
}

void RoundedImage::paint(QPainter* painter) {
  const QImage& picture = image_.isNull() ? loaded_ : image_;
  if (picture.isNull() || width() <= 0 || height() <= 0) return;
  const QRectF box(0, 0, width(), height());
  const qreal r = std::min({radius_, box.width() / 2, box.height() / 2});
  QPainterPath clip;
  clip.addRoundedRect(box, r, r);
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->setClipPath(clip);
  QSizeF size = picture.size();
  size.scale(box.size(), cover_ ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
  // Centres the scaled picture. A 200x100 picture in a 100x100 box becomes 200x100 at x = -50 with
  // cover, its sides clipped, and 100x50 at y = 25 without.
  const QRectF target((box.width() - size.width()) / 2, (box.height() - size.height()) / 2,
                      size.width(), size.height());
  painter->drawImage(target, picture);
}

}  // namespace ui::widgets
