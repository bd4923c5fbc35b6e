import QtQuick
import Pelmo

// A thin progress line: a sweeping segment while indeterminate, else a segment that
// grows with value / maximum. Only the top two pixels are drawn.
Item {
    id: root

    property bool indeterminate: false
    property real value: 0
    property real maximum: 0

    // Phase of the current sweep, 0 to 1 over 1,250 ms.
    property real phase: 0
    readonly property real sweep_x: WidgetRules.bar_sweep_x(phase, width)
    readonly property real progress_width: WidgetRules.bar_progress_width(value, maximum, width)

    NumberAnimation on phase {
        from: 0
        to: 1
        duration: 1250
        loops: Animation.Infinite
        running: root.indeterminate && root.visible
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
    }

    Item {
        objectName: "barClip"
        width: root.width
        height: 2
        clip: true

        Rectangle {
            objectName: "track"
            y: 0.5
            width: root.width
            height: 1
            color: Theme.button_hover
        }

        Loader {
            active: root.indeterminate
            sourceComponent: Rectangle {
                objectName: "sweepSegment"
                x: root.sweep_x
                y: -0.5
                width: root.width * 0.5
                height: 3
                color: "#FFF0F0F0"
            }
        }

        Loader {
            active: !root.indeterminate
            sourceComponent: Rectangle {
                objectName: "progressSegment"
                y: -0.5
                width: root.progress_width
                height: 3
                color: "#FFF0F0F0"
                Behavior on width {
                    NumberAnimation {
                        duration: 300
                        easing.type: Easing.Bezier
                        easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1]
                    }
                }
            }
        }
    }
}
