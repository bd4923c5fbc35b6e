import QtQuick
import Pelmo
import "press_keys.js" as PressKeys
import "../../widgets"

// The current account's pill: its name opens the account view, its chevron
// the account switcher in the shared popup (above the pill), and the globe
// beside it the multiplayer dialog.
Item {
    id: root

    property bool entered: EntryAnimationState.entered
    readonly property bool switcher_open: DropdownPopupState.open && DropdownPopupState.owner_id === "account-switcher"
    property real flip: switcher_open ? 1 : 0
    Behavior on flip { NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_in_out } }
    // How far from the strip's left edge the area may reach (the next button's
    // edge); 0 sets no bound. A longer name is cut, and shown whole in the tooltip.
    property real room: 0
    readonly property real label_room: room > 0 ? Math.max(0, room - 68 - 84 - 8 - 46) : Infinity
    readonly property real label_width: Math.min(label.implicitWidth, label_room)

    signal open_account_view()
    signal open_multiplayer()

    width: pill.width + 8 + 46
    height: 56

    function toggle_switcher() {
        InteractionCounter.bump();
        if (switcher_open) {
            DropdownPopupState.open = false;
            return;
        }
        DropdownPopupState.options.assign([]);
        DropdownPopupState.accounts.assign(accountRows.popup_rows());
        DropdownPopupState.account_mode = true;
        DropdownPopupState.show_add_account = true;
        DropdownPopupState.value = GameViewBridge.account_key;
        DropdownPopupState.owner_id = "account-switcher";
        const at = pill.mapToItem(null, 0, 0);
        DropdownPopupState.anchor_x = at.x;
        DropdownPopupState.width = root.label_width + 84;
        DropdownPopupState.opens_upward = true;
        DropdownPopupState.anchor_y = GameViewRules.account_popup_y(at.y, accountRows.count);
        DropdownPopupState.open = true;
    }

    AccountSwitcherRows {
        id: accountRows
    }

    // A choice made in the shared popup list while this button exists.
    PopupChoice {
        owner: "account-switcher"
        onChosen: value => {
            if (value === "__add_account__")
                GameViewBridge.add_account_requested();
            else
                GameViewBridge.switch_account(value);
        }
    }

    Item {
        id: pillHolder
        x: 68
        y: (root.entered ? 0 : 10) - 6
        Behavior on y { SequentialAnimation { PauseAnimation { duration: Theme.duration_short } NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }
        opacity: root.entered ? 1 : 0
        Behavior on opacity { SequentialAnimation { PauseAnimation { duration: Theme.duration_short } NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }
        width: pill.width
        height: 36

        ButtonShadow {}
        Rectangle {
            id: pill
            objectName: "accountPill"
            width: root.label_width + 84
            height: 36
            radius: Theme.radius_normal
            color: Theme.surface0
            ElidedLabel {
                id: label
                objectName: "accountLabel"
                x: 32
                width: root.label_width
                height: 36
                verticalAlignment: Text.AlignVCenter
                text: GameViewBridge.player_name
                font.pixelSize: Theme.font_size_emphasis
                color: labelArea.containsMouse ? Theme.yellow : Theme.faded(Theme.text, 10)
                // The name's cell keeps its own hover.
                area_tells: true
                pointer_on: labelArea.containsMouse
                // The cell below speaks for the name.
                Accessible.ignored: true
            }
            MouseArea {
                id: labelArea
                width: root.label_width + 48
                height: 36
                hoverEnabled: true
                Accessible.role: Accessible.Button
                Accessible.name: GameViewBridge.player_name
                Accessible.onPressAction: root.open_account_view()
                readonly property bool reader_enabled: labelArea.enabled
                // Tab reaches it; a click leaves the keys where they are.
                activeFocusOnTab: true
                Keys.onPressed: event => PressKeys.press(event, WidgetRules, root.open_account_view)
                onClicked: root.open_account_view()
                FocusRing { shown: labelArea.activeFocus }
            }
            // Square on the left where it meets the name, rounded on the right.
            Rectangle {
                id: chevronPart
                objectName: "accountChevron"
                readonly property color fill: chevronArea.pressed ? Theme.overlay0
                                              : chevronArea.containsMouse ? Theme.surface2 : Theme.surface1
                x: pill.width - 36
                width: 36
                height: 36
                radius: Theme.radius_normal
                color: fill
                Rectangle {
                    width: 8
                    height: 36
                    color: chevronPart.fill
                }
                Item {
                    x: 10
                    y: 10
                    width: 16
                    height: 16
                    // Fades to 70 % halfway through the flip, like the other chevrons.
                    opacity: 1 - 0.3 * (1 - Math.abs(1 - 2 * root.flip))
                    Icon {
                        name: "chevron-up"
                        size: 16
                        color: Theme.faded(Theme.text, 10)
                        transform: Scale {
                            origin.x: 8
                            origin.y: 8
                            yScale: 1 - 2 * root.flip
                        }
                    }
                }
                MouseArea {
                    id: chevronArea
                    anchors.fill: parent
                    hoverEnabled: true
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Switch account")
                    Accessible.onPressAction: root.toggle_switcher()
                    readonly property bool reader_enabled: chevronArea.enabled
                    // Tab reaches it; a click leaves the keys where they are.
                    activeFocusOnTab: true
                    Keys.onPressed: event => PressKeys.press(event, WidgetRules, root.toggle_switcher)
                    onClicked: root.toggle_switcher()
                    FocusRing { shown: chevronArea.activeFocus }
                }
            }
        }
    }
    GlobeButton {
        objectName: "globeButton"
        x: pillHolder.x + pill.width + 8
        entered: root.entered
        onClicked: root.open_multiplayer()
    }
}
