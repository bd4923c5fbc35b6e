import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// The host's open room: pass the invite code on, see who joined, close it.
MultiplayerPage {
    id: page

    implicitHeight: column.implicitHeight
    readonly property alias code_swap: swap

    // "Copied!" and the code take turns: the one on show fades out, the other
    // settles in; growing towards the copy, shrinking back from it.
    CodeSwap {
        id: swap
        flag: MultiplayerBridge.code_copied
    }
    readonly property string swap_direction: MultiplayerBridge.code_copied ? "out" : "in"

    ColumnLayout {
        id: column
        width: page.width
        spacing: 0

        NoticeBox {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            tint: "blue"
            text: qsTr("Send the invite code below to your friends and remind them to enter it in the launcher to join the group.")
        }
        RowLayout {
            id: cards
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing_section
            spacing: Theme.spacing_section
            readonly property real card_height: Math.max(inviteCard.content_height, members.implicitHeight) + 24

            Rectangle {
                id: inviteCard
                objectName: "inviteCard"
                Layout.preferredWidth: (page.width - 16) * 44 / 100
                Layout.preferredHeight: cards.card_height
                radius: Theme.radius_normal
                color: Theme.surface0
                // The code column at the top, the button at the bottom.
                readonly property real content_height: 6 + caption.implicitHeight + 12 + 16 + 30

                Text {
                    id: caption
                    objectName: "inviteCaption"
                    x: 12
                    y: 12 + 6
                    width: inviteCard.width - 24
                    text: qsTr("Invite code (click to copy)")
                    font.pixelSize: Theme.font_size_body
                    lineHeight: 1.0
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    color: Theme.faded(Theme.text, 10)
                    Accessible.name: text
                }
                Item {
                    objectName: "codeArea"
                    x: 12
                    y: caption.y + caption.height + 12
                    width: inviteCard.width - 24
                    height: 16
                    readonly property string swap_state: swap.state
                    opacity: swap_state === "shown" ? 1 : 0
                    scale: swap_state === "shown" ? 1.0
                         : (swap_state === "leave") === (page.swap_direction === "in") ? 0.9 : 1.03
                    Behavior on opacity {
                        NumberAnimation {
                            duration: swap.leaving ? Theme.duration_leave : Theme.duration_medium
                            easing.type: Easing.Bezier
                            easing.bezierCurve: swap.leaving ? Theme.ease_page_leave : Theme.ease_page_enter
                        }
                    }
                    Behavior on scale {
                        NumberAnimation {
                            duration: swap.leaving ? Theme.duration_leave : Theme.duration_medium
                            easing.type: Easing.Bezier
                            easing.bezierCurve: swap.leaving ? Theme.ease_page_leave : Theme.ease_page_enter
                        }
                    }
                    InviteCodeField {
                        objectName: "inviteCodeField"
                        width: parent.width
                        hint: caption.text
                        copied: swap.displayed
                    }
                }
                PillButton {
                    objectName: "closeConnectionButton"
                    x: (inviteCard.width - width) / 2
                    y: inviteCard.height - 12 - 30
                    width: implicitWidth
                    text: qsTr("Close connection")
                    onClicked: MultiplayerBridge.reset_to_waiting()
                }
            }
            Rectangle {
                objectName: "memberCard"
                Layout.preferredWidth: (page.width - 16) * 56 / 100
                Layout.preferredHeight: cards.card_height
                Layout.alignment: Qt.AlignTop
                radius: Theme.radius_normal
                color: Theme.surface0
                PlayerList {
                    id: members
                    objectName: "hostPlayers"
                    x: 16
                    y: 12
                    width: parent.width - 32
                    show_hint: true
                }
            }
        }
    }
}
