import QtQuick
import Pelmo
import "../../../widgets"

// A Yggdrasil sign-in under way: the ring and "Please wait", centred in 180.
Item {
    id: view

    objectName: "yggdrasilProgress"
    implicitHeight: 180
    height: 180

    Column {
        width: view.width
        y: (180 - implicitHeight) / 2
        spacing: Theme.spacing_normal
        Item {
            width: parent.width
            height: 56
            ProgressRing {
                x: Math.max(8, (view.width - 16 - 40) / 2 + 8)
                y: 8
                size: 40
                thickness: 5
                gap: 12
            }
        }
        Text {
            width: parent.width
            text: qsTr("Please wait")
            font.pixelSize: Theme.font_size_emphasis
            horizontalAlignment: Text.AlignHCenter
            color: Theme.faded(Theme.text, 10)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
