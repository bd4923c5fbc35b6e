#include "ui/components/account_avatar/account_avatar.hpp"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>

#include "pelmo_build_paths.h"
#include "testing/fixtures.hpp"
#include "ui/components/account_avatar/account_avatar_bridge.hpp"
#include "ui/globals/ui_globals.hpp"
#include "ui/wiring.hpp"

namespace avatar = ui::components::account_avatar;

namespace {

// A skin whose face is opaque red and whose hat layer is transparent.
QImage red_face_skin(int scale = 1) {
  QImage skin(64 * scale, 64 * scale, QImage::Format_RGBA8888);
  skin.fill(Qt::transparent);
  for (int y = 8 * scale; y < 16 * scale; ++y) {
    for (int x = 8 * scale; x < 16 * scale; ++x) skin.setPixelColor(x, y, QColor(255, 0, 0));
  }
  return skin;
}

// The four stored bytes of a pixel (premultiplied).
std::array<int, 4> bytes(const QImage& image, int x, int y) {
  const uchar* p = image.constScanLine(y) + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

QString png_data_url(const QImage& image, bool padded) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  auto options = padded ? QByteArray::Base64Encoding
                        : QByteArray::Base64Encoding | QByteArray::OmitTrailingEquals;
  return "data:image/png;base64," + QString::fromLatin1(png.toBase64(options));
}

}  // namespace

TEST(AccountAvatar, DefaultSkinFollowsTheUuidHash) {
  EXPECT_EQ(avatar::default_skin("00000000-0000-0000-0000-000000000000"), 0u);
  EXPECT_EQ(avatar::default_skin("00000000000000000000000000000000"), 0u);
  // h = -5 (0xfffffffb): the remainder is taken non-negative.
  EXPECT_EQ(avatar::default_skin("00000000-0000-0000-0000-0000fffffffb"), 13u);
  EXPECT_EQ(avatar::default_skin("0-0000000-0000-0000-0000-0000FFFFFFFB--"), 13u);
  for (const char* bad :
       {"0000000000000000000000000000000", "000000000000000000000000000000000",
        "0000000000000000000000000000000g", "00000000 0000000000000000000000000", ""}) {
    EXPECT_FALSE(avatar::default_skin(bad).has_value()) << bad;
  }
  EXPECT_EQ(avatar::kDefaultSkins[15].name, "steve");
  EXPECT_EQ(avatar::kDefaultSkins[15].model, "wide");
}

TEST(AccountAvatar, RendersTheFaceInsetUnderTheHat) {
  QImage skin = red_face_skin();
  skin.setPixelColor(40, 8, QColor(0, 0, 255));        // opaque hat texel, top left
  skin.setPixelColor(47, 15, QColor(0, 0, 255, 128));  // half-transparent, bottom right
  QImage head = avatar::render_head(skin, 48);         // inset 3, face extent 42
  ASSERT_EQ(head.size(), QSize(48, 48));
  EXPECT_EQ(head.format(), QImage::Format_RGBA8888_Premultiplied);
  EXPECT_EQ(bytes(head, 0, 0), (std::array{0, 0, 255, 255}));      // hat only in the ring
  EXPECT_EQ(bytes(head, 3, 3), (std::array{0, 0, 255, 255}));      // opaque hat covers the face
  EXPECT_EQ(bytes(head, 24, 24), (std::array{255, 0, 0, 255}));    // the face
  EXPECT_EQ(bytes(head, 2, 24), (std::array{0, 0, 0, 0}));         // ring, transparent hat
  EXPECT_EQ(bytes(head, 44, 44), (std::array{127, 0, 128, 255}));  // half hat over the face

  // N = 9: inset 1 (0.5 rounds up); N = 1: no inset, the face fills it.
  QImage nine = avatar::render_head(red_face_skin(), 9);
  EXPECT_EQ(bytes(nine, 0, 0)[3], 0);
  EXPECT_EQ(bytes(nine, 1, 1), (std::array{255, 0, 0, 255}));
  EXPECT_EQ(bytes(nine, 8, 4)[3], 0);
  EXPECT_EQ(bytes(avatar::render_head(red_face_skin(), 1), 0, 0), (std::array{255, 0, 0, 255}));

  // A skin twice as wide is read at its own resolution.
  QImage wide = red_face_skin(2);
  wide.setPixelColor(16, 16, QColor(0, 255, 0));  // first texture pixel of the face
  QImage big = avatar::render_head(wide, 48);
  EXPECT_EQ(bytes(big, 3, 3), (std::array{0, 255, 0, 255}));
  EXPECT_EQ(bytes(big, 6, 6), (std::array{255, 0, 0, 255}));  // 42/16 px per texture pixel

  // An old 64 x 32 skin has no hat: the face shows alone.
  QImage old = red_face_skin().copy(0, 0, 64, 32);
  EXPECT_EQ(bytes(avatar::render_head(old, 48), 24, 24), (std::array{255, 0, 0, 255}));
}

