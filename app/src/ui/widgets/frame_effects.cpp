#include "ui/widgets/frame_effects.hpp"

#include "ui/widgets/software_paint.hpp"

#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRenderNode>
#include <QSGRendererInterface>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace ui::widgets {

namespace {

// One box-blur pass over `count` values `stride` apart, zero beyond the ends.
void box_pass(std::vector<float>& data, std::size_t start, std::size_t count, std::size_t stride,
              int radius, std::vector<float>& scratch) {
  scratch.assign(count, 0.0F);
  const float scale = 1.0F / static_cast<float>(2 * radius + 1);
  float sum = 0;
  const auto at = [&](long i) {
    return i < 0 || i >= static_cast<long>(count)
               ? 0.0F
               : data[start + static_cast<std::size_t>(i) * stride];
  };
  for (long i = -radius; i <= radius; ++i) sum += at(i);
  for (long i = 0; i < static_cast<long>(count); ++i) {
    scratch[static_cast<std::size_t>(i)] = sum * scale;
    sum += at(i + radius + 1) - at(i - radius);
  }
  for (std::size_t i = 0; i < count; ++i) data[start + i * stride] = scratch[i];
}

// Three box passes each way come close to a Gaussian of sigma = blur / 3,
// which has faded out at the blur distance.
int box_radius(qreal blur) {
  const double sigma = std::max(blur, 0.0) / 3.0;
  return static_cast<int>(std::lround((std::sqrt(4 * sigma * sigma + 1) - 1) / 2));
}

int shadow_margin(qreal blur) {
  return static_cast<int>(std::ceil(std::max(blur, 0.0)));
}

QPainterPath rounded(const QRectF& box, qreal radius) {
  const qreal r = std::clamp(radius, 0.0, std::min(box.width(), box.height()) / 2);
  QPainterPath path;
  path.addRoundedRect(box, r, r);
  return path;
}

// Clears what lies outside the rounded rectangle: with the software renderer's
// own painter, or with OpenGL by blending each corner square towards nothing
// beyond its arc.
class CornerCutNode final : public QSGRenderNode {
 public:
  explicit CornerCutNode(QQuickWindow* window) : window_(window) {}
  ~CornerCutNode() override { release_gl(); }

  void set_shape(QSizeF size, qreal radius) {
    size_ = size;
    radius_ = std::clamp(radius, 0.0, std::min(size.width(), size.height()) / 2);
    corners_dirty_ = true;
  }

  void render(const RenderState* state) override {
    if (!window_) return;
    switch (window_->rendererInterface()->graphicsApi()) {
      case QSGRendererInterface::Software:
        render_software(state);
        break;
      case QSGRendererInterface::OpenGL:
        render_gl(state);
        break;
      default:
        break;  // other graphics APIs keep square corners
    }
  }

  // The hardware renderers hand out the item's matrix before rendering only.
  void prepare() override { model_ = *matrix(); }
  void releaseResources() override { release_gl(); }
  StateFlags changedStates() const override {
    return BlendState | ScissorState | StencilState | DepthState | CullState;
  }
  RenderingFlags flags() const override { return BoundedRectRendering; }
  QRectF rect() const override { return QRectF(QPointF(0, 0), size_); }

 private:
  void render_software(const RenderState* state) {
    QPainter* painter = software_painter(window_, *state, *matrix());
    if (painter == nullptr) return;
    // Always fully: a fading frame fades its content, the corners stay empty.
    painter->setOpacity(1.0);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
    QPainterPath outside;
    outside.addRect(rect());
    painter->fillPath(outside.subtracted(rounded(rect(), radius_)), Qt::black);
  }

  void render_gl(const RenderState* state) {
    if (radius_ <= 0 || QOpenGLContext::currentContext() == nullptr) return;
    if (!program_ && !make_program()) return;
    if (corners_dirty_) upload_corners();
    QOpenGLFunctions* gl = QOpenGLContext::currentContext()->functions();
    program_->bind();
    program_->setUniformValue("matrix", *state->projectionMatrix() * model_);
    program_->setUniformValue("radius", static_cast<GLfloat>(radius_));
    buffer_->bind();
    // x, y and the centre of the corner's arc, per vertex.
    program_->enableAttributeArray(0);
    program_->enableAttributeArray(1);
    program_->setAttributeBuffer(0, GL_FLOAT, 0, 2, 4 * sizeof(GLfloat));
    program_->setAttributeBuffer(1, GL_FLOAT, 2 * sizeof(GLfloat), 2, 4 * sizeof(GLfloat));
    gl->glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl->glDisable(GL_DEPTH_TEST);
    gl->glDisable(GL_CULL_FACE);
    gl->glEnable(GL_BLEND);
    gl->glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
    // The clip of the items before may still be set: only this node's own holds.
    if (state->scissorEnabled()) {
      gl->glEnable(GL_SCISSOR_TEST);
      const QRect r = state->scissorRect();
      gl->glScissor(r.x(), r.y(), r.width(), r.height());
    } else {
      gl->glDisable(GL_SCISSOR_TEST);
    }
    if (state->stencilEnabled()) {
      gl->glEnable(GL_STENCIL_TEST);
      gl->glStencilFunc(GL_EQUAL, state->stencilValue(), 0xFF);
      gl->glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    } else {
      gl->glDisable(GL_STENCIL_TEST);
    }
    gl->glDrawArrays(GL_TRIANGLES, 0, 24);
    program_->disableAttributeArray(0);
    program_->disableAttributeArray(1);
    buffer_->release();
    program_->release();
  }

