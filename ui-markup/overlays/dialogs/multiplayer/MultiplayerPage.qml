import QtQuick
import Pelmo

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
            duration: page.phase === "leave" ? Theme.duration_leave : Theme.duration_medium
            easing.type: Easing.Bezier
            easing.bezierCurve: page.phase === "leave" ? Theme.ease_page_leave
                                                        : Theme.ease_page_enter
        }
    }

    Item {
        id: body
        width: page.width
        height: page.height
        x: page.phase === "enter" ? page.enter_offset : page.phase === "leave" ? -page.enter_offset : 0
        Behavior on x {
            NumberAnimation {
                duration: page.phase === "leave" ? Theme.duration_leave : Theme.duration_medium
                easing.type: Easing.Bezier
                easing.bezierCurve: page.phase === "leave" ? Theme.ease_page_leave
                                                            : Theme.ease_page_enter
            }
        }
    }
}
