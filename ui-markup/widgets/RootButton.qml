import QtQuick
import QtQuick.Shapes
import Pelmo

// A small round icon button of the window: an outline path on a 512 x 512 box.
Item {
    id: root

    property string icon: ""
    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.onPressAction: root.clicked()
    readonly property bool reader_enabled: root.enabled

    Rectangle {
        objectName: "buttonBackground"
        anchors.fill: parent
        radius: 9
        color: touch.pressed ? Theme.overlay0
             : touch.containsMouse ? Theme.button_hover
             : Theme.button_background
    }
    VectorShape {
        x: 2
        y: 2
        width: root.width - 4
        height: root.height - 4
        antialiasing: true
        ShapePath {
            fillColor: "transparent"
            strokeColor: Theme.text
            strokeWidth: 1
            capStyle: ShapePath.RoundCap
            joinStyle: ShapePath.RoundJoin
            miterLimit: 4
            scale: Qt.size((root.width - 4) / 512, (root.height - 4) / 512)
            PathSvg { path: root.icon }
        }
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: true
        onClicked: {
            InteractionCounter.bump()
            root.clicked()
        }
    }
}
