import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Pelmo

// A named icon of the built-in set, drawn as an outline and a filled shape in one colour.
Item {
    id: root

    property string name: ""
    property real size: 20
    property color color: Theme.faded(Theme.text, 10)
    property bool outline_only: false

    readonly property int viewbox: IconSet.icon_viewbox(name)
    readonly property string stroke_path: IconSet.icon_stroke_path(name)
    readonly property string fill_path: IconSet.icon_fill_path(name)
    readonly property real stroke_width: IconSet.icon_stroke_width(name, size)

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    Layout.minimumWidth: size
    Layout.maximumWidth: size
    Layout.minimumHeight: size
    Layout.maximumHeight: size

    Shape {
        objectName: "iconShape"
        anchors.fill: parent
        antialiasing: true

        ShapePath {
            objectName: "strokePath"
            fillColor: "transparent"
            strokeColor: root.stroke_path.length > 0 ? root.color : "transparent"
            strokeWidth: root.stroke_width
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            scale: Qt.size(root.size / root.viewbox, root.size / root.viewbox)
            PathSvg { path: root.stroke_path }
        }
        ShapePath {
            objectName: "fillPath"
            fillColor: root.outline_only ? "transparent" : root.color
            fillRule: ShapePath.WindingFill
            strokeColor: "transparent"
            strokeWidth: -1
            scale: Qt.size(root.size / root.viewbox, root.size / root.viewbox)
            PathSvg { path: root.fill_path }
        }
    }
}
