import QtQuick
import Pelmo

// The small tag beside the name of the player who hosts the room.
Rectangle {
    id: badge

    implicitWidth: label.implicitWidth + 8
    implicitHeight: 15
    width: implicitWidth
    height: 15
    radius: Theme.radius_small
    color: WidgetRules.with_alpha(Theme.blue, 0.2)

    Text {
        id: label
        x: (badge.width - implicitWidth) / 2
        y: (15 - implicitHeight) / 2
        text: qsTr("Host")
        font.pixelSize: Theme.font_size_small
        color: Theme.blue
        Accessible.name: text
    }
}
