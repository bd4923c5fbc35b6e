import QtQuick
import QtQuick.Window
import Pelmo

// No folder for the run's temporary files could be made (TMPDIR and /tmp
// read-only, full or no folders): a small window of its own says so, and
// why, and the launcher ends.
Window {
    id: root
    objectName: "tempFolderWindow"

    // Each place tried and why it failed.
    required property string reason

    title: "Pelmo Launcher"
    width: 460
    height: button.y + button.height + 16
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height
    color: Theme.dialog_background
    visible: true

    Icon {
        name: "warning"
        size: 50
        x: 16
        y: 16
        Tint.color: "text"
    }
    Text {
        id: message
        objectName: "tempFolderText"
        x: 82
        y: 16
        width: root.width - 82 - 16
        text: qsTr("Pelmo Launcher cannot start: it could not make a folder for its temporary files (%1).").arg(root.reason)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.font_size_title
        Tint.color: "foreground"
        Accessible.name: text
    }
    DialogButton {
        id: button
        objectName: "tempFolderButton"
        x: 16
        y: message.y + Math.max(50, message.height) + 16
        width: root.width - 32
        text: qsTr("OK")
        onClicked: root.close()
    }
}
