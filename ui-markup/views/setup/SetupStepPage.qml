import QtQuick
import Pelmo

// What every wizard step shares: it reads the wizard's phase ("leave" while
// the wizard is closing it), fades in over 250 ms sliding 80 px from the side
// it comes from, and leaves in 80 ms the other way. Its content is a column
// as wide as the step; the step is as high as that column.
Item {
    id: root

    property Item wizard: null
    readonly property string phase: root.wizard === null ? ""
                                  : root.wizard.closing ? "leave" : root.wizard.step_phase
    readonly property string direction: root.wizard === null ? "" : root.wizard.step_direction
    readonly property real slide_offset: SetupRules.slide_offset(root.phase, root.direction)
    readonly property int slide_duration: SetupRules.slide_duration(root.phase)
    readonly property var slide_curve: root.phase === "leave" ? Theme.ease_page_leave
                                                               : Theme.ease_page_enter
    // The window's width, from which the steps' columns are measured.
    readonly property real window_width: root.wizard === null ? 0 : root.wizard.width
    default property alias content: column.data
    property alias spacing: column.spacing

    implicitHeight: column.implicitHeight
    // Lays the column out now rather than before the next frame, so that a
    // line that just came has its place (the step scrolls to it).
    function lay_out() {
        column.forceLayout()
    }
    opacity: root.phase === "shown" ? 1 : 0
    Behavior on opacity {
        NumberAnimation { duration: root.slide_duration; easing.type: Easing.Bezier; easing.bezierCurve: root.slide_curve }
    }

    Item {
        objectName: "slideContainer"
        x: root.slide_offset
        width: root.width
        height: root.height
        Behavior on x {
            NumberAnimation { duration: root.slide_duration; easing.type: Easing.Bezier; easing.bezierCurve: root.slide_curve }
        }
        Column {
            id: column
            objectName: "stepColumn"
            width: root.width
        }
    }
}
