import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// The plug-in connects to the host's room; "Cancel" gives up.
MultiplayerPage {
    id: page

    implicitHeight: card.height

    Rectangle {
        id: card
        width: page.width
        height: row.implicitHeight + 32
        radius: Theme.radius_normal
        color: Theme.surface0

        RowLayout {
            id: row
            x: 16
            y: 16
            width: card.width - 32
            spacing: Theme.spacing_section
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 0
                Text {
                    objectName: "joiningText"
                    text: qsTr("Trying to join the group...")
                    font.pixelSize: Theme.font_size_emphasis
                    color: Theme.faded(Theme.text, 10)
                    Accessible.name: text
                }
                Item { Layout.preferredHeight: 10 }
                LoadingBar {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 2
                    indeterminate: true
                    maximum: 1.0
                    value: 0.0
                }
            }
            PillButton {
                objectName: "joiningCancelButton"
                Layout.fillWidth: false
                text: qsTr("Cancel")
                onClicked: MultiplayerBridge.reset_to_waiting()
            }
        }
    }
}
