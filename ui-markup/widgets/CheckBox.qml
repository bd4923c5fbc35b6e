import QtQuick
import Pelmo

// A small square check box with a drawn tick. It only reports clicks: the host
// owns what `checked` means and sets it back.
Item {
    id: root

    property bool checked: false
    signal toggled()

    width: 18
    height: 18
    implicitWidth: 18
    implicitHeight: 18
    Accessible.role: Accessible.CheckBox
    Accessible.checkable: true
    Accessible.checked: root.checked
    Accessible.onPressAction: root.toggled()
    readonly property bool reader_enabled: root.enabled

    Item {
        objectName: "faded"
        width: 18
        height: 18
        opacity: root.enabled ? 1 : 0.5

        Rectangle {
            objectName: "box"
            width: 18
            height: 18
            radius: Theme.radius_small
            border.width: 1.5
            // The accent is the same in every colour scheme.
            color: root.checked ? "#7287FD" : "transparent"
            border.color: root.checked ? "#7287FD"
                          : touch.containsMouse ? Theme.subtext0 : Theme.overlay0
            ColorFade on color { duration: Theme.duration_short; curve: Theme.ease_standard }
            Behavior on border.color {
                ColorAnimation {
                    duration: Theme.duration_short
                    easing.type: Easing.Bezier
                    easing.bezierCurve: Theme.ease_standard
                }
            }

            Loader {
                active: root.checked
                sourceComponent: Item {
                    objectName: "tick"
                    x: 6.5
                    y: 3.5
                    width: 5
                    height: 9
                    transformOrigin: Item.Center
                    rotation: 45
                    Rectangle { x: 3; width: 2; height: 9; color: "#FFFFFF" }
                    Rectangle { y: 7; width: 5; height: 2; color: "#FFFFFF" }
                }
            }
        }
    }
    MouseArea {
        id: touch
        objectName: "touch"
        width: 18
        height: 18
        enabled: root.enabled
        hoverEnabled: true
        onClicked: root.toggled()
    }
}
