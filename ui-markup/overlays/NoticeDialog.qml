import QtQuick
import Pelmo
import "../widgets"

// A notice that stops a launch: a warning icon, a message (the Java notice
// adds a title above it) and "Cancel launch", which clears the notice's flag
// and returns from the launch view.
ModalFrame {
    id: notice

    // The DialogFlags member that opens this notice.
    property string flag: ""
    property string title: ""
    dialog_name: notice.title.length > 0 ? notice.title : notice.message
    property string message: ""
    // Why it came to this, in the player's words; shown when there is one.
    property string detail: ""

    // Its one button takes the keys as it opens.
    first_focus: button
    kind: title.length > 0 ? "notice-java" : "notice"
    open: DialogFlags[flag] === true
    body_height: 8 + header.height + 16 + 30 + 8

    function cancel_launch() {
        if (!notice.shown)
            return
        InteractionCounter.bump()
        DialogFlags[flag] = false
        NavigationState.go_back()
    }

    Item {
        id: header
        objectName: "noticeHeader"
        x: 8
        y: 8
        width: notice.panel_width - 48
        // 50 px; a text that needs more lines makes it (and the panel) taller.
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
            objectName: "noticeText"
            x: 66
            width: parent.width - 66
            y: (parent.height - implicitHeight) / 2
            spacing: Theme.spacing_normal

            Text {
                objectName: "noticeTitle"
                visible: notice.title.length > 0
                width: parent.width
                text: notice.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.font_size_dialog_title
                Tint.color: "foreground"
                Tint.color_fade: 10
                Accessible.name: text
            }
            Text {
                objectName: "noticeMessage"
                width: parent.width
                text: notice.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: notice.title.length > 0 ? Theme.font_size_label : Theme.font_size_title
                Tint.color: "foreground"
                Tint.color_fade: 10
                Accessible.name: text
            }
            Text {
                objectName: "noticeDetail"
                visible: notice.detail.length > 0
                width: parent.width
                text: notice.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: Theme.font_size_label
                Tint.color: "foreground"
                Tint.color_fade: 10
                Accessible.name: text
            }
        }
    }

    Item {
        id: button
        objectName: "noticeButton"
        x: 8
        y: header.y + header.height + 16
        width: Math.max(notice.panel_width - 48, label.implicitWidth + 32)
        height: 30
        Accessible.role: Accessible.Button
        Accessible.name: label.text
        Accessible.onPressAction: notice.cancel_launch()
        readonly property bool reader_enabled: button.enabled
        scale: area.pressed ? 0.97 : (area.containsMouse ? 1.02 : 1)
        Behavior on scale {
            NumberAnimation { duration: Theme.duration_short; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
        }

        Rectangle {
            anchors.fill: parent
            radius: Theme.control_radius
            border.width: 1
            Tint.border: "accent_outline"
            Tint.color: area.pressed || area.containsMouse ? "surface2" : "layer2"
            Tint.color_fade: !area.pressed && area.containsMouse ? 15 : 0
            ColorFade on color { duration: Theme.duration_short; curve: Theme.ease_standard }
        }
        Text {
            id: label
            anchors.centerIn: parent
            text: qsTr("Cancel launch")
            font.pixelSize: Theme.font_size_small
            font.weight: 400
            Tint.color: "foreground"
            Tint.color_fade: 10
            Accessible.name: text
        }
        MouseArea {
            id: area
            anchors.fill: parent
            hoverEnabled: true
            onClicked: notice.cancel_launch()
        }
    }
}
