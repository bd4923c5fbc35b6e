import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// What the room extension is, before it is fetched.
MultiplayerPage {
    id: page

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: page.width
        spacing: 0

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Download the Pelmo Ravlet extension")
            font.pixelSize: Theme.font_size_headline
            Tint.color: "text"
            Tint.color_fade: 10
            Accessible.name: text
        }
        Item { Layout.preferredHeight: 8 }
        Text {
            Layout.fillWidth: true
            text: qsTr("The Pelmo Ravlet extension is built on EasyTier and implements the Scaffolding protocol, so it can play together with many other launchers, HMCL included.")
            font.pixelSize: Theme.font_size_emphasis
            lineHeight: 1.5
            wrapMode: Text.Wrap
            Tint.color: "text"
            Tint.color_fade: 10
            Accessible.name: text
        }
        Item { Layout.preferredHeight: 8 }
        Text {
            Layout.fillWidth: true
            text: qsTr("Pelmo Ravlet only uses P2P connections. Once the room is up, its members connect to each other directly; no third-party server relays your traffic. How well it works depends on the network conditions of everyone taking part.")
            font.pixelSize: Theme.font_size_emphasis
            lineHeight: 1.5
            wrapMode: Text.Wrap
            Tint.color: "text"
            Tint.color_fade: 10
            Accessible.name: text
        }
        Item { Layout.preferredHeight: 8 }
        NoticeBox {
            Layout.fillWidth: true
            Layout.preferredHeight: implicitHeight
            tint: "red"
            text: qsTr("Please note that you must strictly obey all laws and regulations of your country and region throughout the whole multiplayer session.")
        }
        Item { Layout.preferredHeight: 8 }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing_large
            PillButton {
                objectName: "cancelButton"
                text: qsTr("Cancel")
                onClicked: MultiplayerBridge.close()
            }
            // A build without the extension's digest would refuse any file.
            PillButton {
                objectName: "startDownloadButton"
                visible: MultiplayerBridge.rooms_available
                text: qsTr("Start download")
                accent: Theme.blue
                onClicked: MultiplayerBridge.page = "downloadProgress"
            }
            Text {
                objectName: "roomsUnavailable"
                visible: !MultiplayerBridge.rooms_available
                Layout.fillWidth: true
                text: qsTr("Rooms are not available in this build")
                font.pixelSize: Theme.font_size_body
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignRight
                Tint.color: "text"
                Tint.color_fade: 10
                Accessible.name: text
            }
        }
    }
}
