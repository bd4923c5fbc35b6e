import QtQuick
import Pelmo
import "../../widgets"

// Cancels the running launch; dimmed and inert once the game process runs.
// It looks like a link and is a button to a reader, who can press it.
Item {
    id: root
    objectName: "cancelLaunchButton"

    Accessible.role: Accessible.Button
    Accessible.name: label.text
    Accessible.onPressAction: if (!root.launched) LaunchProgressBridge.cancel_launch()
    readonly property bool reader_enabled: !root.launched

    readonly property bool launched: LaunchProgressBridge.game_launched
    readonly property bool hot: area.containsMouse && !launched

    width: 240
    height: 30
    opacity: launched ? 0.5 : 1
    scale: area.pressed ? 0.98 : 1
    Behavior on scale {
        NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_standard }
    }

    Rectangle {
        objectName: "cancelLaunchBody"
        anchors.fill: parent
        radius: Theme.control_radius
        border.width: 1
        border.color: Theme.red
        color: root.hot ? Theme.red : Theme.surface0
        ColorFade on color { duration: Theme.duration_normal; curve: Theme.ease_standard }
    }
    Text {
        id: label
        objectName: "cancelLaunchLabel"
        x: Math.round((root.width - width) / 2)
        y: Math.round((root.height - height) / 2)
        font.pixelSize: Theme.font_size_small
        color: root.hot ? Theme.on_accent : Theme.red
        ColorFade on color { duration: Theme.duration_normal; curve: Theme.ease_standard }
        text: qsTr("Cancel launch")
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
    MouseArea {
        id: area
        objectName: "cancelLaunchArea"
        anchors.fill: parent
        enabled: !root.launched
        hoverEnabled: true
        onClicked: LaunchProgressBridge.cancel_launch()
    }
}
