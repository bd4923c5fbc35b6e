import QtQuick
import Pelmo
import "../../widgets"

// Stands in for the buttons while the installed state is being checked.
Item {
    objectName: "downloadBusyIndicator"
    implicitWidth: 120
    implicitHeight: 36
    width: 120
    height: 36
    opacity: 0.6

    Rectangle {
        anchors.fill: parent
        color: "#179299"
        radius: Theme.radius_compact
        border.width: 0
        ProgressRing {
            x: (120 - size) / 2
            y: (36 - size) / 2
            size: 18
            thickness: 6
            color: "#ffffff"
        }
    }
}
