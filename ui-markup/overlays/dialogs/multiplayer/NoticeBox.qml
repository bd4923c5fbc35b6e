import QtQuick
import Pelmo

// A tinted notice: the colour at alpha 0.15 behind, opaque for border and text.
Rectangle {
    id: box

    // The Theme role of the notice.
    property string tint: "blue"
    property alias text: label.text

    implicitHeight: label.implicitHeight + 18
    height: implicitHeight
    radius: Theme.radius_normal
    border.width: 1
    Tint.border: box.tint
    Tint.color: box.tint
    Tint.color_alpha: 0.15

    Text {
        id: label
        x: 16
        y: 8
        width: box.width - 34
        font.pixelSize: Theme.font_size_emphasis
        lineHeight: 1.5
        wrapMode: Text.Wrap
        verticalAlignment: Text.AlignTop
        Tint.color: box.tint
        Accessible.name: text
    }
}
