import QtQuick
import Pelmo
import "press_keys.js" as PressKeys
import "../../widgets"

// The action bar's account area and buttons, over the bar's full width. The
// game view makes them after the window's first frame: they enter from
// transparent with the rest of the view.
Item {
    id: root

    Item {
        id: accountButton
        objectName: "accountButton"
        // Over the account pill it overlaps; read and reached first, as it
        // stands first from the left.
        z: 1
        property real raise: EntryAnimationState.entered ? 0 : 10
        Behavior on raise { SequentialAnimation { PauseAnimation { duration: Theme.duration_fast } NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }
        x: 28
        y: raise - 18
        width: 56
        height: 56
        opacity: EntryAnimationState.entered ? 1 : 0
        Behavior on opacity { SequentialAnimation { PauseAnimation { duration: Theme.duration_fast } NumberAnimation { duration: Theme.duration_normal } } }
        Item {
            anchors.fill: parent
            transform: Scale {
                origin.x: 28
                origin.y: 28
                xScale: badgeArea.pressed ? 0.92 : badgeArea.containsMouse ? 1.04 : 1
                yScale: xScale
                Behavior on xScale { NumberAnimation { duration: Theme.duration_slide; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } }
            }
            AccountBadge {
                size: 56
                account_kind: GameViewBridge.account_kind
                avatar: GameViewBridge.account_avatar
            }
        }
        MouseArea {
            id: badgeArea
            anchors.fill: parent
            hoverEnabled: true
            Accessible.role: Accessible.Button
            Accessible.name: GameViewBridge.has_account ? GameViewBridge.player_name : qsTr("Add account")
            Accessible.onPressAction: badgeArea.open()
            readonly property bool reader_enabled: badgeArea.enabled
            // Tab reaches it; a click leaves the keys where they are.
            activeFocusOnTab: true
            Keys.onPressed: event => PressKeys.press(event, WidgetRules, badgeArea.open)
            function open() {
                if (GameViewBridge.has_account)
                    GameViewBridge.open_account_view()
                else
                    GameViewBridge.add_account_requested()
            }
            onClicked: badgeArea.open()
            FocusRing { shown: badgeArea.activeFocus }
        }
    }
    Loader {
        objectName: "accountArea"
        active: GameViewBridge.has_account
        sourceComponent: AccountButton {
            // Clear of "New instance" whatever the name's length.
            room: newInstanceButton.x - 12
            onOpen_account_view: GameViewBridge.open_account_view()
            onOpen_multiplayer: GameViewBridge.open_multiplayer()
        }
    }
    Loader {
        objectName: "noAccountArea"
        active: !GameViewBridge.has_account
        sourceComponent: NoAccountButton {
            onAdd_account: GameViewBridge.add_account_requested()
            onOpen_multiplayer: GameViewBridge.open_multiplayer()
        }
    }
    ActionButton {
        id: newInstanceButton
        objectName: "newInstanceButton"
        x: root.width - 106 - width
        delay: 150
        icon_name: "add"
        label: qsTr("New instance")
        onClicked: GameViewBridge.new_instance_requested()
    }
    ActionButton {
        id: browseButton
        objectName: "browseButton"
        x: root.width - 98
        delay: 100
        icon_name: "package"
        accessible_name: qsTr("Browse content")
        onClicked: GameViewBridge.browse_content_online()
    }
}
