import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// The guest is in the room: its members, and "Leave group".
MultiplayerPage {
    id: page

    implicitHeight: card.height

    Rectangle {
        id: card
        width: page.width
        height: content.implicitHeight + 24
        radius: Theme.radius_normal
        color: Theme.surface0

        ColumnLayout {
            id: content
            x: 16
            y: 12
            width: card.width - 32
            spacing: Theme.spacing_normal
            PlayerList {
                objectName: "guestPlayers"
                Layout.fillWidth: true
                spacing: Theme.spacing_large
            }
            PillButton {
                objectName: "leaveGroupButton"
                Layout.fillWidth: true
                text: qsTr("Leave group")
                onClicked: MultiplayerBridge.reset_to_waiting()
            }
        }
    }
}
