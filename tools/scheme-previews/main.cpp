// Draws the colour-scheme previews of the settings view at build time: for
// each scheme of the JSON file a miniature window in its colours (a title bar
// with three dots, the body, four accent squares in the lower right corner),
// saved as an 8-bit RGB PNG named after the scheme.
//
//   pelmo-scheme-previews previews.json OUTPUT_DIR

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>

#include <cstdio>

namespace {

constexpr int kTitleBar = 11;
constexpr double kDot = 6;
constexpr double kDotGap = 2;
constexpr double kDotLeft = 5;
constexpr int kSquare = 13;
constexpr int kSquareGap = 5;
constexpr int kSquaresRight = 10;
constexpr int kSquaresBottom = 9;

QImage draw(const QJsonObject& scheme) {
  const int width = scheme["width"].toInt();
  const int height = scheme["height"].toInt();
  QImage image(width, height, QImage::Format_RGB888);
  image.fill(QColor(scheme["body"].toString()));
  QPainter p(&image);
  p.fillRect(0, 0, width, kTitleBar, QColor(scheme["title_bar"].toString()));
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  const QJsonArray dots = scheme["dots"].toArray();
  for (int i = 0; i < dots.size(); ++i) {
    p.setBrush(QColor(dots[i].toString()));
    p.drawEllipse(QRectF(kDotLeft + i * (kDot + kDotGap), (kTitleBar - kDot) / 2, kDot, kDot));
  }
  p.setRenderHint(QPainter::Antialiasing, false);
  const QJsonArray squares = scheme["squares"].toArray();
  const int count = static_cast<int>(squares.size());
  const int left = width - kSquaresRight - count * kSquare - (count - 1) * kSquareGap;
  const int top = height - kSquaresBottom - kSquare;
  for (int i = 0; i < count; ++i) {
    p.fillRect(left + i * (kSquare + kSquareGap), top, kSquare, kSquare,
               QColor(squares[i].toString()));
  }
  p.end();
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s previews.json OUTPUT_DIR\n", argv[0]);
    return 2;
  }
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const QJsonObject schemes = QJsonDocument::fromJson(file.readAll()).object();
  const QDir out(QString::fromLocal8Bit(argv[2]));
  if (schemes.isEmpty() || !out.mkpath(QStringLiteral("."))) {
    std::fprintf(stderr, "no schemes in %s, or no output folder\n", argv[1]);
    return 1;
  }
  for (auto it = schemes.begin(); it != schemes.end(); ++it) {
    const QString path = out.filePath(it.key() + QStringLiteral(".png"));
    if (!draw(it.value().toObject()).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  return 0;
}
