import QtQuick
import QtQuick.Window
import Pelmo

// A second copy of the launcher on a data folder that another copy uses: it
// says so in a small window of its own and ends, writing nothing.
Window {
    id: root
    objectName: "anotherCopyWindow"

    // The data folder the other copy holds.
    required property string folder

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
        objectName: "anotherCopyText"
        x: 82
        y: 16
        width: root.width - 82 - 16
        text: qsTr("Another copy of Pelmo Launcher is running on the data folder %1. Close it before you start the launcher again.").arg(root.folder)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: Theme.font_size_title
        Tint.color: "foreground"
        Accessible.name: text
    }
    DialogButton {
        id: button
        objectName: "anotherCopyButton"
        x: 16
        y: message.y + Math.max(50, message.height) + 16
        width: root.width - 32
        text: qsTr("OK")
        onClicked: root.close()
    }
}
