import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "mainWindow"
    width: 1100
    height: 700
    minimumWidth: 800
    minimumHeight: 520
    visible: true
    title: qsTr("Pelmo Launcher")
    color: "#1e1e2e"

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            objectName: "titleText"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Pelmo Launcher")
            color: "#cdd6f4"
            font.pixelSize: 32
            font.bold: true
        }

        Rectangle {
            objectName: "accentBar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 240
            height: 6
            radius: 3
            color: "#89b4fa"
        }
    }
}
