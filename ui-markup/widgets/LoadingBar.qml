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
    // The drawn progress width, following progress_width over 300 ms.
    property real shown_progress: progress_width
    Behavior on shown_progress {
        NumberAnimation {
            duration: Theme.duration_long
            easing.type: Easing.Bezier
            easing.bezierCurve: Theme.ease_standard
        }
    }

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

    // The top two pixels of the bar.
    Item {
        objectName: "band"
        width: root.width
        height: 2

        Rectangle {
            objectName: "track"
            // On whole pixels: the software renderer misplaces the repaint of a
            // half-pixel line and leaves gaps in it when other parts of the window
            // change.
            y: 1
            width: root.width
            height: 1
            color: Theme.button_hover
        }

        // The segment covers the whole two-pixel band; it is cut to the bar by its
        // own geometry.
        Rectangle {
            objectName: "sweepSegment"
            visible: root.indeterminate
            x: Math.max(root.sweep_x, 0)
            width: Math.max(Math.min(root.sweep_x + root.width * 0.5, root.width) - x, 0)
            height: 2
            color: "#FFF0F0F0"
        }

        Rectangle {
            objectName: "progressSegment"
            visible: !root.indeterminate
            width: Math.min(root.shown_progress, root.width)
            height: 2
            color: "#FFF0F0F0"
        }
    }
}
