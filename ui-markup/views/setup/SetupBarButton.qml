import QtQuick
import Pelmo
import "../../widgets"

// A button of the wizard's bottom bar: a rounded fill with a white veil while
// hovered or pressed; its label is its content.
Item {
    id: root

    property color fill: Theme.blue
    // The text the button shows, which names it for a reader.
    property string label: ""
    readonly property bool hovered: area.containsMouse
    readonly property bool pressed: area.pressed
    default property alias content: face.data
    signal clicked()

    Accessible.role: Accessible.Button
    Accessible.name: root.label
    Accessible.onPressAction: root.clicked()
    readonly property bool reader_enabled: root.enabled

    Rectangle {
        id: face
        anchors.fill: parent
        radius: Theme.radius_normal
        color: root.fill

        Rectangle {
            objectName: "hoverVeil"
            anchors.fill: parent
            radius: Theme.radius_normal
            color: area.pressed ? "#6fffffff" : area.containsMouse ? "#2fffffff" : "#00ffffff"
            ColorFade on color { duration: Theme.duration_fast; curve: Theme.ease_standard }
        }
    }
    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        enabled: root.enabled
        onClicked: root.clicked()
    }
}
