import QtQuick
import QtQuick.Layouts
import Pelmo
import "../widgets"

// The extension download; each showing of the page starts a new one.
MultiplayerPage {
    id: page

    implicitHeight: 96

    Component.onCompleted: MultiplayerBridge.start_download()

    RowLayout {
        width: page.width
        height: 50
        spacing: 16

        Icon {
            name: "download"
            size: 50
            Layout.preferredWidth: 50
            Layout.preferredHeight: 50
        }
        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Text {
                    objectName: "downloadStatus"
                    Layout.fillWidth: true
                    text: MultiplayerBridge.download_status_text
                    font.pixelSize: 16
                    wrapMode: Text.Wrap
                    color: Theme.faded(Theme.text, 10)
                    Accessible.name: text
                }
                Text {
                    objectName: "downloadSizes"
                    visible: MultiplayerBridge.download_has_progress
                    text: MultiplayerBridge.download_received_text + " / "
                          + MultiplayerBridge.download_total_text
                    font.pixelSize: 14
                    color: Theme.faded(Theme.text, 10)
                }
            }
            Item { Layout.preferredHeight: 16 }
            LoadingBar {
                Layout.fillWidth: true
                Layout.preferredHeight: 2
                indeterminate: MultiplayerBridge.download_indeterminate
                maximum: MultiplayerBridge.download_total
                value: MultiplayerBridge.download_progress
            }
        }
    }
    PillButton {
        objectName: "stopDownloadButton"
        y: 66
        width: Math.max(page.width, implicitWidth)
        text: qsTr("Stop download")
        onClicked: MultiplayerBridge.stop_download()
    }
}
