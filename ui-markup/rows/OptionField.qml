import QtQuick
import Pelmo
import "../widgets"

// A single-line box tied to a text of the form: the frame reacts to hover and
// focus, the text shows the form's value at all times, also one the controller
// writes after the user typed.
Item {
    id: root

    property string text: ""
    property bool numeric: false
    property string placeholder: ""
    // Room kept free at the right end (a number box's stepper).
    property real end_padding: 8
    readonly property alias input: input
    signal edited(string text)

    implicitWidth: 100
    implicitHeight: 30

    Rectangle {
        id: frame
        objectName: "fieldFrame"
        anchors.fill: parent
        radius: Theme.control_radius
        border.width: 1
        border.color: input.activeFocus ? Theme.accent : Theme.accent_outline
        color: input.activeFocus || hover.containsMouse ? Theme.layer3 : Theme.layer2
        Behavior on color { ColorAnimation { duration: 100 } }
    }
    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
    }
    Text {
        objectName: "placeholder"
        visible: root.text.length === 0 && root.placeholder.length > 0
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.placeholder
        textFormat: Text.PlainText
        font.pixelSize: 13
        color: Theme.faded(Theme.foreground, 20)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    TextInput {
        id: input
        objectName: "fieldInput"
        x: 8
        width: root.width - 8 - root.end_padding
        height: 26
        anchors.verticalCenter: parent.verticalCenter
        verticalAlignment: TextInput.AlignVCenter
        clip: true
        text: root.text
        enabled: root.enabled
        activeFocusOnTab: true
        selectByMouse: true
        font.pixelSize: 13
        color: Theme.faded(Theme.foreground, 10)
        selectedTextColor: Theme.foreground
        selectionColor: WidgetRules.with_alpha(Theme.foreground, 0.3)
        validator: root.numeric ? digits : null
        onTextEdited: root.edited(text)
        Accessible.role: Accessible.EditableText
        Accessible.name: text
    }
    RegularExpressionValidator {
        id: digits
        regularExpression: /[0-9]*/
    }
}
