import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// The loading card shown in place of a content list while it loads.
Item {
    id: root

    implicitHeight: 144
    height: 144
    Layout.fillWidth: true
    Layout.minimumHeight: 144
    Layout.maximumHeight: 144

    Rectangle {
        objectName: "loadingBox"
        x: (root.width - 64) / 2
        y: 40
        width: 64
        height: 64
        radius: Theme.radius_normal
        color: Theme.mantle
        ProgressRing {
            x: 16
            y: 16
            size: 32
            gap: 8
            thickness: 4
        }
    }
}
