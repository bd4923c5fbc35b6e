import QtQuick
import Pelmo
import "../widgets"

// The background of one option row: rounded only at the card's outer corners,
// tinted while the row reacts to the pointer.
Item {
    id: root

    property bool first: false
    property bool last: false
    property bool hovered: false
    property bool pressed: false
    // Only rows whose click does something tint.
    property bool tinted: false
    readonly property real radius: 8

    clip: true

    Rectangle {
        objectName: "stripFill"
        // Corners that must stay square are pushed outside the clip.
        y: root.first ? 0 : -root.radius
        width: root.width
        height: root.height + (root.first ? 0 : root.radius) + (root.last ? 0 : root.radius)
        radius: root.radius
        color: !root.tinted ? Theme.layer1 : root.pressed ? Theme.layer3 : root.hovered ? Theme.layer2 : Theme.layer1
        Behavior on color { ColorAnimation { duration: 50 } }
    }
}
