/*
 * Turns the build's path macros into page and screenshot locations.
 */
#include "widget_gallery.hpp"

#include "pelmo_build_paths.h"

namespace widget_gallery {

QString page_dir() {
  return QStringLiteral(PELMO_WIDGET_PAGES);
}

QString screenshot_path(const char* name) {
  QDir().mkpath(QStringLiteral(PELMO_SCREENSHOT_DIR));
  // The macro must stay a string literal to join with "/".
  return QStringLiteral(PELMO_SCREENSHOT_DIR "/") + QString::fromLatin1(name);
}

}  // namespace widget_gallery
