import QtQuick
import Pelmo
import "../widgets"

// What the launcher has to tell about the player's data: a file it could not
// use and kept aside, or a save that failed. One notice at a time; OK shows the
// next one.
ModalFrame {
    id: notice
    dialog_name: DataNotices.text

    // Its one button takes the keys as it opens.
    first_focus: okButton
    kind: "notice"
    open: DataNotices.text.length > 0
    body_height: 8 + header.height + 16 + 30 + 8

    function dismiss() {
        if (!notice.shown)
            return
        InteractionCounter.bump()
        DataNotices.dismiss()
    }

    Item {
        id: header
        objectName: "dataNoticeHeader"
        x: 8
        y: 8
        width: notice.panel_width - 48
        height: Math.max(50, messageText.implicitHeight)

        Icon {
            name: "warning"
            size: 50
            y: (parent.height - 50) / 2
        }
        Text {
            id: messageText
            objectName: "dataNoticeText"
            x: 66
            width: parent.width - 66
            y: (parent.height - implicitHeight) / 2
            text: DataNotices.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: Theme.font_size_title
            Tint.color: "foreground"
            Tint.color_fade: 10
            Accessible.name: text
        }
    }
    DialogButton {
        id: okButton
        objectName: "dataNoticeButton"
        x: 8
        y: header.y + header.height + 16
        width: notice.panel_width - 48
        height: 30
        text: qsTr("OK")
        onClicked: notice.dismiss()
    }
}
