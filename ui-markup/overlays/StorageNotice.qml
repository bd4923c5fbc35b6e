import QtQuick
import Pelmo
import "../widgets"

// The data-storage move over the whole window: "Moving…" while the data moves
// (every input is held off; a close of the window or a termination signal
// waits for the move and then ends the run, and the notice says so), then the
// reason when a folder was refused or the move failed, with a button that
// closes the notice.
ModalFrame {
    id: notice
    dialog_name: notice.message

    readonly property bool busy: SettingsBridge.storage_busy
    readonly property string message: !notice.busy ? SettingsBridge.storage_notice
        : DialogFlags.close_after_move
        ? qsTr("Moving the data to the new folder. The launcher closes when it is done.")
        : qsTr("Moving the data to the new folder. The launcher restarts when it is done.")

    // Its one button takes the keys once the move has ended.
    first_focus: notice.busy ? null : okButton
    kind: "notice"
    open: notice.busy || SettingsBridge.storage_notice.length > 0
    body_height: 8 + header.height + (notice.busy ? 0 : 16 + 30) + 8

    // The move has ended: the keys go to OK.
    onBusyChanged: if (!busy && open) okButton.forceActiveFocus()

    function dismiss() {
        if (!notice.shown || notice.busy)
            return
        InteractionCounter.bump()
        SettingsBridge.storage_notice = ""
    }

    Item {
        id: header
        objectName: "storageNoticeHeader"
        x: 8
        y: 8
        width: notice.panel_width - 48
        height: Math.max(50, messageText.implicitHeight)

        Icon {
            name: notice.busy ? "save" : "warning"
            size: 50
            y: (parent.height - 50) / 2
        }
        Text {
            id: messageText
            objectName: "storageNoticeText"
            x: 66
            width: parent.width - 66
            y: (parent.height - implicitHeight) / 2
            text: notice.message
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
        objectName: "storageNoticeButton"
        visible: !notice.busy
        x: 8
        y: header.y + header.height + 16
        width: notice.panel_width - 48
        height: 30
        text: qsTr("OK")
        onClicked: notice.dismiss()
    }
}
