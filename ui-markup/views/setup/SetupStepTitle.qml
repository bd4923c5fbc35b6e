import QtQuick
import Pelmo

// A step's heading: one line of 22 px in lavender, 8 px above what follows.
// A reader hears which step of how many it heads; the eye sees the title only.
Item {
    id: root

    property alias text: label.text
    property color color: Theme.lavender
    // The wizard that shows the step: the one its page was given.
    readonly property Item wizard: {
        for (let up = root.parent; up; up = up.parent) {
            if (up.wizard !== undefined)
                return up.wizard
        }
        return null
    }

    width: parent ? parent.width : 0
    implicitHeight: label.implicitHeight + 8
    height: implicitHeight

    Text {
        id: label
        objectName: "stepTitle"
        width: root.width
        font.pixelSize: Theme.font_size_headline
        color: root.color
        elide: Text.ElideRight
        Accessible.role: Accessible.Heading
        Accessible.name: root.wizard && root.wizard.steps.length > 0
            ? qsTr("%1, step %2 of %3").arg(text).arg(root.wizard.step_index + 1).arg(root.wizard.steps.length)
            : text
    }
}
