import QtQuick
import Pelmo

// A numeric value with a decrement and an increment button. The view owns the step
// size and the limits: the buttons only ask for a step of -1 or +1.
Item {
    id: root

    property string text: ""
    signal step(int delta)

    implicitWidth: 28 + 6 + field.width + 6 + 28
    implicitHeight: 28
    width: implicitWidth
    height: implicitHeight

    component StepButton: Rectangle {
        id: button
        property string icon_name: ""
        property int delta: 0
        width: 28
        height: 28
        radius: Theme.radius_compact
        color: stepTouch.pressed ? Theme.overlay0 : stepTouch.containsMouse ? Theme.button_hover : Theme.button_background
        Accessible.role: Accessible.Button
        Accessible.onPressAction: button.press()
        readonly property bool reader_enabled: button.enabled
        function press() {
            InteractionCounter.bump()
            root.step(button.delta)
        }
        Icon {
            anchors.centerIn: parent
            name: button.icon_name
            size: 14
        }
        MouseArea {
            id: stepTouch
            anchors.fill: parent
            hoverEnabled: true
            onClicked: button.press()
        }
    }

    Row {
        spacing: Theme.spacing_compact
        StepButton {
            objectName: "decrement"
            icon_name: "minus"
            delta: -1
            Accessible.name: qsTr("Decrease")
        }
        Rectangle {
            id: field
            objectName: "valueField"
            width: Math.max(valueText.implicitWidth + 16, 56)
            height: 28
            radius: Theme.control_radius
            color: Theme.control_background
            border.width: 1
            border.color: Theme.control_border
            Text {
                id: valueText
                anchors.centerIn: parent
                text: root.text
                textFormat: Text.PlainText
                font.pixelSize: Theme.font_size_label
                color: Theme.faded(Theme.text, 10)
            }
        }
        StepButton {
            objectName: "increment"
            icon_name: "add"
            delta: 1
            Accessible.name: qsTr("Increase")
        }
    }
}
