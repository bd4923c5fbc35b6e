#include "ui/widgets/rounded_box.hpp"

#include "ui/widgets/software_paint.hpp"

#include <QPainter>
#include <QPixmap>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRgba64>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <mutex>
#include <vector>

namespace ui::widgets {

namespace {

// What a box draws, as the renderer needs it.
struct Box {
  QRect rect;
  QColor color;
  QColor border_color;
  qreal radius = 0;
  qreal pen = 0;  // 0: no border
};

// A corner picture's look: boxes that agree on it share the picture.
struct CornerLook {
  int radius = 0;
  qreal pen = 0;
  qreal dpr = 1;
  QRgba64 color;
  QRgba64 border_color;
  bool operator==(const CornerLook& o) const {
    return radius == o.radius && pen == o.pen && dpr == o.dpr && color == o.color &&
           border_color == o.border_color;
  }
};

CornerLook look_of(const Box& box, int radius, qreal dpr) {
  return {radius, box.pen, dpr, box.color.rgba64(), box.border_color.rgba64()};
}

// A box's own corner picture, for corners too large to share: the shared
// ones stay after their boxes have gone.
struct OwnCorners {
  CornerLook look;
  QPixmap picture;
};

// Across, in device pixels.
constexpr int kLargestSharedCorners = 128;

// The four corners of a box of `radius`, one quarter each, as the toolkit's
// software rectangle draws them: the border's disc, the fill's disc inside it.
QPixmap draw_corners(const Box& box, int radius, qreal dpr) {
  const int width = static_cast<int>(std::lround(radius * 2 * dpr));
  QPixmap corners(width, width);
  corners.setDevicePixelRatio(dpr);
  corners.fill(Qt::transparent);
  {
    QPainter painter(&corners);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setPen(Qt::NoPen);
    const QRectF disc(0, 0, radius * 2, radius * 2);
    if (box.pen > 0) {
      painter.setBrush(box.border_color);
      painter.drawRoundedRect(disc, radius, radius);
    }
    if (radius > box.pen) {
      painter.setBrush(box.color);
      painter.drawRoundedRect(disc.marginsRemoved(QMarginsF(box.pen, box.pen, box.pen, box.pen)),
                              radius, radius);
    }
  }
  // A copy leaves behind the painter's engine, which the picture drawn on
  // would keep for as long as it lives.
  QPixmap kept = corners.copy();
  kept.setDevicePixelRatio(dpr);
  return kept;
}

// The corner pictures of the looks drawn lately. A colour that fades draws a
// new look every frame, so only the newest few are kept.
class CornerPictures {
 public:
  QPixmap get(const Box& box, int radius, qreal dpr) {
    const CornerLook look = look_of(box, radius, dpr);
    const std::lock_guard lock(mutex_);
    const auto found = std::ranges::find(entries_, look, &Entry::look);
    if (found != entries_.end()) {
      found->used = ++clock_;
      return found->picture;
    }
    if (entries_.size() >= kKept) {
      entries_.erase(std::ranges::min_element(entries_, {}, &Entry::used));
    }
    entries_.push_back({look, draw_corners(box, radius, dpr), ++clock_});
    return entries_.back().picture;
  }