TEST(AccountAvatar, AvatarsFromSkinsAccountsAndThePlaceholder) {
  QImage skin = red_face_skin();
  for (bool padded : {true, false}) {
    auto head = avatar::avatar_from_skin(png_data_url(skin, padded).toStdString(), "", 18);
    ASSERT_TRUE(head.has_value()) << padded;
    EXPECT_EQ(bytes(*head, 9, 9), (std::array{255, 0, 0, 255}));
  }
  // A skin source that is not a usable data URL gives no avatar, not the default.
  for (const char* bad : {"https://example.invalid/skin.png", "data:image/png;base64,@@@@",
                          "data:image/png;base64,aGVsbG8=", "data:no-comma"}) {
    EXPECT_FALSE(avatar::avatar_from_skin(std::string(bad), "00000000000000000000000000000000", 18))
        << bad;
  }
  EXPECT_FALSE(avatar::avatar_from_skin(std::nullopt, "not a uuid", 18));
  auto fallback = avatar::avatar_from_skin(std::nullopt, "00000000000000000000000000000000", 18);
  ASSERT_TRUE(fallback);
  EXPECT_EQ(*fallback, avatar::render_head(avatar::default_skin_texture(0), 18));

  account::OfflineAccount offline{"Player", {}, std::nullopt};
  account::Account with_default{offline};
  auto shown = avatar::avatar_for_account(&with_default, 56);
  ASSERT_TRUE(shown);
  auto index = avatar::default_skin(with_default.uuid_string());
  ASSERT_TRUE(index);
  EXPECT_EQ(*shown, avatar::render_head(avatar::default_skin_texture(*index), 56));
  offline.skin = png_data_url(skin, true).toStdString();
  account::Account with_skin{offline};
  EXPECT_EQ(bytes(*avatar::avatar_for_account(&with_skin, 56), 28, 28),
            (std::array{255, 0, 0, 255}));

  auto placeholder = avatar::avatar_for_account(nullptr, 48);
  ASSERT_TRUE(placeholder);
  QImage steve = avatar::render_head(avatar::default_skin_texture(15), 48);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 48; ++x) {
      auto p = bytes(*placeholder, x, y);
      EXPECT_TRUE(p[0] == p[1] && p[1] == p[2]);
      EXPECT_EQ(p[3], bytes(steve, x, y)[3]);  // transparent stays transparent
    }
  }
}

TEST(AccountAvatar, RoundCornersCutsAnAntiAliasedEdge) {
  QImage square(40, 40, QImage::Format_RGBA8888_Premultiplied);
  square.fill(QColor(200, 100, 50, 255));
  for (float size : {0.0f, -3.0f}) {
    EXPECT_EQ(avatar::round_corners(square, 10, size).cacheKey(), square.cacheKey());
  }
  EXPECT_TRUE(avatar::round_corners(QImage(), 10, 20).isNull());

  // Radius half the size: a circle. Shown at 20 logical px, so 2 image px per px.
  QImage circle = avatar::round_corners(square, 10, 20);
  ASSERT_EQ(circle.size(), square.size());
  EXPECT_EQ(bytes(circle, 0, 0), (std::array{0, 0, 0, 0}));
  EXPECT_EQ(bytes(circle, 20, 20), bytes(square, 20, 20));  // well inside: exact
  EXPECT_EQ(bytes(circle, 20, 1), bytes(square, 20, 1));    // one pixel in from the edge
  bool partial = false;
  for (int x = 0; x < 20; ++x) {
    int a = bytes(circle, x, 6)[3];
    partial = partial || (a > 0 && a < 255);
    // Colour and alpha are scaled together (premultiplied).
    auto p = bytes(circle, x, 6);
    EXPECT_NEAR(p[0], std::round(200.0 * p[3] / 255.0), 1.0);
  }
  EXPECT_TRUE(partial);

  // A radius larger than half the image is capped there.
  EXPECT_EQ(avatar::round_corners(square, 500, 20), circle);
  // A radius of 0 leaves every pixel.
  EXPECT_EQ(avatar::round_corners(square, 0, 20), square);
}

