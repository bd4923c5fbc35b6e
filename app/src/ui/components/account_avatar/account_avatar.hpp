#pragma once
// Account avatars: the face of a player's skin with its hat layer, the default
// skin of a UUID, the grey placeholder, and the two image operations of the
// markup (rounded corners, shadows). Plain CPU work on 8-bit RGBA images; the
// results are premultiplied (QImage::Format_RGBA8888_Premultiplied).

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>

#include <array>
#include <optional>
#include <string_view>

#include "account/records.hpp"

namespace ui::components::account_avatar {

struct DefaultSkin {
  std::string_view name;
  std::string_view model;  // "slim" or "wide"
};

// The 18 default skins, in the order the UUID hash indexes them.
inline constexpr std::array<DefaultSkin, 18> kDefaultSkins{{
    {"alex", "slim"},
    {"ari", "slim"},
    {"efe", "slim"},
    {"kai", "slim"},
    {"makena", "slim"},
    {"noor", "slim"},
    {"steve", "slim"},
    {"sunny", "slim"},
    {"zuri", "slim"},
    {"alex", "wide"},
    {"ari", "wide"},
    {"efe", "wide"},
    {"kai", "wide"},
    {"makena", "wide"},
    {"noor", "wide"},
    {"steve", "wide"},
    {"sunny", "wide"},
    {"zuri", "wide"},
}};

// The N x N head of a skin texture (64 texels wide, or a multiple).
QImage render_head(const QImage& skin, int size);

// The index into kDefaultSkins of a UUID (dashes ignored), or none when the
// text is not 32 hex digits.
std::optional<std::size_t> default_skin(std::string_view uuid);

// The 64 x 64 texture of a default skin (the launcher's own artwork).
QImage default_skin_texture(std::size_t index);

// Images from services and files are bounded: no more bytes than this, and no
// side longer than kMaxImageSide (read from the header before decoding).
inline constexpr qsizetype kMaxImageBytes = 2 * 1024 * 1024;
inline constexpr int kMaxImageSide = 2048;
inline constexpr int kAllocationLimitMb = 32;

// Any image format Qt reads, as 8-bit RGBA; none when the bytes do not decode
// or exceed the bounds above.
std::optional<QImage> decode_image(const QByteArray& bytes);

// The head from a skin "data:" URL, or from the UUID's default skin when there
// is no skin source; none when the source or the UUID is unusable.
std::optional<QImage> avatar_from_skin(const std::optional<std::string>& skin_source,
                                       std::string_view uuid, int size);

// The skin source an account keeps: Microsoft's active (else first) skin,
// the offline skin, Yggdrasil's SKIN texture.
std::optional<std::string> skin_source(const account::Account& account);

// The account's head, or the grey placeholder without an account.
std::optional<QImage> avatar_for_account(const account::Account* account, int size);

// The image with round, anti-aliased corners of `radius` logical pixels for an
// image shown `size` logical pixels wide. Unchanged when size <= 0 or empty.
QImage round_corners(const QImage& image, float radius, float size);

// A square image's blurred shadow in `colour`, padded by `margin` on each side
// and moved down by `offset_y`; no image unless the input is square.
QImage image_shadow(const QImage& image, float blur, float offset_y, float margin,
                    const QColor& colour);

}  // namespace ui::components::account_avatar
