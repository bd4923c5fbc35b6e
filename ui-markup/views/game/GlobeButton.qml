import QtQuick
import Pelmo
import "press_keys.js" as PressKeys
import "../../widgets"

// The multiplayer button beside the account area.
Item {
    id: root

    property bool entered: false
    signal clicked()

    y: (entered ? 0 : 10) - 6
    Behavior on y { SequentialAnimation { PauseAnimation { duration: Theme.duration_normal } NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }
    opacity: entered ? 1 : 0
    Behavior on opacity { SequentialAnimation { PauseAnimation { duration: Theme.duration_normal } NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }
    width: 46
    height: 36

    ButtonShadow {}
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius_normal
        color: area.pressed ? Theme.surface1 : area.containsMouse ? Theme.faded(Theme.surface1, 20) : Theme.surface0
        Icon {
            anchors.centerIn: parent
            name: "globe"
            size: 22
            color: Theme.faded(Theme.text, 10)
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: qsTr("Multiplayer")
        Accessible.onPressAction: root.clicked()
        readonly property bool reader_enabled: area.enabled
        // Tab reaches it; a click leaves the keys where they are.
        activeFocusOnTab: true
        Keys.onPressed: event => PressKeys.press(event, WidgetRules, root.clicked)
        onClicked: root.clicked()
        FocusRing { shown: area.activeFocus }
    }
}
