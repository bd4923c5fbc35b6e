#pragma once
// What the About page shows that the build decides: the addresses its rows and
// its disclaimer open, the credit for the game whose interaction style the
// launcher follows (left out while the build names none), and the logo drawn
// in one colour.

#include <QtQml/qqml.h>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QString>

namespace ui::views::settings {

// Set when the build is configured (CMake cache variables PELMO_*_URL and
// PELMO_INSPIRATION_*); every address is an absolute http(s) link.
struct AboutLinks {
  QString new_issue;         // the repository's page for starting an issue
  QString source;            // the repository
  QString catppuccin;        // the colour schemes' project
  QString bmclapi;           // the mirror's documentation
  QString usage_guidelines;  // the game vendor's brand and asset guidelines
  QString inspiration_name;  // empty: no credit row for it
  QString inspiration_url;
  QString inspiration_picture;  // its monogram, a resource URL
};

const AboutLinks& about_links();

// The picture of `svg` (a resource path) `width` pixels wide, its height kept in
// proportion, every pixel in `colour` with the picture's own coverage as alpha.
// A null image when the file cannot be read.
QImage tinted_picture(const QString& svg, const QColor& colour, int width);
// The height of that picture at `width`; 0 when the file cannot be read.
double picture_height(const QString& svg, double width);

class AboutInfo : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QString usage_guidelines READ usage_guidelines CONSTANT)

 public:
  using QObject::QObject;
  QString usage_guidelines() const { return about_links().usage_guidelines; }
  Q_INVOKABLE static QImage tinted_picture(const QString& svg, const QColor& colour, int width) {
    return settings::tinted_picture(svg, colour, width);
  }
  Q_INVOKABLE static double picture_height(const QString& svg, double width) {
    return settings::picture_height(svg, width);
  }
};

}  // namespace ui::views::settings
