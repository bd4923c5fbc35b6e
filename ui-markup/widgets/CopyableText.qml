import QtQuick
import Pelmo

// The "Copied!" bubble a dialog shows beside a value it has just copied. It is
// only the confirmation: the host handles clicks, the clipboard and when the
// bubble appears.
Item {
    id: root

    readonly property string text: qsTr("Copied!")
    // Grows with the translated text, 10 of padding on each side.
    readonly property real preferred_width: label.implicitWidth + 20
    readonly property real preferred_height: label.implicitHeight + 8

    width: preferred_width
    height: preferred_height
    implicitWidth: preferred_width
    implicitHeight: preferred_height

    Rectangle {
        objectName: "bubble"
        anchors.fill: parent
        radius: Theme.radius_small
        Tint.color: "layer1"
        border.width: 1
        Tint.border: "overlay2"
        Tint.border_alpha: 0.5
    }
    Text {
        id: label
        objectName: "label"
        x: 10
        y: 4 + (root.height - 8 - height) / 2
        width: implicitWidth
        text: root.text
        font.pixelSize: Theme.font_size_label
        Tint.color: "foreground"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
