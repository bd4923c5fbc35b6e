// The account view's skin front and cape preview over real textures, and the
// image bounds of the decoder they share with the avatars.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageReader>

#include "pelmo_build_paths.h"
#include "testing/fixtures.hpp"
#include "ui/components/account_avatar/account_avatar.hpp"
#include "ui/overlays/account_view/controller.hpp"
#include "ui/overlays/account_view/skin.hpp"

namespace {

namespace skin = ui::overlays::account_view::skin;
namespace avatar = ui::components::account_avatar;

QImage texture(int width, int height) {
  QImage image(width, height, QImage::Format_RGBA8888);
  image.fill(0);
  return image;
}

// Fills a rectangle given in texels of a 64-wide texture.
void paint(QImage& image, int x, int y, int w, int h, QRgb colour) {
  const int s = image.width() / 64;
  for (int j = y * s; j < (y + h) * s; ++j)
    for (int i = x * s; i < (x + w) * s; ++i) image.setPixel(i, j, colour);
}

QRgb at(const QImage& image, int x, int y) {
  return image.pixel(x, y);
}

// The PNG chunk checksum, so that a doctored header still reads as valid.
quint32 crc32(const QByteArray& bytes) {
  quint32 crc = 0xFFFFFFFFu;
  for (char c : bytes) {
    crc ^= static_cast<quint8>(c);
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QByteArray png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

void save_shot(const QImage& image, const char* name) {
  QDir().mkpath(QStringLiteral(PELMO_SCREENSHOT_DIR));
  // Four times larger so the texels can be seen.
  image.scaled(image.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation)
      .save(QStringLiteral(PELMO_SCREENSHOT_DIR "/") + QString::fromLatin1(name));
}

// A skin with a distinct colour per body part.
QImage coloured_skin(int scale, bool slim) {
  QImage image = texture(64 * scale, 64 * scale);
  paint(image, 8, 8, 8, 8, qRgba(200, 150, 100, 255));   // face
  paint(image, 20, 20, 8, 12, qRgba(40, 90, 200, 255));  // body
  paint(image, 44, 20, slim ? 3 : 4, 12, qRgba(200, 40, 40, 255));
  paint(image, 36, 52, slim ? 3 : 4, 12, qRgba(40, 200, 40, 255));
  paint(image, 4, 20, 4, 12, qRgba(60, 60, 160, 255));
  paint(image, 20, 52, 4, 12, qRgba(60, 160, 160, 255));
  return image;
}

TEST(AccountViewSkin, SlimDetectionReadsColumn47) {
  QImage classic = texture(64, 64);
  classic.setPixel(47, 20, qRgba(1, 2, 3, 255));
  EXPECT_FALSE(skin::is_slim(classic));
  QImage slim = texture(64, 64);
  slim.setPixel(46, 25, qRgba(1, 2, 3, 255));  // the third column only
  EXPECT_TRUE(skin::is_slim(slim));
  EXPECT_TRUE(skin::is_slim(texture(64, 32)));  // transparent there as well
  QImage wide = texture(128, 128);
  wide.setPixel(94, 62, qRgba(1, 2, 3, 1));  // texel (47, 31) at scale 2
  EXPECT_FALSE(skin::is_slim(wide));
  EXPECT_TRUE(skin::is_slim(texture(0, 0)));
}

TEST(AccountViewSkin, FrontViewPartsModelsAndScale) {
  const QImage classic = skin::render_front(coloured_skin(1, false), false);
  ASSERT_EQ(classic.size(), QSize(64, 128));
  struct Case {
    int x, y;
    QRgb colour;
  };
  for (auto [x, y, colour] :
       {Case{16, 0, qRgba(200, 150, 100, 255)},   // face at texel (4, 0)
        Case{47, 31, qRgba(200, 150, 100, 255)},  // its last pixel
        Case{16, 32, qRgba(40, 90, 200, 255)},    // body
        Case{0, 32, qRgba(200, 40, 40, 255)},     // right arm, 4 wide
        Case{15, 79, qRgba(200, 40, 40, 255)}, Case{48, 32, qRgba(40, 200, 40, 255)},  // left arm
        Case{16, 80, qRgba(60, 60, 160, 255)},                                         // right leg
        Case{32, 80, qRgba(60, 160, 160, 255)}, Case{0, 0, 0u}}) {
    EXPECT_EQ(at(classic, x, y), colour) << x << "," << y;
  }
  // Slim arms are three texels wide and start one texel in.
  const QImage slim = skin::render_front(coloured_skin(1, true), true);
  EXPECT_EQ(at(slim, 3, 40), 0u);
  EXPECT_EQ(at(slim, 4, 40), qRgba(200, 40, 40, 255));
  EXPECT_EQ(at(slim, 59, 40), qRgba(40, 200, 40, 255));
  EXPECT_EQ(at(slim, 60, 40), 0u);

  // Scale 2: every texture pixel is a 2 x 2 block on the canvas.
  QImage hd = coloured_skin(2, false);
  hd.setPixel(16, 16, qRgba(255, 255, 0, 255));  // the face's first pixel only
  const QImage front = skin::render_front(hd, false);
  EXPECT_EQ(at(front, 16, 0), qRgba(255, 255, 0, 255));
  EXPECT_EQ(at(front, 17, 1), qRgba(255, 255, 0, 255));
  EXPECT_EQ(at(front, 18, 0), qRgba(200, 150, 100, 255));

  // A 64 x 32 skin has no lower half: no left arm or leg, no overlays but the hat.
  QImage old = texture(64, 32);
  paint(old, 8, 8, 8, 8, qRgba(9, 9, 9, 255));
  paint(old, 40, 8, 8, 8, qRgba(250, 0, 0, 128));
  const QImage legacy = skin::render_front(old, false);
  EXPECT_EQ(at(legacy, 48, 40), 0u);
  EXPECT_EQ(at(legacy, 32, 100), 0u);
  EXPECT_NE(at(legacy, 16, 0), 0u);

  save_shot(classic, "skin-front-classic.png");
  save_shot(slim, "skin-front-slim.png");
}

TEST(AccountViewSkin, OverlayMixesAndTransparentTexelsChangeNothing) {
  QImage image = coloured_skin(1, false);
  paint(image, 40, 8, 8, 8, qRgba(0, 0, 255, 128));  // half-transparent hat
  paint(image, 20, 36, 8, 12, 0);                    // an empty jacket
  const QImage front = skin::render_front(image, false);
  // 128/255 of blue over the face: channels mixed half and half, opaque.
  const QRgb mixed = at(front, 20, 4);
  EXPECT_EQ(qAlpha(mixed), 255);
  EXPECT_EQ(qRed(mixed), 100);
  EXPECT_EQ(qGreen(mixed), 75);
  EXPECT_EQ(qBlue(mixed), 178);
  EXPECT_EQ(at(front, 16, 32), qRgba(40, 90, 200, 255));

  // Onto a transparent canvas the overlay keeps its own colour and alpha.
  QImage canvas = texture(4, 4);
  skin::blit(canvas, image, 1, {40, 8, 1, 1}, QRect(0, 0, 4, 4));
  EXPECT_EQ(at(canvas, 3, 3), qRgba(0, 0, 255, 128));
}

TEST(AccountViewSkin, CapeCheckAndPreview) {
  for (auto [w, h, passes] :
       {std::tuple{64, 32, true}, std::tuple{128, 64, true}, std::tuple{64, 64, false},
        std::tuple{96, 48, false}, std::tuple{0, 0, false}, std::tuple{22, 17, false}}) {
    EXPECT_EQ(skin::cape_row(texture(w, h)).has_value(), passes) << w << "x" << h;
  }
  QImage cape = texture(64, 32);
  paint(cape, 1, 0, 10, 17, qRgba(180, 30, 30, 255));
  paint(cape, 1, 1, 10, 1, qRgba(250, 220, 60, 255));  // a stripe one texel down
  auto preview = skin::cape_row(cape);
  ASSERT_TRUE(preview);
  EXPECT_EQ(preview->size(), QSize(40, 68));
  EXPECT_EQ(at(*preview, 0, 0), qRgba(180, 30, 30, 255));
  EXPECT_EQ(at(*preview, 39, 5), qRgba(250, 220, 60, 255));
  EXPECT_EQ(at(*preview, 20, 67), qRgba(180, 30, 30, 255));
  save_shot(*preview, "cape-preview.png");
}

TEST(AccountViewSkin, ImagesFromOutsideAreBounded) {
  pelmo_testing::TempHome home;
  const int process_limit = QImageReader::allocationLimit();
  const QByteArray good = png(coloured_skin(1, false));
  ASSERT_TRUE(avatar::decode_image(good));
  // The bound is the skin's own: every other picture keeps the process's.
  EXPECT_EQ(QImageReader::allocationLimit(), process_limit);
  // A truncated PNG, a 3 MiB payload and a header claiming 10000 x 10000.
  EXPECT_FALSE(avatar::decode_image(good.left(good.size() / 2)));
  QByteArray huge = good;
  huge.append(QByteArray(3 * 1024 * 1024, '\0'));
  EXPECT_FALSE(avatar::decode_image(huge));
  QByteArray claim = good;
  auto put32 = [&](int offset, quint32 value) {
    for (int i = 0; i < 4; ++i) claim[offset + i] = static_cast<char>(value >> (24 - 8 * i));
  };
  put32(16, 10000);  // IHDR width and height
  put32(20, 10000);
  put32(29, crc32(claim.mid(12, 17)));
  EXPECT_FALSE(avatar::decode_image(claim));

  const std::string url = "data:image/png;base64," + good.toBase64().toStdString();
  EXPECT_TRUE(ui::overlays::account_view::data_url_bytes(url));
  const std::string big(3 * 1024 * 1024, 'A');
  EXPECT_FALSE(ui::overlays::account_view::data_url_bytes("data:image/png;base64," + big));
  EXPECT_FALSE(ui::overlays::account_view::data_url_bytes("http://example.com/skin.png"));
  EXPECT_FALSE(ui::overlays::account_view::data_url_bytes("data:image/png;base64"));
}

}  // namespace
