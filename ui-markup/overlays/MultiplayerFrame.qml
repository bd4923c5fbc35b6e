import QtQuick
import Pelmo
import "dialogs/multiplayer"

// The multiplayer dialog in its frame, its pages shown by the window's page
// switch.
ModalFrame {
    id: multiplayerFrame

    property PageSwitch page_switch: null

    objectName: "multiplayerFrame"
    kind: "multiplayer"
    page: MultiplayerBridge.page
    open: MultiplayerBridge.dialog_open
    body_height: multiplayer.preferred_height
    dialog_name: qsTr("Multiplayer")

    MultiplayerDialog {
        id: multiplayer
        objectName: "multiplayerDialog"
        content_width: multiplayerFrame.box_width
        content_height: multiplayerFrame.box_height
        content_x: (multiplayerFrame.box_width - content_width) / 2
        page_switch: multiplayerFrame.page_switch
    }
}