  bool make_program() {
    auto program = std::make_unique<QOpenGLShaderProgram>();
    program->addCacheableShaderFromSourceCode(QOpenGLShader::Vertex, R"(
attribute highp vec2 position;
attribute highp vec2 centre;
uniform highp mat4 matrix;
varying highp vec2 offset;
void main() {
  offset = position - centre;
  gl_Position = matrix * vec4(position, 0.0, 1.0);
})");
    // Covered by the erasure in proportion to how far the pixel lies past the arc.
    program->addCacheableShaderFromSourceCode(QOpenGLShader::Fragment, R"(
uniform highp float radius;
varying highp vec2 offset;
void main() {
  gl_FragColor = vec4(0.0, 0.0, 0.0, clamp(length(offset) - radius + 0.5, 0.0, 1.0));
})");
    program->bindAttributeLocation("position", 0);
    program->bindAttributeLocation("centre", 1);
    if (!program->link()) return false;
    program_ = std::move(program);
    buffer_ = std::make_unique<QOpenGLBuffer>();
    buffer_->create();
    return true;
  }

  // Four squares of the radius's size in the item's corners, two triangles each.
  void upload_corners() {
    const auto w = static_cast<GLfloat>(size_.width());
    const auto h = static_cast<GLfloat>(size_.height());
    const auto r = static_cast<GLfloat>(radius_);
    std::vector<GLfloat> data;
    const auto square = [&](GLfloat x0, GLfloat y0, GLfloat cx, GLfloat cy) {
      const GLfloat x1 = x0 + r;
      const GLfloat y1 = y0 + r;
      for (auto [x, y] : {std::pair{x0, y0}, {x1, y0}, {x0, y1}, {x1, y0}, {x1, y1}, {x0, y1}}) {
        data.insert(data.end(), {x, y, cx, cy});
      }
    };
    square(0, 0, r, r);
    square(w - r, 0, w - r, r);
    square(0, h - r, r, h - r);
    square(w - r, h - r, w - r, h - r);
    buffer_->bind();
    buffer_->allocate(data.data(), static_cast<int>(data.size() * sizeof(GLfloat)));
    buffer_->release();
    corners_dirty_ = false;
  }

  void release_gl() {
    program_.reset();
    buffer_.reset();
    corners_dirty_ = true;
  }

  QPointer<QQuickWindow> window_;
  QSizeF size_;
  qreal radius_ = 0;
  QMatrix4x4 model_;
  bool corners_dirty_ = true;
  std::unique_ptr<QOpenGLShaderProgram> program_;
  std::unique_ptr<QOpenGLBuffer> buffer_;
};

}  // namespace

int shadow_corner(qreal radius, qreal blur) {
  // The blur reaches three box radii; the arc and its smoothed edge one more.
  return shadow_margin(blur) + static_cast<int>(std::ceil(std::max(radius, 0.0))) +
         3 * box_radius(blur) + 1;
}

QImage shadow_image(QSizeF size, qreal radius, qreal blur, const QColor& color) {
  if (size.width() <= 0 || size.height() <= 0) return {};
  const int margin = shadow_margin(blur);
  const int width = static_cast<int>(std::ceil(size.width())) + 2 * margin;
  const int height = static_cast<int>(std::ceil(size.height())) + 2 * margin;

  QImage mask(width, height, QImage::Format_Alpha8);
  mask.fill(0);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(rounded(QRectF(QPointF(margin, margin), size), radius), Qt::black);
  }

  std::vector<float> alpha(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const uchar* line = mask.constScanLine(y);
    for (int x = 0; x < width; ++x) {
      alpha[static_cast<std::size_t>(y) * width + x] = static_cast<float>(line[x]) / 255.0F;
    }
  }
  const int box = box_radius(blur);
  if (box > 0) {
    std::vector<float> scratch;
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    for (int pass = 0; pass < 3; ++pass) {
      for (std::size_t y = 0; y < h; ++y) box_pass(alpha, y * w, w, 1, box, scratch);
      for (std::size_t x = 0; x < w; ++x) box_pass(alpha, x, h, w, box, scratch);
    }
  }

  QImage out(width, height, QImage::Format_ARGB32_Premultiplied);
  const QRgb base = color.rgba();
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const float a = std::clamp(alpha[static_cast<std::size_t>(y) * width + x], 0.0F, 1.0F);
      const int alpha_byte = static_cast<int>(std::lround(a * static_cast<float>(qAlpha(base))));
      line[x] = qPremultiply(qRgba(qRed(base), qGreen(base), qBlue(base), alpha_byte));
    }
  }
  return out;
}

