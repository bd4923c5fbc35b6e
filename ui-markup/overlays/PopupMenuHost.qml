import QtQuick
import Qt5Compat.GraphicalEffects
import Pelmo
import "../widgets"

// The window's one popup menu: drop-downs and small menus fill
// DropdownPopupState and the window draws the list at the anchor, growing it
// open and shut; a click anywhere outside closes it.
Item {
    id: host

    readonly property int row_count: DropdownPopupState.account_mode
        ? DropdownPopupState.accounts.count + (DropdownPopupState.show_add_account ? 1 : 0)
        : DropdownPopupState.options.count
    readonly property real full_height: 26 * row_count + 18 + 4 * Math.max(row_count - 1, 0)
    property real popup_height: DropdownPopupState.open ? full_height : 0
    property real popup_appear: DropdownPopupState.open ? 1 : 0
    // Upward menus keep their bottom edge while they grow.
    readonly property real popup_y: DropdownPopupState.opens_upward
        ? DropdownPopupState.anchor_y + full_height - popup_height : DropdownPopupState.anchor_y
    readonly property bool catching: DropdownPopupState.open || popup_height > 0.5

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    Behavior on popup_height {
        NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1] }
    }
    Behavior on popup_appear {
        NumberAnimation { duration: 200; easing.type: Easing.Bezier; easing.bezierCurve: [0.25, 0.1, 0.25, 1, 1, 1] }
    }

    MouseArea {
        objectName: "popupBackdrop"
        anchors.fill: parent
        enabled: host.catching
        onClicked: DropdownPopupState.open = false
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Item {
        id: menu
        objectName: "popupMenu"
        visible: host.popup_height > 0 || host.popup_appear > 0
        x: DropdownPopupState.anchor_x
        y: host.popup_y
        width: DropdownPopupState.width
        height: host.popup_height
        opacity: host.popup_appear

        RectangularGlow {
            anchors.fill: parent
            glowRadius: 10
            spread: 0
            color: "#1d450061"
            cornerRadius: Theme.panel_radius + glowRadius
        }
        Rectangle {
            anchors.fill: parent
            color: Theme.base
            border.width: 1
            border.color: Theme.accent_outline
            radius: Theme.panel_radius
        }
        Item {
            anchors.fill: parent
            clip: true

            MouseArea {
                anchors.fill: parent
                enabled: host.catching
                onWheel: (wheel) => { wheel.accepted = true }
            }
            Loader {
                objectName: "accountList"
                active: DropdownPopupState.account_mode
                sourceComponent: AccountSwitcherPopup {}
            }
            Loader {
                objectName: "optionList"
                active: !DropdownPopupState.account_mode
                sourceComponent: PopupOptionList {}
            }
        }
    }
}
