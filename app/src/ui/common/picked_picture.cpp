/*
 * Decodes a picked background file with Qt and, when that fails, sorts Qt's error into one of
 * three refusal kinds. The caller hands the refusal to the notice functions, which post or remove
 * a single window notice under a shared key. The wording is produced apart from the posting, so
 * the notice can be worded again whenever its text is asked for.
 */
#include "ui/common/picked_picture.hpp"

#include <QImageReader>

#include <string_view>
#include <utility>

#include "logging/log.hpp"
#include "shared/utf8.hpp"
#include "ui/globals/shared_state.hpp"
#include "ui/text/catalogue.hpp"
#include "ui/widgets/image_format.hpp"

namespace ui::common {
namespace {

constexpr std::string_view kTarget = "pelmo_launcher::ui::common::picked_picture";
// Must equal the literal context in the QT_TRANSLATE_NOOP calls below: the marked strings are
// filed under that literal and looked up under this constant.
constexpr const char* kPictureContext = "PickedPicture";

// Posting and withdrawing both take the key from here; with two different keys a withdrawal would
// leave the old notice standing.
QString notice_key() {
  return QStringLiteral("background-image");
}

}  // namespace

std::expected<QImage, PictureRefusal> read_picked_picture(const std::filesystem::path& file) {
  QImageReader reader(QString::fromStdString(file.string()));
  // The content decides the format, not the extension, so a JPEG named `.png` still decodes. These
  // settings have to come before `read()`.
  reader.setDecideFormatFromContent(true);
  // Applies the orientation stored in the file, so that a photo taken sideways comes out upright.
  reader.setAutoTransform(true);
  ui::widgets::tell_format(reader);
  QImage image = reader.read();
  if (!image.isNull()) return image;
  logging::warn(kTarget, "refused '{}' as a background: {}", file.string(),
                reader.errorString().toStdString());
  switch (reader.error()) {
    case QImageReader::UnsupportedFormatError:
      return std::unexpected(PictureRefusal{PictureRefusal::Kind::NotAPicture, {}});
    case QImageReader::FileNotFoundError:
    case QImageReader::DeviceError:
      return std::unexpected(
          PictureRefusal{PictureRefusal::Kind::Unreadable, reader.errorString().toStdString()});
    // Both leave the switch for the Damaged result below. With no default label, the compiler can
    // warn of an error value that has no case.
    case QImageReader::InvalidDataError:
    case QImageReader::UnknownError:
      break;
  }
  return std::unexpected(PictureRefusal{PictureRefusal::Kind::Damaged, {}});
}

QString refusal_text(const std::string& name, const PictureRefusal& refusal) {
  const QString file = QString::fromStdString(name);
  using K = PictureRefusal::Kind;
  switch (refusal.kind) {
    case K::NotAPicture:
      return text::translated(kPictureContext,
                              QT_TRANSLATE_NOOP("PickedPicture",
                                                "“%1” is not a picture the launcher can read, so "
                                                "the background image was not changed."))
          .arg(file);
    case K::Damaged:
      return text::translated(kPictureContext,
                              QT_TRANSLATE_NOOP("PickedPicture",
                                                "“%1” is damaged, incomplete or too large to "
                                                "show, so the background image was not changed."))
          .arg(file);
    case K::Unreadable:
      break;
  }
  // Both values go into one `arg` call, which replaces the markers in a single pass: a file name
  // that itself contains "%2" is not filled with the detail.
  return text::translated(kPictureContext,
                          QT_TRANSLATE_NOOP("PickedPicture",
                                            "“%1” could not be copied (%2), so the "
                                            "background image was not changed."))
      .arg(file, QString::fromStdString(refusal.detail));
}

void tell_refused_picture(const std::filesystem::path& picked, PictureRefusal refusal) {
  // The closure owns its name and refusal, because `picked` is a reference that may be gone when
  // it runs. The sentence is built inside it, in the language in use at that moment.
  globals::DataNotices::get().post(
      notice_key(), [name = shared::utf8::lossy(picked.filename().native()),
                     refusal = std::move(refusal)] { return refusal_text(name, refusal); });
}

void withdraw_picture_refusal() {
  globals::DataNotices::get().withdraw(notice_key());
}

}  // namespace ui::common
