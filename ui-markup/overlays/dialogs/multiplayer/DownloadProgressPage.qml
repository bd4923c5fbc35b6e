import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// The extension download; each showing of the page starts a new one. A
// failed download says why and offers to try again.
MultiplayerPage {
    id: page

    readonly property bool failed: MultiplayerBridge.download_stage === "failed"
    readonly property real reason_height: failed ? reason.implicitHeight + 8 : 0

    implicitHeight: 96 + reason_height

    Component.onCompleted: MultiplayerBridge.start_download()

    RowLayout {
        width: page.width
        height: 50
        spacing: Theme.spacing_section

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
                    font.pixelSize: Theme.font_size_title
                    wrapMode: Text.Wrap
                    color: Theme.faded(Theme.text, 10)
                    Accessible.name: text
                }
                Text {
                    objectName: "downloadSizes"
                    visible: MultiplayerBridge.download_has_progress
                    text: MultiplayerBridge.download_received_text + " / "
                          + MultiplayerBridge.download_total_text
                    font.pixelSize: Theme.font_size_emphasis
                    color: Theme.faded(Theme.text, 10)
                }
            }
            Item { Layout.preferredHeight: 16 }
            LoadingBar {
                // A failed download has no progress to show.
                opacity: page.failed ? 0 : 1
                Layout.fillWidth: true
                Layout.preferredHeight: 2
                indeterminate: MultiplayerBridge.download_indeterminate
                maximum: MultiplayerBridge.download_total
                value: MultiplayerBridge.download_progress
            }
        }
    }
    Text {
        id: reason
        objectName: "downloadError"
        visible: page.failed
        x: 66
        y: 58
        width: page.width - 66
        text: MultiplayerBridge.download_error
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_body
        wrapMode: Text.Wrap
        color: Theme.red
        Accessible.name: text
    }
    PillButton {
        objectName: "stopDownloadButton"
        visible: !page.failed
        y: 66
        width: Math.max(page.width, implicitWidth)
        text: qsTr("Stop download")
        onClicked: MultiplayerBridge.stop_download()
    }
    RowLayout {
        visible: page.failed
        y: 66 + page.reason_height
        width: page.width
        spacing: Theme.spacing_large
        PillButton {
            objectName: "cancelDownloadButton"
            text: qsTr("Cancel")
            onClicked: MultiplayerBridge.stop_download()
        }
        PillButton {
            objectName: "retryDownloadButton"
            text: qsTr("Try again")
            accent: Theme.blue
            onClicked: MultiplayerBridge.start_download()
        }
    }
}
