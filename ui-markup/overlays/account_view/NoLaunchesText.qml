import QtQuick
import Pelmo

// What the recent launches card says when there is none.
Text {
    objectName: "noLaunchesText"
    text: qsTr("No launches recorded yet")
    font.pixelSize: Theme.font_size_label
    color: WidgetRules.with_alpha(Theme.foreground, 0.509)
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.Wrap
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
