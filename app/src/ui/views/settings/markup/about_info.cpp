#include "about_info.hpp"

#include <QPainter>
#include <QSvgRenderer>

// PELMO_ABOUT_* from the build configuration.
#include "about_config.inc"
#include "ui/widgets/drawn_picture.hpp"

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

double picture_height(const QString& svg, double width) {
  QSvgRenderer renderer(widgets::resource_path(svg));
  const QSizeF natural = renderer.defaultSize();
  if (!renderer.isValid() || natural.width() <= 0) return 0;
  return width * natural.height() / natural.width();
}

QImage tinted_picture(const QString& svg, const QColor& colour, int width) {
  QImage out = widgets::drawn_picture(svg, width);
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
