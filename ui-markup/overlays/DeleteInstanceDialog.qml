import QtQuick
import Pelmo

// The confirmation before an instance is deleted or reset: the warning, a
// card naming what will be lost (name, picture, loader, game version, play
// time), a line under it (where the data goes; while the work runs, how far
// it is; after a run that fell short, what went and what is left) and the two
// buttons. Cancel stays usable while the work runs: it stops the work at the
// next entry. Everything it shows comes from InstanceConfirmBridge.
ModalFrame {
    id: dialog
    dialog_name: title.text
    dialog_description: detail.text
    // It removes the player's files: the keys start on Cancel.
    first_focus: cancelButton

    readonly property real inner_width: box_width - 24
    readonly property string duration_text: TextFormat.duration(
        InstanceConfirmBridge.play_time_unit, InstanceConfirmBridge.play_time_value, TextFormat.language)

    kind: "delete-instance"
    open: DialogFlags.instance_confirm_open
    body_height: 12 + title.height + 16 + 60 + 12 + detail.height + 16 + 30 + 12

    Text {
        id: title
        objectName: "deleteInstanceTitle"
        x: 12
        y: 12
        width: dialog.inner_width
        text: InstanceConfirmBridge.reset ? InstanceConfirmBridge.reset_warning
                                          : InstanceConfirmBridge.delete_warning
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.font_size_title
        font.weight: 400
        Tint.color: "foreground"
        Tint.color_fade: 10
        Accessible.name: text
    }

    InstanceSummaryCard {
        id: card
        x: 12
        y: title.y + title.height + 16
        width: dialog.inner_width
        name: InstanceConfirmBridge.instance_name
        loader: InstanceConfirmBridge.mod_loader
        game_version: InstanceConfirmBridge.game_version
        image: InstanceConfirmBridge.instance_icon
        has_image: InstanceConfirmBridge.has_icon
        vanilla_text: "Vanilla"
        // An instance that does not load is named by its folder alone.
        badge_text: InstanceConfirmBridge.unreadable ? qsTranslate("GameView", "Unreadable")
                    : (loader.length > 0 ? loader : vanilla_text)
        badge_role: InstanceConfirmBridge.unreadable ? "red" : DialogRules.badge_role(loader)
        version_shown: !InstanceConfirmBridge.unreadable

        extra_wanted: playTime.item ? playTime.item.implicitWidth : 0

        Loader {
            id: playTime
            objectName: "playTime"
            active: dialog.duration_text.length > 0
            visible: active
            width: item ? item.implicitWidth * card.share : 0
            height: item ? item.implicitHeight : 0
            y: (13 - height) / 2
            sourceComponent: InstanceDetailRow {
                objectName: "playTimeRow"
                label: InstanceConfirmBridge.play_time_label
                value: dialog.duration_text
            }
        }
    }

    Text {
        id: detail
        objectName: "deleteInstanceDetail"
        x: 12
        y: card.y + 60 + 12
        width: dialog.inner_width
        text: InstanceConfirmBridge.detail
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.font_size_body
        Tint.color: "foreground"
        Tint.color_fade: 10
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }

    DialogButton {
        id: cancelButton
        objectName: "cancelButton"
        x: 12
        y: detail.y + detail.height + 16
        text: qsTr("取消")
        acts: dialog.shown
        width: implicitWidth
        onClicked: InstanceConfirmBridge.cancel()
    }
    DialogButton {
        objectName: "confirmButton"
        x: 12 + dialog.inner_width - width
        y: detail.y + detail.height + 16
        text: InstanceConfirmBridge.reset ? qsTr("Confirm reset") : qsTr("确认删除")
        fill: "red"
        acts: dialog.shown && !InstanceConfirmBridge.busy
        dimmed: InstanceConfirmBridge.busy
        width: implicitWidth
        onClicked: InstanceConfirmBridge.confirm()
    }
}
