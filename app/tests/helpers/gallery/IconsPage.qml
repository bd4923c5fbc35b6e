import QtQuick
import Pelmo

// Every icon of the set at one size, with its name.
Rectangle {
    id: page
    property var names: []
    property real icon_size: 20
    width: 10 * (icon_size + 84) + 16
    height: Math.ceil(names.length / 10) * (icon_size + 22) + 16
    color: Theme.base

    Grid {
        x: 8
        y: 8
        columns: 10
        Repeater {
            model: page.names
            delegate: Column {
                required property string modelData
                width: page.icon_size + 84
                height: page.icon_size + 22
                spacing: 2
                Icon {
                    objectName: "icon-" + modelData
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: modelData
                    size: page.icon_size
                }
                Text {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    text: modelData
                    font.pixelSize: 9
                    color: Theme.text
                }
            }
        }
    }
}
