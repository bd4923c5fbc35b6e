import QtQuick
import Pelmo
import "../widgets"

// A 300 x 20 slider over a percentage of the form (0 to 100).
Item {
    id: root

    property var source
    property var rows
    readonly property real fraction: Math.max(0, Math.min(1, Number(root.source.value) / 100))

    implicitWidth: 300
    implicitHeight: 20
    width: 300
    height: 20

    Rectangle {
        objectName: "sliderTrack"
        y: 8
        width: parent.width
        height: 4
        radius: 2
        color: Theme.layer3
        Rectangle {
            width: root.fraction * parent.width
            height: 4
            radius: 2
            color: Theme.accent
        }
    }
    Rectangle {
        objectName: "sliderKnob"
        x: root.fraction * (root.width - 16)
        y: 2
        width: 16
        height: 16
        radius: 8
        color: Theme.accent
        border.width: 2
        border.color: Theme.layer1
    }
    MouseArea {
        anchors.fill: parent
        enabled: root.enabled
        function value_at(x) {
            return Math.round(Math.max(0, Math.min(1, (x - 8) / (root.width - 16))) * 100)
        }
        onPressed: function (mouse) { InteractionCounter.bump() }
        onReleased: function (mouse) { root.rows.edit(root.source.row_index, value_at(mouse.x)) }
    }
}
