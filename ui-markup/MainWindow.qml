import QtQuick
import QtQuick.Window

Window {
    id: root
    objectName: "mainWindow"
    width: 1100
    height: 700
    minimumWidth: 800
    minimumHeight: 520
    // The program entry shows the window once everything is wired.
    visible: false
    title: qsTr("Pelmo Launcher")
    color: "#1e1e2e"

    // Set once by the program entry: the platform (exactly one is true) and the
    // command field's keyboard hint.
    property bool is_macos: false
    property bool is_linux: false
    property bool is_windows: false
    property string shortcut_label: ""

    // Raised by the title bar; the program entry handles them.
    signal minimize()
    signal toggle_maximize()
    signal restart_requested()
    signal toggle_music_panel()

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
