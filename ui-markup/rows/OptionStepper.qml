import QtQuick
import Pelmo
import "../widgets"

// The stepper at the right end of a number box: two 17 x 14 halves, up adds one,
// down takes one away. One click is one step; there is no repeat while held.
Item {
    id: root

    signal step(int delta)
    // What the steps change (the box's name): each half is named after it.
    property string target: ""

    width: 17
    height: 28

    component Half: Item {
        id: half
        property int delta: 0
        readonly property bool up: delta > 0
        signal stepped(int delta)
        width: 17
        height: 14
        clip: true
        Accessible.role: Accessible.Button
        Accessible.name: half.up ? qsTr("Increase %1").arg(root.target) : qsTr("Decrease %1").arg(root.target)
        Accessible.onPressAction: half.press()
        readonly property bool reader_enabled: half.enabled
        function press() {
            InteractionCounter.bump()
            half.stepped(half.delta)
        }
        // Only the box's outer corner is round; the others lie outside the clip.
        Rectangle {
            x: -6
            y: half.up ? 0 : -6
            width: 23
            height: 20
            radius: 5
            Tint.color: touch.pressed ? "layer3" : touch.containsMouse ? "layer2" : "transparent"
        }
        Icon {
            x: (17 - size) / 2
            y: (14 - size) / 2
            name: "chevron-down"
            size: 9
            rotation: half.up ? 180 : 0
            Tint.color: "foreground"
            Tint.color_fade: 25
        }
        MouseArea {
            id: touch
            objectName: half.up ? "stepUp" : "stepDown"
            anchors.fill: parent
            hoverEnabled: true
            onClicked: half.press()
        }
    }

    Half {
        delta: 1
        onStepped: function (delta) { root.step(delta) }
    }
    Half {
        y: 14
        delta: -1
        onStepped: function (delta) { root.step(delta) }
    }
}
