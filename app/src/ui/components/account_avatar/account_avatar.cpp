/*
 * Draws account heads and the effects applied to them, pixel by pixel. For an account, the skin
 * source is looked up first; its inlined picture is decoded within limits, or, without a source,
 * the UUID picks a built-in skin that is painted on the spot. Either texture then goes through the
 * same head renderer, which scales the face and lays the hat over it. Without an account the same
 * renderer draws a built-in skin that is then turned grey. Rounding and shadows are separate steps
 * on a finished image, and the functions share nothing but constant tables.
 */
#include "ui/components/account_avatar/account_avatar.hpp"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include "account/yggdrasil.hpp"
#include "shared/base64.hpp"
#include "ui/widgets/image_format.hpp"
#include "uuid/uuid.hpp"

namespace ui::components::account_avatar {

namespace {

// Straight colour, not multiplied by alpha, with channels from 0 to 1. The default value is fully
// transparent.
struct Rgba {
  float r = 0, g = 0, b = 0, a = 0;
};

std::uint8_t to_byte(float v) {
  return static_cast<std::uint8_t>(std::clamp(std::round(v * 255.0f), 0.0f, 255.0f));
}

// An unsigned integer of a float, saturating at 0 and at the top.
std::uint32_t saturating_unsigned(float v) {
  // Written as a negation so that NaN also ends up as 0.
  if (!(v > 0.0f)) return 0;
  // The literal rounds to 2^32 as a float; converting a value that large to 32 bits would be
  // undefined, so it is caught before the cast.
  if (v >= 4294967295.0f) return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(v);
}

// Places a square of 8 x 8 texels, given in the coordinates of a 64-wide skin, over `extent`
// output pixels starting at `offset`.
struct Layer {
  int ox, oy;    // origin in texels
  float offset;  // in output pixels
  float extent;  // in output pixels
};

// The texel under output pixel (x, y), or none when the sample misses.
std::optional<Rgba> sample(const QImage& skin, const Layer& layer, int x, int y) {
  const int w = skin.width();
  const int h = skin.height();
  const float s = static_cast<float>(w) / 64.0f;
  // Nearest-texel lookup from the pixel's centre. For a 64-wide skin and a 72-pixel head the face
  // has offset 4 and extent 64: x = 4 gives 8 * 0.5 / 64 + 8 = 8.06, texel 8, and x = 67 gives
  // 15.94, texel 15. A 128-wide skin has s = 2, which doubles both the origin and the step.
  const float tx = s * 8.0f * ((static_cast<float>(x) + 0.5f) - layer.offset) / layer.extent +
                   static_cast<float>(layer.ox) * s;
  const float ty = s * 8.0f * ((static_cast<float>(y) + 0.5f) - layer.offset) / layer.extent +
                   static_cast<float>(layer.oy) * s;
  const float fx = std::floor(tx);
  const float fy = std::floor(ty);
  if (fx < 0.0f || fy < 0.0f) return std::nullopt;
  const std::uint32_t ux = saturating_unsigned(fx);
  const std::uint32_t uy = saturating_unsigned(fy);
  // A texture shorter than the layer expects yields a miss here instead of a read past its last
  // row.
  if (ux >= static_cast<std::uint32_t>(w) || uy >= static_cast<std::uint32_t>(h))
    return std::nullopt;
  // Relies on four bytes per texel in R, G, B, A order, which the conversion in `render_head`
  // provides.
  const uchar* p = skin.constScanLine(static_cast<int>(uy)) + ux * 4;
  return Rgba{p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

// One colour set of the launcher's own default skins.
struct SkinColours {
  QRgb skin, hair, eyes, shirt, trousers;
};

// The order has to follow the names in `kDefaultSkins`, since the row is found by position; the
// names here are only comments.
constexpr std::array<SkinColours, 9> kSkinColours{{
    {0xFFE8B894, 0xFFD9822B, 0xFF3A7D44, 0xFF5E9E4A, 0xFF6B4A2F},  // alex
    {0xFFF2C6A0, 0xFFE3C16F, 0xFF4A6FA5, 0xFFB5553C, 0xFF3E4A5C},  // ari
    {0xFF8D5A3B, 0xFF2B1B12, 0xFF5A3A22, 0xFFC9A227, 0xFF2F3E56},  // efe
    {0xFFD9A47C, 0xFF1E1E1E, 0xFF2E2E2E, 0xFF3C7DBF, 0xFF353535},  // kai
    {0xFF6E4631, 0xFF1A120D, 0xFF3B2718, 0xFF8E4FA8, 0xFF4B3B2A},  // makena
    {0xFFB98262, 0xFF2A1E18, 0xFF4E3626, 0xFFD0735A, 0xFF2C4A45},  // noor
    {0xFFC8956D, 0xFF3B2A1A, 0xFF4B3F9E, 0xFF2FA6A6, 0xFF3B3B8E},  // steve
    {0xFFE0AC85, 0xFFF0D060, 0xFF3F8FBF, 0xFFE2A03A, 0xFF5A4632},  // sunny
    {0xFF7A4B34, 0xFF3A2516, 0xFF2A1A10, 0xFF4FA37A, 0xFF5B2E2E},  // zuri
}};

}  // namespace

// The hat covers the whole square while the face is inset by about an eighteenth on each side, so
// the hat stands out around it. A size of 36 gives a margin of 2, a face of 32 pixels and a hat of
// 36. A negative size counts as 0.
QImage render_head(const QImage& skin_image, int size) {
  const int n = std::max(size, 0);
  QImage out(n, n, QImage::Format_RGBA8888_Premultiplied);
  out.fill(Qt::transparent);
  if (n == 0 || skin_image.isNull()) return out;
  const QImage skin = skin_image.convertToFormat(QImage::Format_RGBA8888);
  const std::uint32_t m = saturating_unsigned(std::round(static_cast<float>(n) / 18.0f));
  const std::uint32_t un = static_cast<std::uint32_t>(n);
  // The fallback of 1 keeps the unsigned subtraction from wrapping and the divisor in `sample`
  // above zero. The doubling is done in 64 bits so that it cannot overflow.
  const float face_extent =
      2 * static_cast<std::uint64_t>(m) >= un ? 1.0f : static_cast<float>(un - 2 * m);
  const Layer face{8, 8, static_cast<float>(m), face_extent};
  const Layer hat{40, 8, 0.0f, static_cast<float>(n)};
  for (int y = 0; y < n; ++y) {
    uchar* row = out.scanLine(y);
    for (int x = 0; x < n; ++x) {
      Rgba f;
      const auto ux = static_cast<std::uint32_t>(x);
      const auto uy = static_cast<std::uint32_t>(y);
      // Pixels in the margin skip the face and keep `f` transparent; only the hat can colour them.
      if (m <= ux && ux + m < un && m <= uy && uy + m < un) {
        if (auto texel = sample(skin, face, x, y)) f = *texel;
      }
      Rgba px = f;
      if (auto h = sample(skin, hat, x, y)) {
        // The hat is composited over the face in straight alpha. A hat texel of alpha 0.5 over an
        // opaque face gives a = 1 and an even mix of both colours.
        const float a = h->a + (1.0f - h->a) * f.a;
        if (a <= 0.0f) {
          // Both layers are transparent here, and the mix below would divide by zero.
          px = {};
        } else {
          auto mix = [&](float fc, float hc) {
            return ((1.0f - h->a) * (fc * f.a) + hc * h->a) / a;
          };
          px = {mix(f.r, h->r), mix(f.g, h->g), mix(f.b, h->b), a};
        }
      }
      uchar* p = row + x * 4;
      // The output format is premultiplied, so the colours are multiplied by alpha only now, after
      // the mixing.
      p[0] = to_byte(px.r * px.a);
      p[1] = to_byte(px.g * px.a);
      p[2] = to_byte(px.b * px.a);
      p[3] = to_byte(px.a);
    }
  }
  return out;
}

std::optional<std::size_t> default_skin(std::string_view uuid) {
  // The 32 digits left once every "-" is dropped, wherever it stood.
  std::string digits;
  std::ranges::copy_if(uuid, std::back_inserter(digits), [](char c) { return c != '-'; });
  if (digits.size() != 32) return std::nullopt;
  const auto parsed = uuid::Uuid::parse(digits);
  if (!parsed) return std::nullopt;
  // Joins eight bytes with the first as the highest, which the hash below depends on.
  const auto half = [&](std::size_t from) {
    std::uint64_t value = 0;
    for (std::size_t i = from; i < from + 8; ++i) value = value << 8 | parsed->bytes()[i];
    return value;
  };
  const std::uint64_t hi = half(0);
  const std::uint64_t lo = half(8);
  const std::uint64_t x = hi ^ lo;
  // Folds the 128 bits to 32 in the way Java's `UUID.hashCode` does. The signed type matters, as
  // it changes the remainder taken next.
  const auto h = static_cast<std::int32_t>(static_cast<std::uint32_t>(x ^ (x >> 32)));
  // In C++ the remainder keeps the sign of `h`, so 18 is added and the remainder taken again: -1
  // becomes 17, while 20 becomes 2.
  const std::int32_t index = ((h % 18) + 18) % 18;
  return static_cast<std::size_t>(index);
}

// An index out of range gives a fully transparent texture rather than a failure.
QImage default_skin_texture(std::size_t index) {
  QImage skin(64, 64, QImage::Format_RGBA8888);
  skin.fill(Qt::transparent);
  if (index >= kDefaultSkins.size()) return skin;
  // The slim and wide halves of `kDefaultSkins` list the same nine names, so one row serves both:
  // index 15 takes row 6, as index 6 does.
  const SkinColours& c = kSkinColours[index % kSkinColours.size()];
  const bool slim = kDefaultSkins[index].model == "slim";
  QPainter p(&skin);
  // The fills overlap on purpose and later ones cover earlier ones, so their order counts: skin
  // before hair, and the whites before the eyes.
  auto fill = [&](int x, int y, int w, int h, QRgb colour) {
    p.fillRect(x, y, w, h, QColor::fromRgba(colour));
  };
  // Head: every side in skin, the top and the upper rows of the sides in hair.
  fill(0, 8, 32, 8, c.skin);
  fill(8, 0, 16, 8, c.hair);
  fill(0, 8, 32, 2, c.hair);
  fill(0, 10, 8, 3, c.hair);   // right side
  fill(16, 10, 8, 3, c.hair);  // left side
  fill(24, 8, 8, 8, c.hair);   // back
  // Face: eyes with their whites, and a mouth.
  fill(9, 12, 2, 1, 0xFFFFFFFF);
  fill(13, 12, 2, 1, 0xFFFFFFFF);
  // Each eye covers the inner pixel of its two-pixel white, at x = 10 and x = 13.
  fill(10, 12, 1, 1, c.eyes);
  fill(13, 12, 1, 1, c.eyes);
  fill(11, 14, 2, 1, 0xFF8A4B3A);
  // Hat layer: a fringe over the forehead.
  fill(40, 8, 8, 1, c.hair);
  fill(40, 9, 2, 1, c.hair);
  // Body, arms and legs.
  fill(16, 16, 24, 16, c.shirt);
  // Width of an unfolded arm: two sides of 4 texels plus front and back of 3 each for slim (14) or
  // 4 each for wide (16).
  const int arm = slim ? 14 : 16;
  fill(40, 16, arm, 16, c.shirt);
  fill(40, 28, arm, 4, c.skin);
  fill(0, 16, 16, 16, c.trousers);
  // The other leg and arm have areas of their own in the lower part of the 64 x 64 layout.
  fill(16, 48, 16, 16, c.trousers);
  fill(32, 48, arm, 16, c.shirt);
  fill(32, 60, arm, 4, c.skin);
  // Ends the painting so that the image is no longer in use by the painter when it is returned.
  p.end();
  return skin;
}

// The checks run from cheapest to dearest: byte count, size from the header, then the decoding
// itself.
std::optional<QImage> decode_image(const QByteArray& bytes) {
  if (bytes.size() > kMaxImageBytes) return std::nullopt;
  QBuffer buffer;
  buffer.setData(bytes);
  if (!buffer.open(QIODevice::ReadOnly)) return std::nullopt;
  QImageReader reader(&buffer);
  ui::widgets::tell_format(reader);
  // The header's size first: a small file may claim a picture that would not
  // fit in memory, and no texture needs more than this. Held to the limit here:
  // the reader's own limit is one for the whole process, and other pictures
  // (the background's) may be larger.
  const QSize size = reader.size();
  // A format that cannot tell its size from the header is refused too, because its size is then
  // invalid.
  if (!size.isValid() || size.width() > kMaxImageSide || size.height() > kMaxImageSide)
    return std::nullopt;
  // Computed in 64 bits to avoid overflow. With the present limits the side check is the tighter
  // one: 2048 x 2048 x 4 is 16 MB, half of what is allowed here.
  if (qint64(size.width()) * size.height() * 4 > qint64(kAllocationLimitMb) * 1024 * 1024)
    return std::nullopt;
  QImage image = reader.read();
  // Checked again after decoding, since the picture produced need not match the size the header
  // gave.
  if (image.isNull() || image.width() > kMaxImageSide || image.height() > kMaxImageSide)
    return std::nullopt;
  return image.convertToFormat(QImage::Format_RGBA8888);
}

// A source that is present but does not decode gives none; it does not fall back to the default
// skin. The UUID is read only when there is no source.
std::optional<QImage> avatar_from_skin(const std::optional<std::string>& source,
                                       std::string_view uuid, int size) {
  QImage skin;
  if (source) {
    auto decoded = shared::base64::decode_data_url(*source);
    if (!decoded) return std::nullopt;
    auto image = decode_image(QByteArray::fromStdString(*decoded));
    if (!image) return std::nullopt;
    skin = *image;
  } else {
    auto index = default_skin(uuid);
    if (!index) return std::nullopt;
    skin = default_skin_texture(*index);
  }
  return render_head(skin, size);
}

std::optional<std::string> skin_source(const account::Account& account) {
  if (const auto* ms = std::get_if<account::MicrosoftAccount>(&account)) {
    const auto& skins = ms->profile.skins;
    auto active = std::find_if(skins.begin(), skins.end(),
                               [](const account::Skin& s) { return s.state == "ACTIVE"; });
    // Without an active skin the first one listed is used.
    if (active != skins.end()) return active->url;
    if (!skins.empty()) return skins.front().url;
    return std::nullopt;
  }
  if (const auto* offline = std::get_if<account::OfflineAccount>(&account)) return offline->skin;
  // Sign-in keeps the skin inlined in the profile's textures property; a
  // refresh fills the textures as well. The first that holds the picture wins.
  const auto& ygg = std::get<account::YggdrasilAccount>(account);
  // Stays empty when the account has no "SKIN" texture.
  std::optional<std::string> stored;
  if (auto it = ygg.textures.find("SKIN"); it != ygg.textures.end()) stored = it->second.url;
  auto in_profile = account::yggdrasil::parse_textures_property(ygg.profile);
  // The stored texture is tried first, so it wins when both are inlined.
  for (const auto* source : {&stored, &in_profile}) {
    if (*source && source->value().starts_with("data:")) return *source;
  }
  // Neither source is inlined at this point, so the result may be an ordinary URL, which the
  // avatar code does not fetch.
  return stored ? stored : in_profile;
}

std::optional<QImage> avatar_for_account(const account::Account* account, int size) {
  if (account != nullptr)
    return avatar_from_skin(skin_source(*account), account->uuid_string(), size);
  // Looked up by name so that reordering the table does not change the placeholder; at present
  // this finds index 15. Index 0 remains if there is no match.
  std::size_t steve_wide = 0;
  for (std::size_t i = 0; i < kDefaultSkins.size(); ++i) {
    if (kDefaultSkins[i].name == "steve" && kDefaultSkins[i].model == "wide") {
      steve_wide = i;
      break;
    }
  }
  QImage head = render_head(default_skin_texture(steve_wide), size);
  for (int y = 0; y < head.height(); ++y) {
    uchar* row = head.scanLine(y);
    for (int x = 0; x < head.width(); ++x) {
      uchar* p = row + x * 4;
      // Rec. 709 brightness weights: pure red, 255, becomes 54. They add up to 1, so the grey
      // cannot exceed the largest channel and the premultiplied pixel stays valid with its alpha
      // untouched.
      const float grey = 0.2126f * p[0] + 0.7152f * p[1] + 0.0722f * p[2];
      const auto v = static_cast<uchar>(std::clamp(std::round(grey), 0.0f, 255.0f));
      p[0] = p[1] = p[2] = v;
    }
  }
  return head;
}

QImage round_corners(const QImage& image, float radius, float size) {
  // The negated test also catches a NaN size. An image returned early keeps its own format, while
  // a processed one is premultiplied.
  if (!(size > 0.0f) || image.isNull() || image.width() == 0 || image.height() == 0) return image;
  QImage out = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
  if (out.isNull()) return image;
  const int w = out.width();
  const int h = out.height();
  // Converts the radius to image pixels: radius 6 on a 96-pixel image shown 48 wide becomes 12.
  // The clamp below stops at half the shorter side, which turns a square into a circle.
  const float rp = radius * static_cast<float>(w) / size;
  const float hw = static_cast<float>(w) * 0.5f;
  const float hh = static_cast<float>(h) * 0.5f;
  const float r = std::clamp(rp, 0.0f, std::min(hw, hh));
  for (int y = 0; y < h; ++y) {
    uchar* row = out.scanLine(y);
    // With `qx`, measures how far a pixel centre lies from the rounded outline. For 20 x 20 and r
    // = 5, pixel 0 gives 0.5 - 10 = -9.5, so 5 - 10 + 9.5 = 4.5. In the corner both are 4.5, the
    // distance is 6.36 and the coverage 0; halfway along an edge the distance is 4.5 and the
    // coverage 1.
    const float qy = r - hh + std::abs(static_cast<float>(y) + 0.5f - hh);
    for (int x = 0; x < w; ++x) {
      const float qx = r - hw + std::abs(static_cast<float>(x) + 0.5f - hw);
      const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
      const float inside = std::min(std::isnan(qy) ? qx : std::max(qx, qy), 0.0f);
      const float c = std::clamp(r - (inside + outside) + 0.5f, 0.0f, 1.0f);
      if (!(c < 1.0f)) continue;
      uchar* p = row + x * 4;
      // All four channels are scaled, because in premultiplied form the colour has to fade
      // together with the alpha.
      for (int k = 0; k < 4; ++k) {
        p[k] =
            static_cast<uchar>(std::clamp(std::round(static_cast<float>(p[k]) * c), 0.0f, 255.0f));
      }
    }
  }
  return out;
}

// Copies the image's alpha into a larger square, blurs it there and tints the result; the colours
// of the source play no part. An image of 32 with a margin of 12 gives a square of 56.
QImage image_shadow(const QImage& image, float blur, float offset_y, float margin,
                    const QColor& colour) {
  if (image.isNull() || image.width() == 0 || image.width() != image.height()) return {};
  const QImage source = image.convertToFormat(QImage::Format_RGBA8888);
  const int n = source.width();
  const std::uint32_t pad = saturating_unsigned(std::round(std::max(margin, 0.0f)));
  if (pad > 8192) return {};  // no avatar shadow is this large; keeps the buffer bounded
  const int o = n + 2 * static_cast<int>(pad);
  std::vector<float> mask(static_cast<std::size_t>(o) * static_cast<std::size_t>(o), 0.0f);
  const float dy_f = std::round(offset_y);
  // The upper bound is the largest float below 2^31, so the cast stays in range.
  const std::int32_t dy =
      std::isnan(dy_f) ? 0
                       : static_cast<std::int32_t>(std::clamp(dy_f, -2147483648.0f, 2147483520.0f));
  const std::int64_t top = static_cast<std::int64_t>(pad) + dy;
  for (int sy = 0; sy < n; ++sy) {
    const std::int64_t ty = top + sy;
    // Rows moved beyond the square are dropped. Only the vertical position needs this test, as the
    // columns fit between the two margins.
    if (ty < 0 || ty >= o) continue;
    const uchar* row = source.constScanLine(sy);
    for (int sx = 0; sx < n; ++sx) {
      mask[static_cast<std::size_t>(ty) * o + pad + sx] = row[sx * 4 + 3] / 255.0f;
    }
  }
  // `blur` is halved to a reach in pixels: 8 gives k = 4, a window of 9. Three passes spread the
  // shadow up to 12 pixels, and a smaller margin cuts it off.
  const float k_f = std::round(blur * 0.5f);
  const int k = k_f > 0.0f ? static_cast<int>(std::min(k_f, 1.0e6f)) : 0;
  if (k >= 1) {
    std::vector<float> temp(mask.size());
    // The window is summed anew for each pixel, so the time grows with `k` as well as with the
    // area. `in` and `out` must be different buffers, or averaged values would feed into later
    // ones.
    auto box = [&](const std::vector<float>& in, std::vector<float>& out, bool horizontal) {
      for (int y = 0; y < o; ++y) {
        for (int x = 0; x < o; ++x) {
          float sum = 0.0f;
          int count = 0;
          for (int d = -k; d <= k; ++d) {
            const int xx = horizontal ? x + d : x;
            const int yy = horizontal ? y : y + d;
            // Positions outside the square are left out of the count as well as the sum, so the
            // edges are not thinned. The pixel itself is always counted, so `count` is at least 1.
            if (xx < 0 || yy < 0 || xx >= o || yy >= o) continue;
            sum += in[static_cast<std::size_t>(yy) * o + xx];
            ++count;
          }
          out[static_cast<std::size_t>(y) * o + x] = sum / static_cast<float>(count);
        }
      }
    };
    // Repeating a box average three times comes close to a Gaussian blur. Each pass ends in
    // `mask`, which the tinting below reads.
    for (int pass = 0; pass < 3; ++pass) {
      box(mask, temp, true);
      box(temp, mask, false);
    }
  }
  QImage out(o, o, QImage::Format_RGBA8888_Premultiplied);
  const float cr = colour.redF(), cg = colour.greenF(), cb = colour.blueF(), ca = colour.alphaF();
  for (int y = 0; y < o; ++y) {
    uchar* row = out.scanLine(y);
    for (int x = 0; x < o; ++x) {
      // The colour's own alpha weakens the shadow, and the channels are multiplied by the result
      // to suit the premultiplied format.
      const float a = mask[static_cast<std::size_t>(y) * o + x] * ca;
      uchar* p = row + x * 4;
      p[0] = to_byte(cr * a);
      p[1] = to_byte(cg * a);
      p[2] = to_byte(cb * a);
      p[3] = to_byte(a);
    }
  }
  return out;
}

}  // namespace ui::components::account_avatar
