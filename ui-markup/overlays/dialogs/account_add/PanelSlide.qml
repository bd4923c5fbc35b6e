import QtQuick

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
            duration: slide.leaving ? 80 : 250
            easing.type: Easing.Bezier
            easing.bezierCurve: slide.leaving ? [0.65, 0, 1, 0.42, 1, 1] : [0, 0.65, 0.26, 1, 1, 1]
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
                duration: slide.leaving ? 80 : 250
                easing.type: Easing.Bezier
                easing.bezierCurve: slide.leaving ? [0.65, 0, 1, 0.42, 1, 1] : [0, 0.65, 0.26, 1, 1, 1]
            }
        }
    }
}
