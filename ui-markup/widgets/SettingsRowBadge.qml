import QtQuick
import Pelmo

// A rounded badge showing a value (darkness, volume).
Rectangle {
    id: root

    property string text: ""

    implicitWidth: label.implicitWidth + 12
    implicitHeight: 20
    width: implicitWidth
    height: implicitHeight
    radius: 6
    color: Theme.faded(Theme.button_hover, 30)

    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        font.pixelSize: 11
        color: Theme.faded(Theme.text, 10)
    }
}
