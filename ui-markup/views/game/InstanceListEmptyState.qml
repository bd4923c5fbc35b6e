import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../widgets"

// "No matching instances": shown while the list has nothing to show, centred
// on the view's height, growing in from 90 %.
Item {
    id: root

    property real view_height: 0
    property real reveal: GameViewBridge.list_empty ? 1 : 0
    Behavior on reveal { NumberAnimation { duration: Theme.duration_pop; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_back } }

    objectName: "emptyState"
    x: -20
    y: view_height / 2 - height / 2
    width: 380
    height: column.implicitHeight
    opacity: reveal
    visible: reveal > 0.01
    scale: 0.9 + 0.1 * reveal

    ColumnLayout {
        id: column
        anchors.fill: parent
        spacing: 0
        Item {
            Layout.preferredWidth: 380
            Layout.minimumHeight: 64
            Layout.maximumHeight: 64
            Icon { x: 158; y: 0; name: "about"; size: 64 }
        }
        Item { Layout.minimumHeight: 12; Layout.maximumHeight: 12 }
        Text {
            objectName: "emptyTitle"
            Layout.preferredWidth: 380
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("No matching instances")
            font.pixelSize: Theme.font_size_title
            color: Theme.faded(Theme.text, 10)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Item { Layout.minimumHeight: 8; Layout.maximumHeight: 8 }
        Text {
            Layout.preferredWidth: 380
            horizontalAlignment: Text.AlignHCenter
            text: qsTr("Consider creating a new instance")
            font.pixelSize: Theme.font_size_emphasis
            color: Theme.faded(Theme.text, 10)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
}
