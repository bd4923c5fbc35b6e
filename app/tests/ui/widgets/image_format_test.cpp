// Pictures are decoded by the handler their first bytes name: a reader left
// to guess asks every image plug-in, loading each with its libraries.

#include "ui/widgets/image_format.hpp"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>

#include <string>

#include "test_process.hpp"
#include "testing/fixtures.hpp"

namespace {

using ui::widgets::image_format;

// A red picture of 3 x 2, as a PNG (saving one would load the plug-ins).
QByteArray png() {
  static const char kBytes[] =
      "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x03"
      "\x00\x00\x00\x02\x08\x02\x00\x00\x00\x12\x16\xf1\x4d\x00\x00\x00\x10\x49\x44\x41"
      "\x54\x78\x9c\x63\xf8\xcf\xc0\x00\x41\x0c\x70\x16\x00\x41\xd2\x05\xfb\x87\xf0\xb9"
      "\x48\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
  return QByteArray(kBytes, sizeof kBytes - 1);
}

bool plugin_loaded(const char* name) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return false;
  return maps.readAll().contains(name);
}

}  // namespace

TEST(ImageFormat, FirstBytesNameTheFormat) {
  EXPECT_EQ(image_format(png()), "png");
  EXPECT_EQ(image_format(QByteArrayView("\xff\xd8\xff\xe0\0\x10JFIF", 10)), "jpeg");
  EXPECT_EQ(image_format(QByteArrayView("RIFF\x24\0\0\0WEBPVP8 ", 16)), "webp");
  EXPECT_EQ(image_format("GIF87a...."), "gif");
  EXPECT_EQ(image_format("GIF89a...."), "gif");
  for (QByteArrayView other :
       {QByteArrayView(""), QByteArrayView("\x89PN"), QByteArrayView("RIFF\x10\0\0\0WAVEfmt ", 16),
        QByteArrayView("RIFF"), QByteArrayView("BM6\0\0\0", 6), QByteArrayView("<svg")}) {
    EXPECT_EQ(image_format(other), QByteArray()) << other.toByteArray().toStdString();
  }
}

// Qt keeps an image plug-in loaded for the rest of its process once any
// picture needed it: what this test looks at is a process's first decoding.
TEST(ImageFormat, APngDecodesWithoutLoadingThePlugIns) {
  if (!test_process::in_own_process()) return;
  pelmo_testing::TempHome home;
  const QByteArray picture = png();
  QBuffer buffer;
  buffer.setData(picture);
  QImageReader reader(&buffer);
  ui::widgets::tell_format(reader);
  const QImage image = reader.read();
  EXPECT_EQ(image.size(), QSize(3, 2));
  EXPECT_EQ(image.pixelColor(2, 1), QColor(Qt::red));
  EXPECT_FALSE(plugin_loaded("libqtiff"));
  EXPECT_FALSE(plugin_loaded("libqjpeg"));

  // A file that is not what its name says still decodes, by its content.
  const auto file = home.root() / "shot.jpg";
  pelmo_testing::write_file(file, picture.toStdString());
  QImageReader misnamed(QString::fromStdString(file.string()));
  ui::widgets::tell_format(misnamed);
  EXPECT_EQ(misnamed.read().size(), QSize(3, 2));
  EXPECT_FALSE(plugin_loaded("libqjpeg"));
}
