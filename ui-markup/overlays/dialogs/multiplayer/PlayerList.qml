import QtQuick
import QtQuick.Layouts
import Pelmo

// The room's members in the plug-in's order; on the host's page a hint stands
// in for the rows while nobody has joined.
ColumnLayout {
    id: list

    property bool show_hint: false

    spacing: Theme.spacing_normal

    Repeater {
        objectName: "playerRows"
        model: MultiplayerBridge.peers
        delegate: PlayerRow {
            objectName: "playerRow"
            Layout.fillWidth: true
        }
    }
    Loader {
        objectName: "emptyHint"
        active: list.show_hint && MultiplayerBridge.peers.count === 0
        visible: active
        Layout.fillWidth: true
        Layout.preferredHeight: item ? item.implicitHeight : 0
        sourceComponent: Item {
            implicitHeight: hint.implicitHeight + 8
            Text {
                id: hint
                objectName: "emptyHintText"
                y: 8
                width: parent.width
                opacity: 0.6
                text: qsTr("Waiting for other players to join...")
                font.pixelSize: Theme.font_size_label
                lineHeight: 1.0
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                color: Theme.faded(Theme.text, 10)
                Accessible.name: text
            }
        }
    }
}
