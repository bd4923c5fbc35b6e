import QtQuick
import Pelmo
import "../../../widgets"

// A failed Yggdrasil sign-in: the message in red and "Back" to the filled-in form.
Item {
    id: view

    objectName: "yggdrasilError"
    implicitHeight: 120
    height: 120

    Column {
        width: view.width
        y: Math.max(0, (120 - 8 - implicitHeight) / 2)
        spacing: Theme.spacing_section
        Text {
            objectName: "yggdrasilErrorText"
            width: view.width
            text: AccountAddBridge.yggdrasil_error
            textFormat: Text.PlainText
            font.pixelSize: Theme.font_size_emphasis
            color: Theme.red
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        PillButton {
            objectName: "yggdrasilBack"
            activeFocusOnTab: true
            anchors.horizontalCenter: parent.horizontalCenter
            width: implicitWidth
            text: qsTr("Back")
            onClicked: AccountAddBridge.yggdrasil_state = "form"
        }
    }
}
