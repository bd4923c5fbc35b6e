import QtQuick
import QtQuick.Layouts
import Pelmo

// No room yet: host one or join one.
MultiplayerPage {
    id: page

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: page.width
        spacing: 0

        NoticeBox {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            tint: "blue"
            text: qsTr("How well multiplayer works depends on your network environment and the other participants'. If it fails, try improving your NAT type, or connect to a network with IPv6 to make it more likely to succeed.")
        }
        Item { Layout.preferredHeight: 16 }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing_large
            ChoiceCard {
                objectName: "createCard"
                icon: "add-circle"
                title: qsTr("Create a group")
                description: qsTr("Create a group and get an invite code")
                onClicked: MultiplayerBridge.create_room()
            }
            ChoiceCard {
                objectName: "joinCard"
                icon: "enter"
                title: qsTr("Join a group")
                description: qsTr("Join with an invite code and enter the world")
                onClicked: {
                    MultiplayerBridge.guest_code_input = true
                    MultiplayerBridge.invite_code = ""
                    MultiplayerBridge.invite_code_edited()
                }
            }
        }
    }
}
