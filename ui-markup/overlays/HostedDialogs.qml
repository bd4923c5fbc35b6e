import QtQuick
import Pelmo

// The multiplayer and add-account dialogs in their frames. Each is made on
// its opening and let go once it has closed; the multiplayer pages follow the
// bridge all the while.
Item {
    id: hosted

    readonly property alias multiplayer_switch: multiplayerSwitch

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    // The multiplayer pages switch like the create-instance pages, without a
    // direction, and follow the bridge even while the frame is closed.
    PageSwitch {
        id: multiplayerSwitch
        source: MultiplayerBridge.page
    }

    LazyOverlay {
        open: MultiplayerBridge.dialog_open
        source: Qt.resolvedUrl("MultiplayerFrame.qml")
        properties: ({ page_switch: multiplayerSwitch })
    }

    // Each opening starts from a fresh form, and so does a window built with
    // the dialog already up.
    LazyOverlay {
        open: DialogFlags.account_add_open
        onOpening: AccountAddBridge.reset()
        source: Qt.resolvedUrl("AccountAddFrame.qml")
    }
}
