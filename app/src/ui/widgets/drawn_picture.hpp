#pragma once
// The program's own drawings (SVG files among its resources) as pictures.
// Drawn here rather than read by the markup's image element: that element
// asks every image plug-in which formats it reads, and so loads all of them
// with their libraries into the process.

#include <QImage>
#include <QString>

namespace ui::widgets {

// The drawing at `svg` (a "qrc:" address or a resource path) rendered
// `width` pixels wide at its own proportions; null when it does not render.
// Kept by file and width, for the handful of drawings the views show.
QImage drawn_picture(const QString& svg, int width);

// The resource path of a "qrc:" address; anything else as it is.
QString resource_path(const QString& svg);

}  // namespace ui::widgets
