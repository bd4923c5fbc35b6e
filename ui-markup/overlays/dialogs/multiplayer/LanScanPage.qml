import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// The host waits for a world opened to the local network: how to open one,
// the scan with its countdown, and "Cancel".
MultiplayerPage {
    id: page

    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: page.width
        spacing: 0

        Rectangle {
            id: notice
            objectName: "scanNotice"
            Layout.fillWidth: true
            Layout.preferredHeight: steps.implicitHeight + found.implicitHeight + 18
            radius: Theme.radius_normal
            border.width: 1
            border.color: Theme.blue
            color: WidgetRules.with_alpha(Theme.blue, 0.15)
            Text {
                id: steps
                x: 16
                y: 8
                width: notice.width - 34
                text: qsTr("Start the game, open a single-player save and press ESC, then choose \"Open to LAN\".")
                font.pixelSize: Theme.font_size_emphasis
                lineHeight: 1.5
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignTop
                color: Theme.blue
                Accessible.name: text
            }
            Text {
                id: found
                x: 16
                y: steps.y + steps.implicitHeight
                width: notice.width - 34
                text: qsTr("The room code appears once a Minecraft world has been found.")
                font.pixelSize: Theme.font_size_emphasis
                lineHeight: 1.5
                wrapMode: Text.Wrap
                verticalAlignment: Text.AlignTop
                color: Theme.blue
                Accessible.name: text
            }
        }
        Item { Layout.preferredHeight: 16 }
        Rectangle {
            objectName: "scanPanel"
            Layout.fillWidth: true
            Layout.preferredHeight: scanRow.implicitHeight + 32
            radius: Theme.radius_normal
            color: Theme.surface0
            RowLayout {
                id: scanRow
                x: 16
                y: 16
                width: parent.width - 32
                spacing: Theme.spacing_section
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 0
                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(scanning.implicitHeight,
                                                         countdown.item ? countdown.item.implicitHeight : 0)
                        Text {
                            id: scanning
                            objectName: "scanText"
                            text: qsTr("Scanning for LAN worlds...")
                            font.pixelSize: Theme.font_size_emphasis
                            color: Theme.faded(Theme.text, 10)
                            Accessible.name: text
                        }
                        Loader {
                            id: countdown
                            objectName: "scanCountdown"
                            active: MultiplayerBridge.session_state === "host-scanning"
                            anchors.right: parent.right
                            sourceComponent: Text {
                                objectName: "scanSeconds"
                                text: MultiplayerBridge.scan_seconds + "s"
                                font.pixelSize: Theme.font_size_emphasis
                                color: Theme.faded(Theme.text, 10)
                            }
                        }
                    }
                    Item { Layout.preferredHeight: 10 }
                    LoadingBar {
                        Layout.fillWidth: true
                        Layout.preferredHeight: 2
                        indeterminate: true
                        maximum: 1.0
                        value: 0.0
                    }
                }
                PillButton {
                    objectName: "scanCancelButton"
                    Layout.fillWidth: false
                    Layout.alignment: Qt.AlignTop
                    text: qsTr("Cancel")
                    onClicked: MultiplayerBridge.reset_to_waiting()
                }
            }
        }
    }
}