 private:
  static constexpr std::size_t kKept = 48;
  struct Entry {
    CornerLook look;
    QPixmap picture;
    std::size_t used = 0;
  };
  std::mutex mutex_;
  std::vector<Entry> entries_;
  std::size_t clock_ = 0;
};

// Kept to the end: boxes may still draw while the program's statics go.
CornerPictures& corner_pictures() {
  static auto* pictures = new CornerPictures;
  return *pictures;
}

QPixmap corners_of(const Box& box, int radius, qreal dpr, OwnCorners& own) {
  if (std::lround(radius * 2 * dpr) <= kLargestSharedCorners) {
    return corner_pictures().get(box, radius, dpr);
  }
  const CornerLook look = look_of(box, radius, dpr);
  if (own.picture.isNull() || !(own.look == look)) own = {look, draw_corners(box, radius, dpr)};
  return own.picture;
}

void fill(QPainter& painter, QPointF from, QPointF to, const QColor& color) {
  const QRectF area(from, to);
  if (area.isValid()) painter.fillRect(area, color);
}

// The box straight on the device, in the toolkit's order: the border's
// strips, the corners, then the fill.
void paint_box(QPainter& painter, const Box& box, const QRect& rect, qreal dpr, OwnCorners& own) {
  const int radius = static_cast<int>(
      std::floor(std::min(std::min(rect.width(), rect.height()) * 0.5, box.radius)));
  const auto hints = painter.renderHints();
  painter.setRenderHint(QPainter::Antialiasing, false);
  const qreal x = rect.x(), y = rect.y(), w = rect.width(), h = rect.height();
  const qreal pen = box.pen;
  if (pen > 0) {
    // A border is never wider than half the box.
    const qreal bw = std::min(pen, w * 0.5), bh = std::min(pen, h * 0.5);
    const QColor& c = box.border_color;
    if (bw > radius) {
      fill(painter, {x + radius, y}, {x + w - radius, y + radius}, c);
      fill(painter, {x + bw, y + radius}, {x + w - bw, y + bh}, c);
      fill(painter, {x + radius, y + h - radius}, {x + w - radius, y + h}, c);
      fill(painter, {x + bw, y + h - bh}, {x + w - bw, y + h - radius}, c);
    } else {
      fill(painter, {x + radius, y}, {x + w - radius, y + bh}, c);
      fill(painter, {x + radius, y + h - bh}, {x + w - radius, y + h}, c);
    }
    fill(painter, {x, y + radius}, {x + bw, y + h - radius}, c);
    fill(painter, {x + w - bw, y + radius}, {x + w, y + h - radius}, c);
  }
  if (radius > 0) {
    const QPixmap corners = corners_of(box, radius, dpr, own);
    if (radius * 2 >= w && radius * 2 >= h) {
      painter.drawPixmap(QRectF(rect), corners, QRectF(corners.rect()));
    } else {
      const qreal r = radius;
      const qreal s = std::lround(radius * dpr);
      painter.drawPixmap(QRectF(QPointF(x, y), QPointF(x + r, y + r)), corners, QRectF(0, 0, s, s));
      painter.drawPixmap(QRectF(QPointF(x + w - r, y), QPointF(x + w, y + r)), corners,
                         QRectF(s, 0, s, s));
      painter.drawPixmap(QRectF(QPointF(x, y + h - r), QPointF(x + r, y + h)), corners,
                         QRectF(0, s, s, s));
      painter.drawPixmap(QRectF(QPointF(x + w - r, y + h - r), QPointF(x + w, y + h)), corners,
                         QRectF(s, s, s, s));
    }
  }
  QRectF inside = QRectF(rect).marginsRemoved(QMarginsF(pen, pen, pen, pen));
  if (inside.width() < 0) inside.setWidth(0);
  if (inside.height() < 0) inside.setHeight(0);
  const qreal inner = std::max(0.0, radius - pen);
  if (box.color.alpha() > 0) {
    const qreal ix = inside.x(), iy = inside.y(), iw = inside.width(), ih = inside.height();
    if (inner > 0) {
      fill(painter, {ix + inner, iy}, {ix + iw - inner, iy + ih}, box.color);
      fill(painter, {ix, iy + inner}, {ix + inner, iy + ih - inner}, box.color);
      fill(painter, {ix + iw - inner, iy + inner}, {ix + iw, iy + ih - inner}, box.color);
    } else {
      painter.fillRect(inside, QBrush(box.color));
    }
  }
  painter.setRenderHints(hints);
}

// A turned box is drawn into a picture of its own first, then turned, as the
// toolkit does: blits and fills do not turn.
void paint_turned_box(QPainter& painter, const Box& box, qreal dpr, OwnCorners& own) {
  const QRect& rect = box.rect;
  if (box.radius <= 0 && box.pen <= 0) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(box.color);
    painter.drawRect(rect);
    return;
  }
  QPixmap picture(static_cast<int>(std::lround(rect.width() * dpr)),
                  static_cast<int>(std::lround(rect.height() * dpr)));
  picture.fill(Qt::transparent);
  picture.setDevicePixelRatio(dpr);
  {
    QPainter inner(&picture);
    paint_box(inner, box, QRect(0, 0, rect.width(), rect.height()), dpr, own);
  }
  const auto hints = painter.renderHints();
  painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
  painter.drawPixmap(rect, picture);
  painter.setRenderHints(hints);
}

// Draws with the software renderer's own painter.
class BoxNode final : public QSGRenderNode {
 public:
  explicit BoxNode(QQuickWindow* window) : window_(window) {}

  Box box;

