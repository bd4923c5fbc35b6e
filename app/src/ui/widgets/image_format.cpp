#include "image_format.hpp"

#include <QIODevice>

#include <array>
#include <string_view>

namespace ui::widgets {

QByteArray image_format(QByteArrayView head) {
  const std::string_view bytes(head.data(), static_cast<std::size_t>(head.size()));
  struct Signature {
    std::string_view start;
    const char* format;
  };
  static constexpr std::array<Signature, 4> kSignatures{{
      {"\x89PNG\r\n\x1a\n", "png"},
      {"\xff\xd8\xff", "jpeg"},
      {"GIF87a", "gif"},
      {"GIF89a", "gif"},
  }};
  for (const auto& [start, format] : kSignatures) {
    if (bytes.starts_with(start)) return format;
  }
  // RIFF, four bytes of length, then WEBP.
  if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WEBP") {
    return "webp";
  }
  return {};
}

void tell_format(QImageReader& reader) {
  QIODevice* device = reader.device();
  if (device == nullptr) return;
  if (!device->isOpen() && !device->open(QIODevice::ReadOnly)) return;
  const QByteArray format = image_format(device->peek(12));
  if (format.isEmpty()) return;
  // Named and not guessed: a reader that may guess asks every plug-in
  // whether it reads the named format better than its own handler does.
  reader.setDecideFormatFromContent(false);
  reader.setAutoDetectImageFormat(false);
  reader.setFormat(format);
}

QImage read_image(const QString& path) {
  QImageReader reader(path);
  tell_format(reader);
  return reader.read();
}

}  // namespace ui::widgets
