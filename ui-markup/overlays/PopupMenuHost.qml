import QtQuick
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
    // The opener's width, widened to the widest row so that no row is cut,
    // but never wider than the window less 8 px on each side: a row longer
    // than that (a name of any length) is cut and shown whole in the tooltip.
    readonly property real menu_width: Math.min(Math.max(DropdownPopupState.width,
        accountList.item ? accountList.item.needed_width : 0,
        optionList.item ? optionList.item.needed_width : 0), Math.max(0, width - 16))

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    // A drop-down opened by keys (its box held them) gives them to its chosen
    // row, where the arrows move and Space or Enter chooses; as the list
    // closes they go back to the box.
    property Item came_from: null
    // The list takes them once it shows: a hidden row holds no keys.
    property bool keys_wanted: false
    function take_keys() {
        if (!host.keys_wanted || !menu.visible || !optionList.item)
            return
        host.keys_wanted = false
        optionList.item.take_keys()
    }
    Connections {
        target: DropdownPopupState
        function onOpenChanged() {
            const focused = host.Window.activeFocusItem
            if (DropdownPopupState.open) {
                host.came_from = focused && (focused.popup_open !== undefined || focused.popup_opener === true)
                    ? focused : null
                host.keys_wanted = host.came_from !== null
                host.take_keys()
            } else if (host.came_from) {
                host.keys_wanted = false
                const back = host.came_from
                host.came_from = null
                if (!focused || menu.holds(focused))
                    back.forceActiveFocus()
            }
        }
    }

    Behavior on popup_height {
        NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
    }
    Behavior on popup_appear {
        NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
    }

    // The control that would take a press at (x, y) in the window, this host
    // left out: the topmost enabled pointer area there.
    function control_at(item, x, y) {
        for (let i = item.children.length - 1; i >= 0; --i) {
            const child = item.children[i];
            if (child === host || !child.visible || !child.enabled)
                continue;
            const found = control_at(child, x, y);
            if (found)
                return found;
        }
        if (item.acceptedButtons === undefined || !(item.acceptedButtons & Qt.LeftButton))
            return null;
        return item.contains(item.mapFromItem(null, x, y)) ? item : null;
    }
    function opener_at(x, y) {
        let root = host;
        while (root.parent)
            root = root.parent;
        for (let item = control_at(root, x, y); item; item = item.parent) {
            if (item.popup_opener === true)
                return true;
        }
        return false;
    }

    MouseArea {
        id: backdrop
        objectName: "popupBackdrop"
        anchors.fill: parent
        enabled: host.catching
        // A press on another opener of this popup goes through to it, which
        // takes the popup over (or closes it, when it is its own list).
        onPressed: (mouse) => {
            const at = backdrop.mapToItem(null, mouse.x, mouse.y);
            if (DropdownPopupState.open && host.opener_at(at.x, at.y))
                mouse.accepted = false;
        }
        onClicked: DropdownPopupState.open = false
        onWheel: (wheel) => { wheel.accepted = true }
    }

    Item {
        id: menu
        objectName: "popupMenu"
        visible: host.popup_height > 0 || host.popup_appear > 0
        // Kept inside the window: an opener near the right edge (the account
        // switcher beside a long name) would otherwise push rows out of sight.
        x: Math.max(0, Math.min(DropdownPopupState.anchor_x, host.width - host.menu_width))
        y: host.popup_y
        width: host.menu_width
        height: host.popup_height
        opacity: host.popup_appear
        onVisibleChanged: host.take_keys()
        // What the open list lies over is hidden from a reader as from the eye.
        ReaderCover {}
        function holds(item) {
            for (let at = item; at; at = at.parent) {
                if (at === menu)
                    return true
            }
            return false
        }

        SoftShadow {
            anchors.fill: parent
            radius: Theme.panel_radius
            blur: 10
            color: "#1d450061"
        }
        Rectangle {
            anchors.fill: parent
            Tint.color: "base"
            border.width: 1
            Tint.border: "accent_outline"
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
                id: accountList
                objectName: "accountList"
                active: DropdownPopupState.account_mode
                sourceComponent: AccountSwitcherPopup {
                    list_width: host.menu_width
                    settled: DropdownPopupState.open && host.popup_height >= host.full_height - 0.5
                }
            }
            Loader {
                id: optionList
                objectName: "optionList"
                active: !DropdownPopupState.account_mode
                sourceComponent: PopupOptionList { list_width: host.menu_width }
            }
        }
    }
}
