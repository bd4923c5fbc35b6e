import QtQuick
import Pelmo
import "../widgets"

// A button of the confirmation bodies: a filled pill-cornered face that grows
// to 1.02 under the pointer and shrinks to 0.97 while pressed. `clicked`
// comes only while `acts`; the interaction count is bumped first.
Item {
    id: button

    property string text: ""
    // The Theme role of the face.
    property string fill: "blue"
    // Reacts to clicks; the confirm button is also drawn at half opacity when not.
    property bool acts: true
    property bool dimmed: false
    readonly property real text_width: label.implicitWidth

    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: text
    Accessible.onPressAction: if (acts) {
        InteractionCounter.bump()
        button.clicked()
    }
    readonly property bool reader_enabled: button.acts && button.enabled

    implicitWidth: label.implicitWidth + 32
    implicitHeight: 30
    height: 30
    opacity: dimmed ? 0.5 : 1

    Item {
        anchors.fill: parent
        scale: area.pressed ? 0.97 : (area.containsMouse ? 1.02 : 1)
        Behavior on scale {
            NumberAnimation { duration: Theme.duration_short; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.radius_small
            border.width: 1
            Tint.border: "accent_outline"
            Tint.color: button.fill
            ColorFade on color { duration: Theme.duration_short; curve: Theme.ease_standard }
        }
        Text {
            id: label
            objectName: "buttonLabel"
            x: (parent.width - implicitWidth) / 2
            y: (30 - implicitHeight) / 2
            text: button.text
            font.pixelSize: Theme.font_size_small
            font.weight: 400
            Tint.color: "on_accent"
            Accessible.name: text
        }
    }
    MouseArea {
        id: area
        objectName: "buttonArea"
        anchors.fill: parent
        hoverEnabled: true
        enabled: button.acts
        onClicked: {
            InteractionCounter.bump()
            button.clicked()
        }
    }
}
