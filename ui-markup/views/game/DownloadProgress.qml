import QtQuick
import Pelmo
import "../../widgets"

// The running download: its status text over a thin bar.
Item {
    objectName: "downloadProgress"
    implicitWidth: 160
    implicitHeight: 36
    width: 160
    height: 36

    Column {
        anchors.verticalCenter: parent.verticalCenter
        width: 160
        spacing: Theme.spacing_small
        Text {
            objectName: "downloadProgressText"
            width: 160
            horizontalAlignment: Text.AlignHCenter
            text: ContentOverlayBridge.download_text
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_size_label
            color: Theme.subtext1
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        LoadingBar {
            width: 160
            height: 2
            indeterminate: false
            value: ContentOverlayBridge.download_done
            maximum: ContentOverlayBridge.download_total
        }
    }
}
