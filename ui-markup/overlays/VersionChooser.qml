import QtQuick
import Pelmo
import "../widgets"

// Stand-in for the game version chooser (page "minecraft-choose") until the
// chooser itself lands: it lists the versions, a pick raises select_game_version
// and asks for the form, and Cancel closes the dialog.
Item {
    id: chooser

    property real window_height: 532
    readonly property real preferred_height: Math.min(window_height - 20, 480) - 82

    implicitHeight: preferred_height

    ListView {
        objectName: "versionList"
        width: parent.width
        height: parent.height - 38
        clip: true
        model: CreateInstanceBridge.versions
        delegate: Text {
            required property string id
            width: ListView.view.width
            height: 26
            text: id
            textFormat: Text.PlainText
            font.pixelSize: 13
            verticalAlignment: Text.AlignVCenter
            color: Theme.faded(Theme.foreground, 10)
            MouseArea {
                anchors.fill: parent
                onClicked: {
                    CreateInstanceBridge.select_game_version(parent.id)
                    CreateInstanceBridge.page = "settings"
                }
            }
        }
    }
    PillButton {
        objectName: "versionCancelButton"
        y: parent.height - 30
        width: parent.width
        text: qsTr("Cancel")
        onClicked: DialogFlags.create_instance_open = false
    }
}
