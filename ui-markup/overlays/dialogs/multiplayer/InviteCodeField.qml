import QtQuick
import Pelmo

// The room's invite code, which copies itself when clicked, or the "Copied!"
// that stands in for it; exactly one of the two exists.
Item {
    id: field

    // Which alternative is on show (the host page's swap decides).
    property bool copied: false
    // What a click on the code does, as the page says it.
    property string hint: ""

    implicitHeight: 16
    height: 16

    Loader {
        objectName: "codeAlternative"
        active: !field.copied
        width: field.width
        height: 16
        sourceComponent: Item {
            // A button of the code to a reader: pressed, it copies it.
            Accessible.role: Accessible.Button
            Accessible.name: MultiplayerBridge.room_code
            Accessible.description: field.hint
            Accessible.onPressAction: MultiplayerBridge.copy_room_code()
            readonly property bool reader_enabled: true
            Text {
                objectName: "roomCode"
                x: (parent.width - implicitWidth) / 2
                y: (16 - implicitHeight) / 2
                text: MultiplayerBridge.room_code
                textFormat: Text.PlainText
                font.pixelSize: Theme.font_size_title
                color: Theme.faded(Theme.text, 10)
                Accessible.name: text
            }
            MouseArea {
                objectName: "roomCodeTouch"
                anchors.fill: parent
                onClicked: MultiplayerBridge.copy_room_code()
            }
        }
    }
    Loader {
        objectName: "copiedAlternative"
        active: field.copied
        width: field.width
        height: 16
        sourceComponent: Item {
            Text {
                objectName: "copiedText"
                x: (parent.width - implicitWidth) / 2
                y: (16 - implicitHeight) / 2
                text: qsTr("Copied!")
                font.pixelSize: Theme.font_size_title
                color: Theme.faded(Theme.text, 10)
                Accessible.name: text
            }
        }
    }
}
