import QtQuick
import Pelmo

// A step's heading: one line of 22 px in lavender, 8 px above what follows.
Item {
    id: root

    property alias text: label.text
    property color color: Theme.lavender

    width: parent ? parent.width : 0
    implicitHeight: label.implicitHeight + 8
    height: implicitHeight

    Text {
        id: label
        objectName: "stepTitle"
        width: root.width
        font.pixelSize: Theme.font_size_headline
        color: root.color
        elide: Text.ElideRight
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
