import QtQuick

// The enter/leave look every multiplayer page shares: faded out and 80 px to
// the right while entering, to the left while leaving (the other way round
// when `slide` is "right"); the slide moves the content, never the page's slot.
Item {
    id: page

    property string phase: "shown"
    property string slide: "left"
    readonly property real enter_offset: slide === "left" ? 80 : -80
    readonly property alias content_x: body.x
    default property alias content: body.data

    opacity: phase === "shown" ? 1 : 0
    Behavior on opacity {
        NumberAnimation {
            duration: page.phase === "leave" ? 80 : 250
            easing.type: Easing.Bezier
            easing.bezierCurve: page.phase === "leave" ? [0.65, 0, 1, 0.42, 1, 1]
                                                        : [0, 0.65, 0.26, 1, 1, 1]
        }
    }

    Item {
        id: body
        width: page.width
        height: page.height
        x: page.phase === "enter" ? page.enter_offset : page.phase === "leave" ? -page.enter_offset : 0
        Behavior on x {
            NumberAnimation {
                duration: page.phase === "leave" ? 80 : 250
                easing.type: Easing.Bezier
                easing.bezierCurve: page.phase === "leave" ? [0.65, 0, 1, 0.42, 1, 1]
                                                            : [0, 0.65, 0.26, 1, 1, 1]
            }
        }
    }
}
