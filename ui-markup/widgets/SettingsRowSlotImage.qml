import QtQuick
import Pelmo

// A 28 x 28 picture centred in the icon slot, in a rounded frame.
Item {
    id: root

    property url source
    property real radius: Theme.radius_compact

    objectName: "slotImage"
    x: 6
    width: 28
    height: 28

    RoundedImage {
        anchors.fill: parent
        source: root.source
        radius: root.radius
        cover: true
    }
}
