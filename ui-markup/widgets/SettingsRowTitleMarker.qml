import QtQuick
import QtQuick.Layouts
import Pelmo

// The 20 x 20 marker beside a title: a help mark, or as an action (a reset) a
// "refresh" button that lights up under the pointer.
Item {
    id: root

    property bool action: false
    signal clicked()

    width: 20
    height: 20
    implicitWidth: 20
    implicitHeight: 20
    Layout.minimumWidth: 20
    Layout.maximumWidth: 20
    Layout.minimumHeight: 20
    Layout.maximumHeight: 20
    // Only the reset is a control; a help mark explains by its tooltip.
    Accessible.role: Accessible.Button
    Accessible.name: qsTr("Restore defaults")
    Accessible.ignored: !root.action
    Accessible.onPressAction: root.clicked()
    readonly property bool reader_enabled: root.enabled
    opacity: root.action && touch.pressed ? 0.8 : 1

    Rectangle {
        visible: root.action
        anchors.fill: parent
        radius: 3
        color: touch.containsMouse ? "#1CFFFFFF" : "transparent"
    }
    Icon {
        anchors.centerIn: parent
        name: root.action ? "refresh" : "about"
        size: root.action ? 16 : 14
    }
    MouseArea {
        id: touch
        anchors.fill: parent
        hoverEnabled: root.action
        onClicked: {
            // A reset only resets: it leaves open popups and the group as they are.
            if (!root.action)
                InteractionCounter.bump()
            root.clicked()
        }
    }
}
