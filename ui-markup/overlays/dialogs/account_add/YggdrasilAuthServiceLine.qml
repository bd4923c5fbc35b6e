import QtQuick
import Pelmo

// The name of the authentication service behind the typed address.
Text {
    objectName: "authServiceLine"
    width: 200
    text: qsTr("Auth service: %1").arg(AccountAddBridge.yggdrasil_server_name)
    textFormat: Text.PlainText
    font.pixelSize: Theme.font_size_label
    lineHeight: 1
    color: Theme.faded(Theme.text, 50)
    elide: Text.ElideRight
    maximumLineCount: 1
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
