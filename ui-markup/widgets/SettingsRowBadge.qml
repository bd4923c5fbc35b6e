import QtQuick
import Pelmo

// A small bordered label with a value (a slider's percentage while dragged):
// 22 high, 7 px of padding on each side of its text.
Rectangle {
    id: root

    property string text: ""

    implicitWidth: label.implicitWidth + 14
    implicitHeight: 22
    width: implicitWidth
    height: implicitHeight
    radius: Theme.radius_compact
    color: Theme.badge_fill
    border.width: 1
    border.color: Theme.control_border

    Text {
        id: label
        objectName: "badgeText"
        x: 7
        y: (22 - height) / 2
        text: root.text
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_label
        font.weight: 400
        color: Theme.faded(Theme.text, 10)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
