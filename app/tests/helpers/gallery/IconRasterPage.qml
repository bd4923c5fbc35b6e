import QtQuick
import QtQuick.Shapes
import Pelmo

// Every icon twice: drawn as path shapes (left) and by the icon item (right), for a
// pixel comparison.
Rectangle {
    id: page
    property var names: []
    property real icon_size: 20
    property color tone: "#cdd6f4"
    property bool outline_only: false
    // Both drawings placed this far into a pixel, and turned upside down.
    property real shift: 0
    property bool turned: false
    readonly property real cell: icon_size + 8
    width: 8 * 2 * cell + 16
    height: Math.ceil(names.length / 8) * cell + 16
    color: "#1e1e2e"

    // The icon as path shapes, the way the set was first drawn.
    component ShapeIcon: Item {
        id: shaped
        property string name
        property real size
        property color color
        property bool outline_only
        readonly property int viewbox: IconSet.icon_viewbox(name)
        readonly property string stroke_path: IconSet.icon_stroke_path(name)
        readonly property string fill_path: IconSet.icon_fill_path(name)
        width: size
        height: size
        Shape {
            anchors.fill: parent
            antialiasing: true
            ShapePath {
                fillColor: "transparent"
                strokeColor: shaped.stroke_path.length > 0 ? shaped.color : "transparent"
                strokeWidth: IconSet.icon_stroke_width(shaped.name, shaped.size)
                capStyle: ShapePath.RoundCap
                joinStyle: ShapePath.RoundJoin
                scale: Qt.size(shaped.size / shaped.viewbox, shaped.size / shaped.viewbox)
                PathSvg { path: shaped.stroke_path }
            }
            ShapePath {
                fillColor: shaped.outline_only ? "transparent" : shaped.color
                fillRule: ShapePath.WindingFill
                strokeColor: "transparent"
                strokeWidth: -1
                scale: Qt.size(shaped.size / shaped.viewbox, shaped.size / shaped.viewbox)
                PathSvg { path: shaped.fill_path }
            }
        }
    }

    Grid {
        x: 8
        y: 8
        columns: 8
        Repeater {
            model: page.names
            delegate: Item {
                required property string modelData
                width: 2 * page.cell
                height: page.cell
                ShapeIcon {
                    objectName: "shape-" + modelData
                    x: 4 + page.shift
                    y: 4 + page.shift
                    rotation: page.turned ? 180 : 0
                    name: modelData
                    size: page.icon_size
                    color: page.tone
                    outline_only: page.outline_only
                }
                Icon {
                    objectName: "item-" + modelData
                    x: page.cell + 4 + page.shift
                    y: 4 + page.shift
                    rotation: page.turned ? 180 : 0
                    name: modelData
                    size: page.icon_size
                    color: page.tone
                    outline_only: page.outline_only
                }
            }
        }
    }
}
