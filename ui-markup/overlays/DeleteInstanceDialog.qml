import QtQuick
import QtQuick.Shapes
import Pelmo

// The confirmation before an instance is deleted: the warning, a card naming
// what will be lost (name, picture, loader, game version, play time) and the
// two buttons. Everything it shows comes from InstanceConfirmBridge.
ModalFrame {
    id: dialog

    readonly property color text_colour: Theme.faded(Theme.foreground, 10)
    readonly property real inner_width: box_width - 24
    readonly property string duration_text: TextFormat.duration(
        InstanceConfirmBridge.play_time_unit, InstanceConfirmBridge.play_time_value, TextFormat.language)

    kind: "delete-instance"
    open: DialogFlags.instance_confirm_open
    body_height: 12 + title.height + 16 + 60 + 16 + 30 + 12

    // A rounded rectangle as an SVG path, clockwise or not.
    function rounded(x, y, w, h, r, reverse) {
        const right = x + w, bottom = y + h
        if (!reverse)
            return "M " + (x + r) + " " + y + " L " + (right - r) + " " + y
                + " A " + r + " " + r + " 0 0 1 " + right + " " + (y + r)
                + " L " + right + " " + (bottom - r)
                + " A " + r + " " + r + " 0 0 1 " + (right - r) + " " + bottom
                + " L " + (x + r) + " " + bottom
                + " A " + r + " " + r + " 0 0 1 " + x + " " + (bottom - r)
                + " L " + x + " " + (y + r)
                + " A " + r + " " + r + " 0 0 1 " + (x + r) + " " + y + " Z "
        return "M " + (x + r) + " " + y + " A " + r + " " + r + " 0 0 0 " + x + " " + (y + r)
            + " L " + x + " " + (bottom - r)
            + " A " + r + " " + r + " 0 0 0 " + (x + r) + " " + bottom
            + " L " + (right - r) + " " + bottom
            + " A " + r + " " + r + " 0 0 0 " + right + " " + (bottom - r)
            + " L " + right + " " + (y + r)
            + " A " + r + " " + r + " 0 0 0 " + (right - r) + " " + y + " Z "
    }

    Text {
        id: title
        objectName: "deleteInstanceTitle"
        x: 12
        y: 12
        width: dialog.inner_width
        text: InstanceConfirmBridge.delete_warning
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 16
        font.weight: 400
        color: dialog.text_colour
        Accessible.name: text
    }

    Item {
        id: card
        objectName: "instanceCard"
        x: 12
        y: title.y + title.height + 16
        width: dialog.inner_width
        height: 60

        // A 16 px band along the left edge and a 1 px line round the rest:
        // the card's outline with the tile cut out of it.
        Shape {
            anchors.fill: parent
            ShapePath {
                fillRule: ShapePath.OddEvenFill
                strokeWidth: -1
                fillColor: Theme.faded(Theme.lavender, 20)
                PathSvg {
                    path: dialog.rounded(0, 0, card.width, 60, 8, false)
                          + dialog.rounded(16, 1, card.width - 17, 58, 6, true)
                }
            }
        }
        Rectangle {
            id: tile
            objectName: "instanceTile"
            x: 16
            y: 1
            width: card.width - 17
            height: 58
            radius: 6
            color: Theme.faded(Theme.surface0, 60)
            clip: true

            Item {
                objectName: "instanceImageBox"
                visible: InstanceConfirmBridge.has_icon
                         && DialogRules.has_pixels(InstanceConfirmBridge.instance_icon)
                x: 100
                width: tile.width - 100
                height: 58
                clip: true

                ImageItem {
                    readonly property rect area: DialogRules.cover(
                        InstanceConfirmBridge.instance_icon, parent.width, parent.height)
                    objectName: "instanceImage"
                    image: InstanceConfirmBridge.instance_icon
                    x: area.x
                    y: area.y
                    width: area.width
                    height: area.height
                }
            }
        }
        Text {
            objectName: "instanceName"
            x: 32
            y: 9
            height: 16
            width: Math.min(implicitWidth, card.width - 79)
            text: InstanceConfirmBridge.instance_name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 16
            font.weight: 400
            color: dialog.text_colour
            verticalAlignment: Text.AlignVCenter
            Accessible.name: text
            MouseArea {
                anchors.fill: parent
                onClicked: InteractionCounter.bump()
            }
        }
        Item {
            objectName: "instanceDetails"
            x: 32
            y: 31
            width: card.width - 49
            height: 13

            // Cells at their preferred widths from the left; when they do not
            // fit, the two rows share the shortfall in proportion to their widths.
            Row {
                id: detailLine
                objectName: "detailLine"
                width: parent.width
                height: 13
                spacing: 8

                readonly property real rows_room: width - loaderBadge.width - 8 - (playTime.active ? 8 : 0)
                readonly property real rows_wanted: gameVersion.implicitWidth
                                                    + (playTime.item ? playTime.item.implicitWidth : 0)
                readonly property real share: rows_wanted > rows_room
                                              ? Math.max(0, rows_room) / rows_wanted : 1

                Rectangle {
                    id: loaderBadge
                    objectName: "loaderBadge"
                    width: badgeText.implicitWidth + 12
                    height: 13
                    radius: height / 2
                    color: Theme[DialogRules.badge_role(InstanceConfirmBridge.mod_loader)]
                    Text {
                        id: badgeText
                        objectName: "loaderBadgeText"
                        anchors.centerIn: parent
                        text: InstanceConfirmBridge.mod_loader.length > 0
                              ? InstanceConfirmBridge.mod_loader : qsTr("Vanilla")
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        font.weight: 500
                        color: Theme.on_accent
                    }
                }
                InstanceDetailRow {
                    id: gameVersion
                    objectName: "gameVersion"
                    width: implicitWidth * detailLine.share
                    height: implicitHeight
                    y: (13 - height) / 2
                    // The same in every language.
                    label: "Minecraft: "
                    value: InstanceConfirmBridge.game_version
                }
                Loader {
                    id: playTime
                    objectName: "playTime"
                    active: dialog.duration_text.length > 0
                    visible: active
                    width: item ? item.implicitWidth * detailLine.share : 0
                    height: item ? item.implicitHeight : 0
                    y: (13 - height) / 2
                    sourceComponent: InstanceDetailRow {
                        objectName: "playTimeRow"
                        label: InstanceConfirmBridge.play_time_label
                        value: dialog.duration_text
                    }
                }
            }
        }
    }

    DialogButton {
        objectName: "cancelButton"
        x: 12
        y: card.y + 60 + 16
        text: qsTr("取消")
        fill: Theme.blue
        acts: dialog.shown
        width: implicitWidth
        onClicked: InstanceConfirmBridge.cancel()
    }
    DialogButton {
        objectName: "confirmButton"
        x: 12 + dialog.inner_width - width
        y: card.y + 60 + 16
        text: qsTr("确认删除")
        fill: Theme.red
        acts: dialog.shown && !InstanceConfirmBridge.busy
        dimmed: InstanceConfirmBridge.busy
        width: implicitWidth
        onClicked: InstanceConfirmBridge.confirm()
    }
}
