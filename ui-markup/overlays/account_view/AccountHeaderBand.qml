import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// The top band of the account panel: the face with a soft shadow, the player
// name with the button that opens the account switcher, and a line of facts.
Rectangle {
    id: band
    objectName: "headerBand"

    readonly property string switch_owner: "account-view-switch"
    readonly property bool switcher_open: DropdownPopupState.open
                                          && DropdownPopupState.owner_id === switch_owner
    readonly property string auth_text: AccountViewBridge.account_kind === "Microsoft"
                                        ? qsTr("Microsoft (auth service)")
                                        : AccountViewBridge.account_kind === "Yggdrasil"
                                          ? qsTr("%1 (third-party Yggdrasil)").arg(AccountViewBridge.auth_service)
                                          : qsTr("No auth service (offline account)")
    readonly property string auth_icon: AccountViewBridge.account_kind === "Microsoft" ? "logo-microsoft"
                                        : AccountViewBridge.account_kind === "Yggdrasil" ? "server"
                                        : "cloud-offline-outline"
    readonly property string date_text: AccountViewBridge.added_date_kind === "year-month-day"
                                        ? TextFormat.numeric_date(AccountViewBridge.added_month,
                                                                  AccountViewBridge.added_day,
                                                                  AccountViewBridge.added_year,
                                                                  TextFormat.language)
                                        : qsTr("Never")

    height: 108
    color: AccountViewRules.mix(Theme.mantle, Theme.lavender, 0.93)

    function toggle_switcher() {
        InteractionCounter.bump()
        if (band.switcher_open) {
            DropdownPopupState.open = false
            return
        }
        DropdownPopupState.options.assign([])
        DropdownPopupState.accounts.assign(accountRows.popup_rows())
        DropdownPopupState.account_mode = true
        DropdownPopupState.show_add_account = true
        DropdownPopupState.value = AccountViewBridge.account_id
        DropdownPopupState.owner_id = band.switch_owner
        const at = switchButton.mapToItem(null, 0, 0)
        DropdownPopupState.anchor_x = at.x
        DropdownPopupState.width = 240
        DropdownPopupState.anchor_y = at.y + 30 + 4
        DropdownPopupState.opens_upward = false
        DropdownPopupState.open = true
    }

    AccountSwitcherRows {
        id: accountRows
    }

    Item {
        objectName: "avatarBox"
        x: 32
        y: 22
        width: 64
        height: 64
        RoundedImage {
            objectName: "avatarShadow"
            x: -19
            y: -19
            width: 102
            height: 102
            image: AvatarImageBridge.image_shadow(AccountViewBridge.avatar, 10, 3, 19, "#66000000")
            Accessible.role: Accessible.Graphic
        }
        RoundedImage {
            objectName: "avatarFace"
            width: 64
            height: 64
            image: AccountViewBridge.avatar
            Accessible.role: Accessible.Graphic
        }
    }

    ColumnLayout {
        objectName: "textColumn"
        x: 114
        width: Math.max(0, band.width - 114 - 32)
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.spacing_relaxed

        RowLayout {
            objectName: "nameRow"
            Layout.fillWidth: true
            spacing: Theme.spacing_normal
            ElidedLabel {
                id: nameText
                objectName: "playerName"
                Layout.maximumWidth: Math.max(0, band.width - 114 - 32 - 8 - 36)
                Layout.minimumWidth: 0
                Layout.alignment: Qt.AlignVCenter
                text: AccountViewBridge.player_name
                font.pixelSize: Theme.font_size_heading
                font.weight: Font.Bold
                color: Theme.faded(Theme.foreground, 5)
            }
            Item {
                id: switchButton
                objectName: "switchButton"
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Switch account")
                Accessible.onPressAction: band.toggle_switcher()
                readonly property bool reader_enabled: true
                Layout.preferredWidth: 36
                Layout.preferredHeight: 30
                Layout.minimumWidth: 36
                Layout.alignment: Qt.AlignVCenter
                Item {
                    x: 10
                    y: 7
                    width: 16
                    height: 16
                    scale: switchTouch.pressed ? 0.9 : 1
                    Behavior on scale {
                        NumberAnimation {
                            duration: Theme.duration_quick
                            easing.type: Easing.Bezier
                            easing.bezierCurve: Theme.ease_standard
                        }
                    }
                    Icon {
                        objectName: "switchIcon"
                        name: "swap-horizontal-outline"
                        size: 16
                        color: switchTouch.containsMouse || switchTouch.pressed
                               ? Theme.lavender : Theme.faded(Theme.foreground, 10)
                        ColorFade on color { duration: Theme.duration_quick; curve: Theme.ease_standard }
                    }
                }
                MouseArea {
                    id: switchTouch
                    anchors.fill: parent
                    hoverEnabled: true
                    onClicked: band.toggle_switcher()
                }
            }
            Item {
                Layout.fillWidth: true
            }
        }
        RowLayout {
            objectName: "factsLine"
            Layout.fillWidth: true
            spacing: 18
            AccountFactRow {
                objectName: "authFact"
                icon: band.auth_icon
                text: band.auth_text
                Layout.fillWidth: false
            }
            AccountFactRow {
                objectName: "dateFact"
                icon: "time"
                text: band.date_text
                Layout.fillWidth: false
                Layout.minimumWidth: 0
            }
            AccountFactRow {
                objectName: "uuidFact"
                icon: "finger-print"
                text: AccountViewBridge.uuid
                Layout.fillWidth: true
                Layout.minimumWidth: 0
            }
        }
    }
}
