import QtQuick
import Pelmo

// "Installed: <version>" beside the actions.
Item {
    objectName: "installedVersionLabel"
    implicitWidth: label.implicitWidth
    implicitHeight: 36
    width: implicitWidth
    height: 36
    opacity: 0.6

    Text {
        id: label
        height: 36
        text: qsTr("Installed: %1").arg(ContentOverlayBridge.detail_installed_version)
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_body
        font.italic: true
        color: Theme.subtext1
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
