import QtQuick
import QtQuick.Shapes
import Pelmo

// A row's background: its top corners and its bottom corners rounded apart,
// so a card's rows round only the card's outer corners.
Item {
    id: strip

    property real top_radius: 0
    property real bottom_radius: 0
    property color color: Theme.layer1
    Behavior on color { ColorAnimation { duration: 50 } }

    Shape {
        anchors.fill: parent
        ShapePath {
            strokeWidth: -1
            fillColor: strip.color
            PathSvg {
                readonly property real w: strip.width
                readonly property real h: strip.height
                readonly property real t: Math.min(strip.top_radius, w / 2, h / 2)
                readonly property real b: Math.min(strip.bottom_radius, w / 2, h / 2)
                path: "M " + t + " 0 L " + (w - t) + " 0 A " + t + " " + t + " 0 0 1 " + w + " " + t
                      + " L " + w + " " + (h - b) + " A " + b + " " + b + " 0 0 1 " + (w - b) + " " + h
                      + " L " + b + " " + h + " A " + b + " " + b + " 0 0 1 0 " + (h - b)
                      + " L 0 " + t + " A " + t + " " + t + " 0 0 1 " + t + " 0 Z"
            }
        }
    }
}
