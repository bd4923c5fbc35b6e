import QtQuick
import QtQuick.Layouts
import Pelmo

// A pill-shaped tag after an option's title: 14 wider than its text, 17 high.
Item {
    id: root

    property string text: ""

    objectName: "titleEntry"
    width: label.implicitWidth + 14
    height: 17
    implicitWidth: label.implicitWidth + 14
    implicitHeight: 17
    Layout.minimumWidth: implicitWidth
    Layout.maximumWidth: implicitWidth
    Layout.minimumHeight: 17
    Layout.maximumHeight: 17

    Rectangle {
        anchors.fill: parent
        radius: 100
        color: "transparent"
        border.width: 1
        border.color: Theme.outline
    }
    Text {
        id: label
        anchors.centerIn: parent
        text: root.text
        textFormat: Text.PlainText
        font.pixelSize: Theme.font_size_small
        color: Theme.faded(Theme.text, 10)
    }
}
