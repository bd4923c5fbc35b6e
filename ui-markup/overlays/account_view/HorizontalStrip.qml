import QtQuick
import Pelmo

// Content wider than its place, scrolled sideways: the wheel (a sideways one,
// or a vertical one with Shift or Control) eases it along, and an overlay bar
// at the bottom, shown only when the content overflows, can be dragged or
// clicked. Vertical wheels without a modifier go on to the sheet.
Item {
    id: strip

    property real content_width: 0
    property real inset: 8
    property real track_y: height - 10
    default property alias content: contentBox.data
    readonly property real max_offset: scroller.max_position
    readonly property real offset: scroller.position
    readonly property real target: scroller.target
    readonly property real track_length: scroller.track_length

    SmoothScroller {
        id: scroller
        view_height: strip.width
        content_height: Math.max(strip.content_width, strip.width)
        track_length: Math.max(strip.width - 2 * strip.inset, 0)
        consume_idle_wheel: true
        onThumb_pressed: InteractionCounter.bump()
    }

    Item {
        objectName: "stripViewport"
        anchors.fill: parent
        clip: true
        MouseArea {
            objectName: "stripTouch"
            anchors.fill: parent
            onClicked: InteractionCounter.bump()
            onWheel: wheel => {
                const dx = wheel.pixelDelta.x !== 0 ? wheel.pixelDelta.x : wheel.angleDelta.x / 120 * 40
                const dy = wheel.pixelDelta.y !== 0 ? wheel.pixelDelta.y : wheel.angleDelta.y / 120 * 40
                const precise = ClockBridge.recent_input()
                if (!AccountViewRules.strip_takes_wheel(dx, dy, (wheel.modifiers & Qt.ShiftModifier) !== 0,
                                                        (wheel.modifiers & Qt.ControlModifier) !== 0, precise)) {
                    wheel.accepted = false
                    return
                }
                scroller.wheel(AccountViewRules.strip_wheel_delta(dx, dy, precise), precise)
                wheel.accepted = true
            }
            Item {
                id: contentBox
                objectName: "stripContent"
                x: -scroller.position
                width: Math.max(strip.content_width, strip.width)
                height: strip.height
            }
        }
    }

    Item {
        objectName: "stripTrack"
        x: strip.inset
        y: strip.track_y
        width: scroller.track_length
        height: 6
        visible: strip.max_offset > 0.5
        HorizontalThumb { scroller: scroller }
    }
}
