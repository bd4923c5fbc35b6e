import QtQuick
import Pelmo
import "../widgets"

// The body of the four confirmations: a warning icon beside a title and a
// message, and a row with the cancel button on the left and the confirm button
// on the right, sharing the row's spare width equally.
Item {
    id: body

    property string title: ""
    property string message: ""
    // Why the confirmed action failed; the question stays open to try again.
    property string error: ""
    property string cancel_text: ""
    property string confirm_text: ""
    property bool confirm_enabled: true
    // The frame's "shown": the buttons act only then.
    property bool active: true
    property real content_width: 0
    // Header and buttons with their paddings: what the panel grows with.
    readonly property real preferred_height: 8 + header.height + 16 + 30 + 8

    signal cancel()
    signal confirm()

    width: content_width

    readonly property real row_width: content_width - 16
    readonly property Item cancel_button: cancelButton

    Item {
        id: header
        objectName: "confirmHeader"
        x: 8
        y: 8
        width: body.row_width
        // 50 px, or taller when a long text needs it, so it never runs over the buttons.
        height: Math.max(50, texts.implicitHeight)

        Icon {
            name: "warning"
            size: 50
            // The icon's own colour, held while hidden during a palette fade.
            Tint.color: "text"
            Tint.color_fade: 10
            y: (parent.height - 50) / 2
        }
        Column {
            id: texts
            objectName: "confirmText"
            x: 66
            width: parent.width - 66
            y: (parent.height - implicitHeight) / 2
            spacing: Theme.spacing_normal

            Text {
                objectName: "confirmTitle"
                width: parent.width
                text: body.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.font_size_dialog_title
                Tint.color: "foreground"
                Tint.color_fade: 10
                Accessible.name: text
            }
            Text {
                objectName: "confirmMessage"
                width: parent.width
                text: body.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.font_size_label
                Tint.color: "foreground"
                Tint.color_fade: 10
                Accessible.name: text
            }
            Text {
                objectName: "confirmError"
                visible: body.error.length > 0
                width: parent.width
                text: body.error
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.font_size_label
                Tint.color: "red"
                Accessible.name: text
            }
        }
    }

    DialogButton {
        id: cancelButton
        objectName: "cancelButton"
        x: 8
        y: header.y + header.height + 16
        width: DialogRules.button_width(body.row_width, text_width, confirmButton.text_width)
        text: body.cancel_text
        fill: "blue"
        acts: body.active
        onClicked: body.cancel()
    }
    DialogButton {
        id: confirmButton
        objectName: "confirmButton"
        x: cancelButton.x + cancelButton.width + 8
        y: cancelButton.y
        width: DialogRules.button_width(body.row_width, text_width, cancelButton.text_width)
        text: body.confirm_text
        fill: "red"
        acts: body.active && body.confirm_enabled
        dimmed: !body.confirm_enabled
        onClicked: body.confirm()
    }
}
