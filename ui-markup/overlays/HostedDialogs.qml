import QtQuick
import Pelmo
import "dialogs/account_add"
import "dialogs/multiplayer"

// The multiplayer and add-account dialogs in their frames. Each is made on
// its first opening and kept from then on; only their pages come and go.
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
        overlay: Component {
            ModalFrame {
                id: multiplayerFrame
                objectName: "multiplayerFrame"
                kind: "multiplayer"
                page: MultiplayerBridge.page
                open: MultiplayerBridge.dialog_open
                body_height: multiplayer.preferred_height

                MultiplayerDialog {
                    id: multiplayer
                    objectName: "multiplayerDialog"
                    content_width: multiplayerFrame.box_width
                    content_height: multiplayerFrame.box_height
                    content_x: (multiplayerFrame.box_width - content_width) / 2
                    page_switch: multiplayerSwitch
                }
            }
        }
    }

    // Each opening starts from a fresh form, and so does a window built with
    // the dialog already up.
    LazyOverlay {
        open: DialogFlags.account_add_open
        onOpening: AccountAddBridge.reset()
        overlay: Component {
            ModalFrame {
                id: accountFrame
                objectName: "accountFrame"
                kind: "add-account"
                open: DialogFlags.account_add_open
                body_height: account.preferred_height

                AddAccountDialog {
                    id: account
                    objectName: "addAccountDialog"
                    content_width: accountFrame.box_width
                    content_height: accountFrame.box_height
                    content_x: (accountFrame.box_width - content_width) / 2
                }
            }
        }
    }
}
