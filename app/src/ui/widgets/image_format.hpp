#pragma once
// The format of a picture, told from its first bytes. A reader that may
// guess the format asks every image plug-in whether it reads the data, and so
// loads all of them with their libraries (TIFF, MNG, colour management, ...)
// into the process for the rest of its life, only to decode a PNG.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QImageReader>
#include <QString>

namespace ui::widgets {

// "png", "jpeg", "gif" or "webp" for data that starts as that format does;
// empty for anything else.
QByteArray image_format(QByteArrayView head);

// Tells `reader` the format its data starts with, when it is one of those
// above; otherwise the reader decides from the content as it would have.
// Opens the reader's device for reading when it is not open yet.
void tell_format(QImageReader& reader);

// The picture in the file at `path` (a resource path starts with ':'), read
// as above; null when it does not decode.
QImage read_image(const QString& path);

}  // namespace ui::widgets
