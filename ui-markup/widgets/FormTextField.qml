import QtQuick
import QtQuick.Layouts
import Pelmo

// The text field of the add-account forms: a rounded 30-high box with one line
// of input. `value` is what the owner holds; a user edit raises `edited` with
// the new text and the owner writes it back. Any click elsewhere that bumps
// InteractionCounter takes the keyboard focus away. Tab moves on to the next
// control of the form; Enter does nothing beyond the input's own behaviour.
Rectangle {
    id: root

    property string value: ""
    property string placeholder: ""
    // What a screen reader calls the field: its label beside it, else its placeholder.
    property string accessible_name: placeholder
    property bool password: false
    property bool input_enabled: true
    property bool error: false
    readonly property alias input: input
    readonly property bool has_focus: input.activeFocus
    signal edited(string text)

    readonly property bool dark: Theme.palette_name !== "Latte"
    readonly property color hover_color: dark ? Theme.surface2 : Theme.surface0
    readonly property color focus_border: Theme.high_contrast && dark ? Theme.overlay2 : Theme.lavender

    implicitWidth: 260
    implicitHeight: 30
    Layout.minimumHeight: 30
    Layout.maximumHeight: 30
    radius: Theme.control_radius
    border.width: 1
    border.color: root.error ? Theme.red : input.activeFocus ? root.focus_border : Theme.control_border
    color: input.activeFocus || hover.containsMouse ? root.hover_color : Theme.control_background
    ColorFade on color { duration: Theme.duration_fast }

    MouseArea {
        id: hover
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.IBeamCursor
    }
    TextInput {
        id: input
        objectName: "formInput"
        x: 8
        y: 2
        width: root.width - 16
        height: 26
        clip: true
        enabled: root.input_enabled
        text: root.value
        font.pixelSize: Theme.font_size_body
        font.weight: 400
        color: Theme.faded(Theme.text, 10)
        verticalAlignment: TextInput.AlignVCenter
        echoMode: root.password ? TextInput.Password : TextInput.Normal
        activeFocusOnTab: true
        selectByMouse: true
        selectionColor: WidgetRules.with_alpha(Theme.text, 0.3)
        selectedTextColor: Theme.text
        onTextEdited: root.edited(text)
        // A screen reader's value is an edit as typing makes one; the input
        // then shows what the form kept. A password reads as its mask.
        Accessible.role: Accessible.EditableText
        Accessible.name: root.accessible_name
        // What the reader's interface names the field by (a password field's
        // own name is not kept by the toolkit).
        readonly property string reader_name: root.accessible_name
        Accessible.passwordEdit: root.password
        function reader_set_text(text) {
            root.edited(text)
            if (input.text !== root.value) input.text = Qt.binding(function () { return root.value })
        }

        Connections {
            target: InteractionCounter
            function onClicksChanged() { input.focus = false }
        }
    }
    Text {
        objectName: "formPlaceholder"
        visible: root.value.length === 0 && root.placeholder.length > 0
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        text: root.placeholder
        font.pixelSize: Theme.font_size_body
        font.weight: 400
        color: Theme.faded(Theme.text, 20)
        Accessible.ignored: true
    }
    // The launcher's ring while the field holds the keys.
    FocusRing {
        shown: input.activeFocus
    }
}