TEST(AccountAvatar, ShadowPadsBlursAndTints) {
  const QColor colour(255, 0, 0, 128);
  EXPECT_TRUE(
      avatar::image_shadow(QImage(40, 30, QImage::Format_RGBA8888), 4, 2, 4, colour).isNull());

  QImage opaque(8, 8, QImage::Format_RGBA8888);
  opaque.fill(Qt::white);
  QImage flat = avatar::image_shadow(opaque, 0, 0, 0, colour);
  ASSERT_EQ(flat.size(), QSize(8, 8));
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) EXPECT_EQ(bytes(flat, x, y), (std::array{128, 0, 0, 128}));
  }
  // Blurring a full square changes nothing: edges average only what is inside.
  EXPECT_EQ(avatar::image_shadow(opaque, 1, 0, 0, colour), flat);

  // Margin 2 pads to 12 x 12; offset -3 moves it up and loses the top row.
  QImage up = avatar::image_shadow(opaque, 0, -3, 2, colour);
  ASSERT_EQ(up.size(), QSize(12, 12));
  EXPECT_EQ(bytes(up, 2, 0)[3], 128);
  EXPECT_EQ(bytes(up, 2, 6)[3], 128);
  EXPECT_EQ(bytes(up, 2, 7)[3], 0);
  EXPECT_EQ(bytes(up, 1, 0)[3], 0);
  EXPECT_EQ(bytes(up, 2, 11)[3], 0);  // nothing wrapped to the bottom

  // With padding the blur spreads the shadow out and softens its edge.
  QImage soft = avatar::image_shadow(opaque, 2, 0, 2, colour);
  EXPECT_GT(bytes(soft, 0, 6)[3], 0);
  EXPECT_LT(bytes(soft, 2, 6)[3], 128);
  EXPECT_EQ(bytes(soft, 6, 6)[3], 128);
}

// A sheet of the default skins' heads and the placeholder, for review.
TEST(AccountAvatar, SavesASheetOfTheDefaultHeads) {
  QImage sheet(10 * 56, 2 * 56, QImage::Format_RGBA8888_Premultiplied);
  sheet.fill(QColor(0x1e, 0x1e, 0x2e));
  QPainter painter(&sheet);
  for (std::size_t i = 0; i < avatar::kDefaultSkins.size(); ++i) {
    QImage head =
        avatar::round_corners(avatar::render_head(avatar::default_skin_texture(i), 48), 8, 48);
    painter.drawImage(QPoint(4 + 56 * int(i % 9), 4 + 56 * int(i / 9)), head);
  }
  painter.drawImage(QPoint(4 + 56 * 9, 4), *avatar::avatar_for_account(nullptr, 48));
  painter.end();
  QDir().mkpath(PELMO_SCREENSHOT_DIR);
  EXPECT_TRUE(sheet.save(QStringLiteral(PELMO_SCREENSHOT_DIR "/account-avatars.png")));
}

// The start-up wiring makes the avatar operations the handlers of the markup's
// image callbacks.
TEST(AccountAvatar, WiringRegistersTheImageCallbacks) {
  pelmo_testing::TempHome home;
  ui::globals::UiGlobals globals{ui::globals::UiGlobals::Options{.watch_desktop = false}};
  auto& bridge = ui::globals::AvatarImageBridge::get();
  QImage square(40, 40, QImage::Format_RGBA8888_Premultiplied);
  square.fill(QColor(200, 100, 50, 255));
  EXPECT_TRUE(bridge.round_corners(square, 10, 20).isNull());  // no handler yet

  context::AppContext app_context;
  app_context.settings = std::make_shared<context::SettingsStore>(home.root() / "config.toml");
  app_context.paths = storage::launcher::build_paths_or_exit();
  ui::Controllers controllers({nullptr, app_context});
  EXPECT_EQ(bridge.round_corners(square, 10, 20), avatar::round_corners(square, 10, 20));
  const QColor colour(0, 0, 0, 128);
  EXPECT_EQ(bridge.image_shadow(square, 4, 2, 6, colour),
            avatar::image_shadow(square, 4, 2, 6, colour));
}
