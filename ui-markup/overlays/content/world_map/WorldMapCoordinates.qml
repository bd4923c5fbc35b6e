import QtQuick
import Pelmo

// The tile under the pointer, in a small label at the bottom of the map.
Rectangle {
    property real map_width: 0
    property real map_height: 0
    property int col: 0
    property int row: 0

    objectName: "worldMapCoordinates"
    width: label.implicitWidth + 20
    height: label.implicitHeight + 8
    x: (map_width - width) / 2
    y: map_height - height - 8
    radius: Theme.radius_compact
    color: Theme.faded(Theme.mantle, 30)
    border.width: 1
    border.color: Theme.surface0

    Text {
        id: label
        objectName: "worldMapCoordinatesText"
        x: 10
        y: 4
        text: "x: " + col + ", z: " + row
        font.pixelSize: Theme.font_size_label
        color: Theme.text
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
