import QtQuick
import Pelmo
import "../widgets"

// A single-line box tied to a text of the form: the frame reacts to hover and
// focus, the text shows the form's value at all times, also one the controller
// writes after the user typed. A click handled anywhere else ends the edit.
Item {
    id: root

    property string text: ""
    property bool numeric: false
    // A number box that takes any text: the number kind is only a hint.
    property bool loose: false
    property string placeholder: ""
    // What the field holds, as a screen reader names it (the row's title).
    property string label: ""
    // Room kept free at the right end (a number box's stepper).
    property real end_padding: 8
    // A screen reader may replace a part of the text, not only all of it.
    property bool reader_replaces: false
    readonly property alias input: input
    signal edited(string text)

    // Selects by byte offsets into the text's UTF-8 form, each moved to a character boundary.
    function select_bytes(start, end) {
        input.select(WidgetRules.text_index_at_byte(input.text, start),
                     WidgetRules.text_index_at_byte(input.text, end))
    }

    implicitWidth: 100
    implicitHeight: 30

    Rectangle {
        id: frame
        objectName: "fieldFrame"
        anchors.fill: parent
        radius: Theme.control_radius
        border.width: 1
        Tint.border: input.activeFocus ? "accent" : "accent_outline"
        Tint.color: input.activeFocus || hover.containsMouse ? "layer3" : "layer2"
        ColorFade on color { duration: Theme.duration_fast }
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
        font.pixelSize: Theme.font_size_body
        Tint.color: "foreground"
        Tint.color_fade: 20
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
        font.pixelSize: Theme.font_size_body
        Tint.color: "foreground"
        Tint.color_fade: 10
        selectedTextColor: visible || !Theme.fading ? Theme.foreground : selectedTextColor
        selectionColor: visible || !Theme.fading ? WidgetRules.with_alpha(Theme.foreground, 0.3) : selectionColor
        validator: root.numeric && !root.loose ? digits : null
        inputMethodHints: root.numeric && root.loose ? Qt.ImhFormattedNumbersOnly : Qt.ImhNone
        onTextEdited: root.edited(text)
        // A field has no label of its own: a reader names it by `label`, and
        // its value is its text. A screen
        // reader's value is an edit as typing makes one, also when the field
        // shows that text already; the box then shows what the form kept.
        Accessible.role: Accessible.EditableText
        Accessible.name: root.label
        Accessible.readOnly: false
        readonly property bool reader_replaces: root.reader_replaces
        function reader_set_text(text) {
            root.edited(text)
            if (input.text !== root.text) input.text = Qt.binding(function () { return root.text })
        }
    }
    // Every counted click elsewhere takes the keys away from the field, so
    // that typing after it never lands in a value out of sight.
    Connections {
        target: InteractionCounter
        function onClicksChanged() { input.focus = false }
    }
    RegularExpressionValidator {
        id: digits
        regularExpression: /[0-9]*/
    }
    // The launcher's ring while the field holds the keys.
    FocusRing {
        shown: input.activeFocus
    }
}
