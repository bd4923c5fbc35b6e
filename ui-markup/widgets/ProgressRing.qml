import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Pelmo

// The busy indicator: an open ring that turns once every 1.9 seconds while shown.
Item {
    id: root

    property real size: 32
    property color color: Theme.faded(Theme.text, 10)
    property int gap: 6
    property int thickness: 4

    readonly property real sweep: WidgetRules.ring_sweep(gap, thickness)
    readonly property point arc_end: WidgetRules.ring_arc_end(sweep)
    property real spin: 0

    width: size
    height: size
    implicitWidth: size
    implicitHeight: size
    Layout.minimumWidth: size
    Layout.maximumWidth: size
    Layout.minimumHeight: size
    Layout.maximumHeight: size

    NumberAnimation on spin {
        from: 0
        to: 360
        duration: 1900
        loops: Animation.Infinite
        // Runs only while the ring is actually shown, so a hidden ring costs no frames.
        running: root.visible
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
    }

    Item {
        objectName: "ringHolder"
        anchors.fill: parent
        rotation: root.spin
        transformOrigin: Item.Center

        VectorShape {
            anchors.fill: parent
            antialiasing: true

            ShapePath {
                fillColor: "transparent"
                // A zero-length arc would still leave a round cap behind.
                strokeColor: root.sweep > 0 ? root.color : "transparent"
                strokeWidth: Math.fround(root.thickness * root.size / 48)
                capStyle: ShapePath.RoundCap
                scale: Qt.size(root.size / 48, root.size / 48)
                startX: 24
                startY: 4
                PathArc {
                    x: root.arc_end.x
                    y: root.arc_end.y
                    radiusX: 20
                    radiusY: 20
                    useLargeArc: root.sweep > 180
                    direction: PathArc.Clockwise
                }
            }
        }
    }
}
