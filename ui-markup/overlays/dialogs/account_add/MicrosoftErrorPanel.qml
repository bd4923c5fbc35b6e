import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// A failed Microsoft sign-in: "Login failed: " and the message, and in the
// window's dialog Cancel, as on every other pane.
PanelSlide {
    id: view

    property var host: null
    readonly property bool embedded: host.host.embedded

    objectName: "microsoftErrorPanel"
    transition_state: host.sub_state
    direction: host.slide_direction
    width: host.width
    implicitHeight: content.implicitHeight

    Column {
        id: content
        // Anchored to the panel's edges: bound to its width, the wrapped
        // text met a binding loop when a language switch came while it showed.
        anchors.left: parent.left
        anchors.right: parent.right

        Text {
            id: message
            objectName: "microsoftErrorText"
            anchors.left: parent.left
            anchors.right: parent.right
            text: qsTr("Login failed: %1").arg(AccountAddBridge.microsoft_error)
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            color: Theme.faded(Theme.text, 10)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        RowLayout {
            objectName: "microsoftErrorButtons"
            visible: !view.embedded
            anchors.left: parent.left
            anchors.right: parent.right
            height: 16 + 30
            spacing: Theme.spacing_normal
            PillButton {
                objectName: "microsoftErrorCancel"
                activeFocusOnTab: true
                Layout.alignment: Qt.AlignBottom
                text: qsTr("Cancel")
                onClicked: AccountAddBridge.cancel_requested()
            }
        }
    }
}
