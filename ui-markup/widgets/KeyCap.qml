import QtQuick
import QtQuick.Layouts
import Pelmo

// The name of a keyboard key drawn as a chip beside a hint text. The parent
// sizes and places the chip; the text sits 5 from its left edge, so a chip 10
// wider than the text centres it.
Rectangle {
    id: root

    property string text: ""

    Tint.color: "surface0"
    radius: Theme.radius_small
    border.width: 0
    implicitWidth: label.implicitWidth
    implicitHeight: label.implicitHeight
    Layout.minimumWidth: label.implicitWidth
    Layout.preferredWidth: label.implicitWidth
    Layout.minimumHeight: label.implicitHeight
    Layout.preferredHeight: label.implicitHeight

    Text {
        id: label
        objectName: "keyCapText"
        x: 5
        anchors.verticalCenter: parent.verticalCenter
        text: root.text
        font.pixelSize: Theme.font_size_small
        font.weight: 400
        Tint.color: "subtext0"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        textFormat: Text.PlainText
    }
}
