import QtQuick
import Pelmo

// What the cape strip says when the account has no cape to choose.
Text {
    objectName: "noCapesText"
    text: qsTr("No capes available")
    font.pixelSize: Theme.font_size_label
    color: WidgetRules.with_alpha(Theme.foreground, 0.509)
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
