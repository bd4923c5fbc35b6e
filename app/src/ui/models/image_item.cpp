/*
 * Draws a QImage through a scene-graph texture and counts how many items hold each name. A new
 * image marks the texture stale and requests a repaint, and updatePaintNode then builds the
 * texture. The counts and the single hook are shared by the whole process.
 */
#include "ui/models/image_item.hpp"

#include <QHash>
#include <QQuickWindow>
#include <QSGImageNode>

#include "ui/models/image_node.hpp"

namespace ui::models {

namespace {

// How many items hold each name; UI thread only.
QHash<QString, int>& holders() {
  static QHash<QString, int> counts;
  return counts;
}

ImageItem::HoldHook& hold_hook() {
  static ImageItem::HoldHook hook;
  return hook;
}

void take(const QString& name) {
  if (name.isEmpty()) return;
  if (++holders()[name] == 1 && hold_hook()) hold_hook()(name, true);
}

void let_go(const QString& name) {
  if (name.isEmpty()) return;
  auto found = holders().find(name);
  if (found == holders().end()) return;
  if (--*found > 0) return;
  // Erased before the hook runs, so is_held, which only tests for an entry, already answers false
  // inside it.
  holders().erase(found);
  if (hold_hook()) hold_hook()(name, false);
}

}  // namespace

ImageItem::ImageItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents, true);
}

ImageItem::~ImageItem() {
  let_go(hold_);
}

void ImageItem::set_hold(const QString& name) {
  if (name == hold_) return;
  const QString old = hold_;
  hold_ = name;
  // Changing a sole holder from "a" to "b" reports ("b", true) first, then ("a", false).
  take(hold_);
  let_go(old);
  emit holdChanged();
}

void ImageItem::set_hold_hook(HoldHook hook) {
  hold_hook() = std::move(hook);
}

bool ImageItem::is_held(const QString& name) {
  return holders().contains(name);
}

void ImageItem::set_image(const QImage& image) {
  // Compares cache keys, not pixels: a shared copy is skipped, while a separately built image with
  // equal pixels replaces the texture.
  if (image.cacheKey() == image_.cacheKey()) return;
  image_ = image;
  texture_stale_ = true;
  setImplicitSize(image_.width(), image_.height());
  emit imageChanged();
  update();
}

QSGNode* ImageItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  return update_image_node(
      *this, old, !image_.isNull(), texture_stale_,
      [this](QSGImageNode& node) { node.setTexture(window()->createTextureFromImage(image_)); });
}

}  // namespace ui::models
