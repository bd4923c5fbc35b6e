import QtQuick
import Pelmo

// An option's description, wrapped over as many lines as it needs.
Text {
    id: root

    objectName: "description"
    font.pixelSize: Theme.font_size_label
    Tint.color: "text"
    Tint.color_alpha: 0.509
    wrapMode: Text.Wrap
    // Descriptions may carry outside text (a version): never read as markup.
    textFormat: Text.PlainText
    lineHeightMode: Text.ProportionalHeight
    lineHeight: 1.1
    Accessible.role: Accessible.StaticText
    Accessible.name: root.text
}
