import QtQuick
import Pelmo

// The mark of the control that holds the keys: a ring 3 px outside its
// parent's edge, in the focused border's colour. It takes no input.
Rectangle {
    property bool shown: false

    objectName: "focusRing"
    visible: shown
    anchors.fill: parent
    anchors.margins: -3
    radius: Theme.control_radius + 3
    color: "transparent"
    border.width: 2
    border.color: Theme.high_contrast && Theme.palette_name !== "Latte" ? Theme.overlay2 : Theme.lavender
    Accessible.ignored: true
}
