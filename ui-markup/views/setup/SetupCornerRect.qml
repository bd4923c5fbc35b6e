import QtQuick
import QtQuick.Shapes
import "../../widgets"

// A rectangle whose four corners round on their own (the toolkit's rectangle
// rounds all four alike), with an optional border drawn inside its edge.
VectorShape {
    id: root

    property real top_left: 0
    property real top_right: 0
    property real bottom_left: 0
    property real bottom_right: 0
    property color color: "transparent"
    property real border_width: 0
    property color border_color: "transparent"

    function outline(x, y, w, h, tl, tr, bl, br) {
        w = Math.max(w, 0)
        h = Math.max(h, 0)
        return "M" + (x + tl) + "," + y + " H" + (x + w - tr)
            + (tr > 0 ? " A" + tr + "," + tr + " 0 0 1 " + (x + w) + "," + (y + tr) : "")
            + " V" + (y + h - br)
            + (br > 0 ? " A" + br + "," + br + " 0 0 1 " + (x + w - br) + "," + (y + h) : "")
            + " H" + (x + bl)
            + (bl > 0 ? " A" + bl + "," + bl + " 0 0 1 " + x + "," + (y + h - bl) : "")
            + " V" + (y + tl)
            + (tl > 0 ? " A" + tl + "," + tl + " 0 0 1 " + (x + tl) + "," + y : "") + " Z"
    }

    ShapePath {
        fillColor: root.color
        strokeColor: root.border_width > 0 ? root.border_color : "transparent"
        strokeWidth: root.border_width
        PathSvg {
            // The stroke runs on the middle of the border, half a width in.
            readonly property real inset: root.border_width / 2
            path: root.outline(inset, inset, root.width - 2 * inset, root.height - 2 * inset,
                               Math.max(root.top_left - inset, 0), Math.max(root.top_right - inset, 0),
                               Math.max(root.bottom_left - inset, 0), Math.max(root.bottom_right - inset, 0))
        }
    }
}
