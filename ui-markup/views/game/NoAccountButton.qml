import QtQuick
import Pelmo
import "press_keys.js" as PressKeys
import "../../widgets"

// Without an account: "Not logged in" opens the add-account dialog.
Item {
    id: root

    property bool entered: EntryAnimationState.entered
    signal add_account()
    signal open_multiplayer()

    width: 68 + pill.width + 8 + 46
    height: 56

    Rectangle {
        id: pill
        objectName: "notLoggedIn"
        x: 68
        y: (root.entered ? 0 : 10) - 6
        Behavior on y { SequentialAnimation { PauseAnimation { duration: Theme.duration_short } NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }
        opacity: root.entered ? 1 : 0
        Behavior on opacity { SequentialAnimation { PauseAnimation { duration: Theme.duration_short } NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }
        width: label.implicitWidth + 48
        height: 36
        radius: Theme.radius_normal
        color: Theme.surface0
        ButtonShadow { z: -1 }
        Text {
            id: label
            x: 32
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("Not logged in")
            font.pixelSize: Theme.font_size_emphasis
            color: Theme.faded(Theme.text, 10)
        }
        MouseArea {
            id: pillArea
            anchors.fill: parent
            Accessible.role: Accessible.Button
            Accessible.name: label.text
            Accessible.onPressAction: root.add_account()
            readonly property bool reader_enabled: enabled
            // Tab reaches it; a click leaves the keys where they are.
            activeFocusOnTab: true
            Keys.onPressed: event => PressKeys.press(event, WidgetRules, root.add_account)
            onClicked: root.add_account()
            FocusRing { shown: pillArea.activeFocus }
        }
    }
    GlobeButton {
        x: pill.x + pill.width + 8
        entered: root.entered
        onClicked: root.open_multiplayer()
    }
}
