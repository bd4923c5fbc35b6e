import QtQuick
import Pelmo

// An on/off switch with a sliding knob; the body is 44 x 16.
Item {
    id: root

    property bool checked: false
    signal toggled()

    readonly property real knob_x: checked ? 19 : 3

    width: 44
    height: 16
    implicitWidth: 44
    implicitHeight: 16
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.checked
    Accessible.onPressAction: root.flip()
    readonly property bool reader_enabled: root.enabled
    // Its own ring marks it while it holds the keys.
    readonly property bool draws_focus_ring: true

    // A click, and Space or Enter while the switch holds the keys.
    function flip() {
        InteractionCounter.bump()
        root.checked = !root.checked
        root.toggled()
    }
    Keys.onPressed: (event) => {
        if (WidgetRules.activates(event.key, event.modifiers) && !event.isAutoRepeat) {
            event.accepted = true
            root.flip()
        }
    }

    Rectangle {
        objectName: "outline"
        x: 5
        y: -1
        width: 34
        height: 18
        radius: 9
        color: "transparent"
        border.width: 1
        Tint.border: root.checked ? "accent" : "switch_border"
    }
    Rectangle {
        objectName: "track"
        x: 6
        width: 32
        height: 16
        radius: Theme.radius_normal
        Tint.color: root.checked ? "accent" : touch.containsMouse ? "#14FFFFFF" : "switch_track"
        ColorFade on color { duration: Theme.duration_long; curve: Theme.ease_switch }
    }
    MouseArea {
        id: touch
        x: 6
        width: 32
        height: 16
        hoverEnabled: true
        onClicked: root.flip()
    }
    Item {
        x: 5
        y: -1
        width: 34
        height: 18
        FocusRing {
            shown: root.activeFocus
            radius: 12
        }
    }
    Item {
        objectName: "knobHolder"
        x: root.knob_x
        y: 2.75
        width: 10.5
        height: 10.5
        transformOrigin: Item.Center
        scale: touch.pressed ? 0.85 : touch.containsMouse ? 1.1 : 1.0
        Behavior on x {
            NumberAnimation {
                duration: Theme.duration_long
                easing.type: Easing.Bezier
                easing.bezierCurve: Theme.ease_switch
            }
        }
        Behavior on scale {
            NumberAnimation {
                duration: Theme.duration_long
                easing.type: Easing.Bezier
                easing.bezierCurve: Theme.ease_switch
            }
        }
        Rectangle {
            objectName: "knob"
            width: 10.5
            height: 10.5
            radius: 200
            Tint.color: root.checked ? "#FFFFFFFF" : "switch_knob"
            ColorFade on color { duration: Theme.duration_long; curve: Theme.ease_switch }
        }
    }
}
