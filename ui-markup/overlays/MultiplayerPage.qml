import QtQuick

// The enter/leave look every multiplayer page shares: faded out and 80 px to
// the right while entering, to the left while leaving; the slide moves the
// content, never the page's slot.
Item {
    id: page

    property string phase: "shown"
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
        x: page.phase === "enter" ? 80 : page.phase === "leave" ? -80 : 0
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
