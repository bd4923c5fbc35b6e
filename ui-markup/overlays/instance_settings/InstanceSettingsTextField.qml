import QtQuick
import Pelmo

// One of the overlay's single-line fields: a rounded frame that answers hover
// and focus, and a text input tied both ways to a bridge string. Every user
// edit arrives as `edited`; `set_text` and `select_bytes` serve the overlay's
// per-field callbacks (and through them assistive technology).
Rectangle {
    id: field

    property string value: ""
    // Digits only, with room for a stepper on the right.
    property bool number: false
    property bool input_enabled: true
    property string placeholder: ""
    readonly property alias input: input
    signal edited(string text)

    // Replaces the text as typing would, also with the same text.
    function set_text(text) {
        input.text = text
        field.edited(text)
    }
    // Selects by byte offsets into the text's UTF-8 form.
    function select_bytes(start, end) {
        input.select(WidgetRules.text_index_at_byte(input.text, start),
                     WidgetRules.text_index_at_byte(input.text, end))
    }

    implicitHeight: 30
    implicitWidth: 300
    radius: Theme.control_radius
    border.width: 1
    border.color: input.activeFocus ? Theme.accent : Theme.accent_outline
    color: input.activeFocus || hover.hovered ? Theme.layer3 : Theme.layer2
    Behavior on color { ColorAnimation { duration: 100 } }

    HoverHandler { id: hover }

    TextInput {
        id: input
        objectName: "fieldInput"
        x: 8
        width: field.width - (field.number ? 33 : 16)
        height: 26
        anchors.verticalCenter: parent.verticalCenter
        text: field.value
        enabled: field.input_enabled
        clip: true
        selectByMouse: true
        verticalAlignment: TextInput.AlignVCenter
        font.pixelSize: 13
        font.weight: 400
        color: Theme.faded(Theme.foreground, 10)
        selectedTextColor: Theme.foreground
        selectionColor: WidgetRules.with_alpha(Theme.foreground, 0.3)
        inputMethodHints: field.number ? Qt.ImhDigitsOnly : Qt.ImhNone
        validator: field.number ? digits : null
        onTextEdited: field.edited(text)

        Accessible.role: Accessible.EditableText
        Accessible.readOnly: false
    }
    RegularExpressionValidator {
        id: digits
        regularExpression: /[0-9]*/
    }
    Text {
        objectName: "placeholder"
        visible: field.value.length === 0 && field.placeholder.length > 0
        x: input.x
        anchors.verticalCenter: parent.verticalCenter
        text: field.placeholder
        font.pixelSize: 13
        color: Theme.faded(Theme.foreground, 20)
    }
}
