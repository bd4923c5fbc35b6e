import QtQuick
import QtQuick.Shapes
import Pelmo

// A shape in a clipped column, moved by `offset` as a scrolled column moves
// its cards: the clip's box spans y 60 to 140 of the white page.
Rectangle {
    property real offset: 0

    width: 200
    height: 200
    color: "white"

    Item {
        objectName: "clipBox"
        y: 60
        width: 200
        height: 80
        clip: true
        Item {
            y: 20 - parent.parent.offset
            width: 200
            height: 40
            VectorShape {
                anchors.fill: parent
                ShapePath {
                    fillColor: "red"
                    strokeWidth: -1
                    PathSvg { path: "M 0 0 L 200 0 L 200 40 L 0 40 Z" }
                }
            }
        }
    }
}
