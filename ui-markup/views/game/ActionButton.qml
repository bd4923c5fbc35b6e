import QtQuick
import QtQuick.Layouts
import Pelmo
import "press_keys.js" as PressKeys
import "../../widgets"

// A button of the action bar: an icon and an optional label on a face that
// rises into place when the view enters.
Item {
    id: root

    property string icon_name: ""
    property string label: ""
    property string accessible_name: label
    property int delay: 100
    signal clicked()

    property real raise: EntryAnimationState.entered ? 0 : 10
    Behavior on raise { SequentialAnimation { PauseAnimation { duration: root.delay } NumberAnimation { duration: Theme.duration_normal; easing.type: Easing.Bezier; easing.bezierCurve: Theme.ease_out_quart } } }

    y: raise - 6
    width: label === "" ? 46 : text.implicitWidth + 54
    height: 36
    opacity: EntryAnimationState.entered ? 1 : 0
    Behavior on opacity { SequentialAnimation { PauseAnimation { duration: root.delay } NumberAnimation { duration: Theme.duration_normal } } }

    Accessible.role: Accessible.Button
    Accessible.name: accessible_name
    Accessible.onPressAction: root.clicked()
    readonly property bool reader_enabled: root.enabled
    // Tab reaches it; a click leaves the keys where they are.
    activeFocusOnTab: true
    Keys.onPressed: event => PressKeys.press(event, WidgetRules, root.clicked)

    ButtonShadow {}
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius_normal
        color: area.pressed ? Theme.surface1 : area.containsMouse ? Theme.faded(Theme.surface1, 20) : Theme.surface0
        RowLayout {
            anchors.centerIn: parent
            spacing: Theme.spacing_normal
            Icon {
                Layout.preferredWidth: 22
                Layout.preferredHeight: 22
                name: root.icon_name
                size: 22
                color: Theme.faded(Theme.text, 10)
            }
            Text {
                id: text
                objectName: "label"
                visible: root.label !== ""
                text: root.label
                font.pixelSize: Theme.font_size_emphasis
                color: Theme.faded(Theme.text, 10)
            }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: root.clicked()
    }
    FocusRing {
        shown: root.activeFocus
    }
}
