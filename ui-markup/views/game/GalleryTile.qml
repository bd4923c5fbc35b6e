import QtQuick
import Pelmo

// One gallery picture: 204 high, as wide as its aspect ratio gives, covering
// its rounded frame.
Item {
    id: tile

    property var image
    property real aspect: 1

    objectName: "galleryTile"
    implicitWidth: aspect * 204
    implicitHeight: 204
    width: implicitWidth
    height: 204

    RoundedImage {
        anchors.fill: parent
        image: tile.image
        radius: Theme.radius_normal
        cover: true
        Accessible.role: Accessible.Graphic
    }
}
