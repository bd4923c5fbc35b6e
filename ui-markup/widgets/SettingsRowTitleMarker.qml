import QtQuick
import QtQuick.Layouts
import Pelmo

// The 20 x 20 help marker beside a title.
Item {
    id: root

    signal clicked()

    width: 20
    height: 20
    implicitWidth: 20
    implicitHeight: 20
    Layout.minimumWidth: 20
    Layout.maximumWidth: 20
    Layout.minimumHeight: 20
    Layout.maximumHeight: 20
    Accessible.role: Accessible.Button

    Icon {
        anchors.centerIn: parent
        name: "about"
        size: 14
    }
    MouseArea {
        anchors.fill: parent
        onClicked: {
            InteractionCounter.bump()
            root.clicked()
        }
    }
}
