import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// What went wrong with the connection, and "Start over". The detailed variant
// quotes the plug-in's code and message, the generic one only asks to retry.
Rectangle {
    id: panel

    property bool detailed: false

    implicitHeight: row.implicitHeight + 16
    radius: Theme.radius_normal
    border.width: 1
    border.color: Theme.red
    color: WidgetRules.with_alpha(Theme.red, 0.15)

    RowLayout {
        id: row
        x: 16
        y: 8
        width: panel.width - 32
        spacing: Theme.spacing_normal
        Text {
            objectName: "problemMessage"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            // The plug-in's message is shown as it came, never as markup.
            text: panel.detailed
                  ? qsTr("Connection problem (%1): %2").arg(MultiplayerBridge.error_code)
                                                       .arg(MultiplayerBridge.error_message)
                  : qsTr("Something went wrong with the connection. Please start over.")
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_size_emphasis
            lineHeight: 1.5
            wrapMode: Text.Wrap
            color: Theme.red
            Accessible.name: text
        }
        PillButton {
            objectName: "startOverButton"
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignVCenter
            text: qsTr("Start over")
            onClicked: MultiplayerBridge.reset_to_waiting()
        }
    }
}