  void render(const RenderState* state) override {
    QPainter* painter = software_painter(window_, *state, *matrix());
    if (painter == nullptr) return;
    painter->setOpacity(inheritedOpacity());
    const qreal dpr = painter->device()->devicePixelRatio();
    if (painter->transform().isRotating()) {
      paint_turned_box(*painter, box, dpr, own_);
    } else {
      paint_box(*painter, box, box.rect, dpr, own_);
    }
  }

  StateFlags changedStates() const override { return {}; }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return box.rect; }

 private:
  QPointer<QQuickWindow> window_;
  OwnCorners own_;
};

// The markup of the rectangle a box holds under a hardware renderer, made
// once per engine.
QQmlComponent* stand_in_component(QQmlEngine& engine) {
  const QString name = QStringLiteral("roundedBoxStandIn");
  if (auto* made = engine.findChild<QQmlComponent*>(name, Qt::FindDirectChildrenOnly)) return made;
  auto* component = new QQmlComponent(&engine, &engine);
  component->setObjectName(name);
  component->setData("import QtQuick\nRectangle {}\n",
                     QUrl(QStringLiteral("qrc:/pelmo/rounded_box_stand_in.qml")));
  return component;
}

}  // namespace

RoundedBox::RoundedBox(QQuickItem* parent) : QQuickItem(parent) {}

void RoundedBox::set_color(const QColor& color) {
  if (color_ == color) return;
  color_ = color;
  changed();
  emit colorChanged();
}

void RoundedBox::set_radius(qreal radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  changed();
  emit radiusChanged();
}

void RoundedBox::set_border_width(qreal width) {
  if (border_width_ == width) return;
  border_width_ = width;
  changed();
  emit border_widthChanged();
}

void RoundedBox::set_border_color(const QColor& color) {
  if (border_color_ == color) return;
  border_color_ = color;
  changed();
  emit border_colorChanged();
}

void RoundedBox::changed() {
  if (painted_) update();
  sync_stand_in();
}

void RoundedBox::geometryChange(const QRectF& next, const QRectF& before) {
  QQuickItem::geometryChange(next, before);
  if (next.size() == before.size()) return;
  if (painted_) update();
  if (stand_in_) stand_in_->setSize(next.size());
}

void RoundedBox::itemChange(ItemChange change, const ItemChangeData& value) {
  QQuickItem::itemChange(change, value);
  if (change == ItemSceneChange && value.window != nullptr) follow_window(value.window);
}

void RoundedBox::follow_window(QQuickWindow* window) {
  painted_ = window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
  setFlag(ItemHasContents, painted_);
  if (painted_) {
    delete stand_in_;
    update();
    return;
  }
  if (stand_in_) return;
  QQmlEngine* engine = qmlEngine(this);
  if (engine == nullptr) return;
  QQmlContext* context = qmlContext(this);
  QObject* made =
      stand_in_component(*engine)->create(context != nullptr ? context : engine->rootContext());
  auto* item = qobject_cast<QQuickItem*>(made);
  if (item == nullptr) {
    delete made;
    return;
  }
  QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
  item->setParent(this);
  item->setParentItem(this);
  // Under whatever the box holds, as a rectangle's own drawing is.
  if (const auto children = childItems(); children.first() != item)
    item->stackBefore(children.first());
  stand_in_ = item;
  sync_stand_in();
}

void RoundedBox::sync_stand_in() {
  if (!stand_in_) return;
  stand_in_->setSize(size());
  stand_in_->setProperty("color", color_);
  stand_in_->setProperty("radius", radius_);
  // Both, so that the border shows by the box's width (none at 0), not by
  // the rectangle's default one.
  if (auto* border = stand_in_->property("border").value<QObject*>()) {
    border->setProperty("width", border_width_);
    border->setProperty("color", border_color_);
  }
}

QSGNode* RoundedBox::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  if (!painted_ || width() <= 0 || height() <= 0) {
    delete old;
    return nullptr;
  }
  auto* node = static_cast<BoxNode*>(old);
  if (node == nullptr) node = new BoxNode(window());
  Box box;
  box.rect = QRectF(0, 0, width(), height()).toAlignedRect();
  box.color = color_;
  box.border_color = border_color_;
  box.radius = radius_;
  // As a rectangle's border: none without a colour or under half a pixel wide.
  if (border_color_.alpha() > 0 && std::lround(border_width_) >= 1) box.pen = border_width_;
  node->box = box;
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

}  // namespace ui::widgets
