import QtQuick
import Pelmo

// What the External panel is for.
Text {
    objectName: "yggdrasilDescription"
    text: qsTr("Sign in to a Minecraft account through a third-party Yggdrasil auth server — for skin sites, self-hosted auth servers and other unofficial account systems.")
    font.pixelSize: Theme.font_size_emphasis
    color: Theme.faded(Theme.text, 10)
    wrapMode: Text.WordWrap
    lineHeight: 1.3
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
