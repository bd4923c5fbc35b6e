import QtQuick
import Pelmo

// A failed Microsoft sign-in: "Login failed: " and the message.
PanelSlide {
    id: view

    property var host: null

    objectName: "microsoftErrorPanel"
    transition_state: host.sub_state
    direction: host.slide_direction
    width: host.width
    implicitHeight: message.implicitHeight

    Text {
        id: message
        objectName: "microsoftErrorText"
        // Anchored to the panel's edges: bound to its width, the wrapped
        // text met a binding loop when a language switch came while it showed.
        anchors.left: parent.left
        anchors.right: parent.right
        text: qsTr("Login failed: %1").arg(AccountAddBridge.microsoft_error)
        textFormat: Text.PlainText
        wrapMode: Text.WordWrap
        color: Theme.faded(Theme.text, 10)
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
