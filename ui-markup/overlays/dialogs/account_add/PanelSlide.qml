import QtQuick
import Pelmo

// The root of every panel of the add-account dialog: it fades and slides with
// its transition state ("enter", "shown", "leave") towards `direction`.
Item {
    id: slide

    property string transition_state: "shown"
    property string direction: "left"
    default property alias content: container.data

    readonly property bool leaving: transition_state === "leave"
    readonly property real offset: transition_state === "enter" ? (direction === "left" ? 80 : -80)
                                  : transition_state === "leave" ? (direction === "left" ? -80 : 80)
                                  : 0

    opacity: transition_state === "shown" ? 1 : 0
    Behavior on opacity {
        NumberAnimation {
            duration: slide.leaving ? Theme.duration_leave : Theme.duration_medium
            easing.type: Easing.Bezier
            easing.bezierCurve: slide.leaving ? Theme.ease_page_leave : Theme.ease_page_enter
        }
    }

    Rectangle {
        anchors.fill: parent
        color: "transparent"
    }
    Item {
        id: container
        objectName: "slideContainer"
        x: slide.offset
        width: slide.width
        height: slide.height
        Behavior on x {
            NumberAnimation {
                duration: slide.leaving ? Theme.duration_leave : Theme.duration_medium
                easing.type: Easing.Bezier
                easing.bezierCurve: slide.leaving ? Theme.ease_page_leave : Theme.ease_page_enter
            }
        }
    }
}
