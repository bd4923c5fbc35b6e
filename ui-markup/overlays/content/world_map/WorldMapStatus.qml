import QtQuick
import Pelmo
import "../../../widgets"

// Covers the map while it has no tile: a spinner while it is prepared, or a
// red cross and the reason it failed.
Rectangle {
    id: cover
    objectName: "worldMapStatus"
    color: Theme.base

    Row {
        // Reasons carry paths and library messages, often wider than the map:
        // they wrap inside it rather than run past both edges.
        readonly property real room: Math.max(0, cover.width - 24)
        anchors.centerIn: parent
        spacing: Theme.spacing_normal

        ProgressRing {
            visible: WorldMapBridge.loading
            anchors.verticalCenter: parent.verticalCenter
            size: 22
            thickness: 5
            color: Theme.subtext0
        }
        Icon {
            id: cross
            objectName: "worldMapErrorCross"
            visible: WorldMapBridge.error !== ""
            anchors.verticalCenter: parent.verticalCenter
            name: "xmark"
            size: 16
            color: Theme.red
        }
        Text {
            objectName: "worldMapError"
            visible: WorldMapBridge.error !== ""
            width: Math.min(implicitWidth, Math.max(0, parent.room - cross.width - parent.spacing))
            height: Math.max(22, implicitHeight)
            text: WorldMapBridge.error
            textFormat: Text.PlainText
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: Theme.font_size_label
            color: Theme.red
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
