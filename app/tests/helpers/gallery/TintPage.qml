import QtQuick
import Pelmo

// Colours that follow the Theme through Tint: roles, literals, fades, borders,
// a hidden item and one whose colour changes animate.
Item {
    id: page

    property bool hover: false
    property bool shown: false

    width: 200
    height: 60

    Text {
        objectName: "label"
        text: "Label"
        Tint.color: "text"
        Tint.color_fade: 10
    }
    Rectangle {
        objectName: "box"
        x: 60
        width: 20
        height: 20
        border.width: 1
        Tint.color: page.hover ? "layer2" : "#14FFFFFF"
        Tint.border: "overlay2"
        Tint.border_alpha: 0.5
    }
    Rectangle {
        objectName: "hidden"
        x: 90
        width: 20
        height: 20
        visible: page.shown
        Tint.color: "base"
    }
    Rectangle {
        objectName: "animated"
        x: 120
        width: 20
        height: 20
        Tint.color: page.hover ? "accent" : "layer1"
        Behavior on color {
            enabled: !Theme.fading
            ColorAnimation { duration: 100 }
        }
    }
    Rectangle {
        objectName: "blue"
        x: 150
        width: 20
        height: 20
        Tint.color: "blue"
    }
    Rectangle {
        objectName: "unknown"
        x: 180
        width: 20
        height: 20
        color: "#123456"
        Tint.color: "no_such_role"
    }
}