CornerCut::CornerCut(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

void CornerCut::set_radius(qreal radius) {
  if (radius_ == radius) return;
  radius_ = radius;
  emit radiusChanged();
  update();
}

QSGNode* CornerCut::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  auto* node = static_cast<CornerCutNode*>(old);
  if (node == nullptr) node = new CornerCutNode(window());
  node->set_shape(size(), radius_);
  node->markDirty(QSGNode::DirtyMaterial);
  return node;
}

SoftShadow::SoftShadow(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
}

#define PELMO_SOFT_SHADOW_SETTER(name, type) \
  void SoftShadow::set_##name(type value) {  \
    if (name##_ == value) return;            \
    name##_ = value;                         \
    image_dirty_ = true;                     \
    emit name##Changed();                    \
    update();                                \
  }
PELMO_SOFT_SHADOW_SETTER(radius, qreal)
PELMO_SOFT_SHADOW_SETTER(blur, qreal)
PELMO_SOFT_SHADOW_SETTER(color, const QColor&)
#undef PELMO_SOFT_SHADOW_SETTER

void SoftShadow::geometryChange(const QRectF& next, const QRectF& old) {
  QQuickItem::geometryChange(next, old);
  if (next.size() == old.size()) return;
  size_dirty_ = true;
  update();
}

namespace {

// The nine parts of a patched shadow: corners, edges and centre, row by row.
// Its picture is a square of 2 corner + 3 pixels; each edge and the centre
// stretch its middle line, whose neighbours are alike, so smoothing takes
// nothing else in.
void place_patches(QSGNode* root, QSizeF size, int margin, int corner) {
  const qreal side = 2 * corner + 3;
  const qreal source[4] = {0, static_cast<qreal>(corner), side - corner, side};
  const qreal middle[2] = {corner + 1.0, corner + 2.0};
  const qreal xs[4] = {-static_cast<qreal>(margin), corner - static_cast<qreal>(margin),
                       size.width() + margin - corner, size.width() + margin};
  const qreal ys[4] = {-static_cast<qreal>(margin), corner - static_cast<qreal>(margin),
                       size.height() + margin - corner, size.height() + margin};
  QSGNode* child = root->firstChild();
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column, child = child->nextSibling()) {
      auto* patch = static_cast<QSGImageNode*>(child);
      const qreal sx0 = column == 1 ? middle[0] : source[column];
      const qreal sx1 = column == 1 ? middle[1] : source[column + 1];
      const qreal sy0 = row == 1 ? middle[0] : source[row];
      const qreal sy1 = row == 1 ? middle[1] : source[row + 1];
      patch->setSourceRect(QRectF(QPointF(sx0, sy0), QPointF(sx1, sy1)));
      patch->setRect(QRectF(QPointF(xs[column], ys[row]), QPointF(xs[column + 1], ys[row + 1])));
    }
  }
}

}  // namespace

QSGNode* SoftShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  const int margin = shadow_margin(blur_);
  const int corner = shadow_corner(radius_, blur_);
  // A panel with straight edges between its corners takes its shadow from a
  // small square picture, so that resizing it draws no new one; a smaller
  // one gets a picture of its own size.
  const int straight_from = 2 * (corner - margin) + 3;
  const bool patched = width() >= straight_from && height() >= straight_from;
  // No old node also when the scene graph was let go or the item moved to
  // another window: the picture is drawn again then.
  const bool rebuild =
      old == nullptr || image_dirty_ || patched != patched_ || (!patched && size_dirty_);
  image_dirty_ = false;
  size_dirty_ = false;
  if (!rebuild) {
    if (patched) place_patches(old, size(), margin, corner);
    return old;
  }
  patched_ = patched;
  // New nodes for a new picture: the old ones take their texture with them.
  delete old;
  const QImage picture =
      patched ? shadow_image(QSizeF(straight_from, straight_from), radius_, blur_, color_)
              : shadow_image(size(), radius_, blur_, color_);
  if (picture.isNull()) return nullptr;
  QSGTexture* texture = window()->createTextureFromImage(picture);
  if (!patched) {
    QSGImageNode* node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setFiltering(QSGTexture::Linear);
    node->setTexture(texture);
    const qreal offset = (picture.width() - std::ceil(width())) / 2;
    node->setRect(QRectF(-offset, -offset, picture.width(), picture.height()));
    node->setSourceRect(QRectF(0, 0, picture.width(), picture.height()));
    return node;
  }
  auto* root = new QSGNode();
  for (int i = 0; i < 9; ++i) {
    QSGImageNode* patch = window()->createImageNode();
    // The last one owns the texture: a parent deletes its children in order.
    patch->setOwnsTexture(i == 8);
    patch->setFiltering(QSGTexture::Linear);
    patch->setTexture(texture);
    root->appendChildNode(patch);
  }
  place_patches(root, size(), margin, corner);
  return root;
}

}  // namespace ui::widgets
