import QtQuick
import Pelmo

// Covers the map while it has no tile: a spinner while it is prepared, or a
// red cross and the reason it failed.
Rectangle {
    objectName: "worldMapStatus"
    color: Theme.base

    Row {
        y: (parent.height - 22) / 2
        height: 22
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 8

        ProgressRing {
            visible: WorldMapBridge.loading
            size: 22
            thickness: 5
            color: Theme.subtext0
        }
        Icon {
            visible: WorldMapBridge.error !== ""
            y: 3
            name: "xmark"
            size: 16
            color: Theme.red
        }
        Text {
            objectName: "worldMapError"
            visible: WorldMapBridge.error !== ""
            height: 22
            text: WorldMapBridge.error
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Theme.red
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
