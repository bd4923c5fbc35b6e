import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// A running Microsoft sign-in: the ring and the text of the current step,
// centred in 120, and in the window's dialog Cancel, which ends the sign-in.
PanelSlide {
    id: view

    property var host: null
    readonly property bool embedded: host.host.embedded
    readonly property var step_texts: ({
        "prepare": qsTr("Preparing to log in"),
        "request-device-code": qsTr("Requesting a device code"),
        "redeem-access-token": qsTr("Getting the access token"),
        "xbox-authenticate": qsTr("Signing in to Xbox"),
        "xsts-authenticate": qsTr("Verifying XSTS"),
        "minecraft-authenticate": qsTr("Getting the Minecraft access token"),
        "get-profile": qsTr("Getting the game profile"),
        "save-account": qsTr("Saving the account")
    })

    objectName: "microsoftProgressPanel"
    transition_state: host.sub_state
    direction: host.slide_direction
    width: host.width
    implicitHeight: 120 + (embedded ? 0 : buttons.height)

    Column {
        width: view.width
        y: (120 - implicitHeight) / 2
        spacing: Theme.spacing_normal
        Item {
            width: parent.width
            height: 56
            ProgressRing {
                x: (parent.width - 40) / 2
                y: 8
                size: 40
                thickness: 5
                gap: 12
            }
        }
        Text {
            objectName: "stepText"
            width: parent.width
            text: view.step_texts[AccountAddBridge.microsoft_step] || ""
            font.pixelSize: Theme.font_size_emphasis
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            color: Theme.faded(Theme.text, 10)
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }
    RowLayout {
        id: buttons
        objectName: "microsoftProgressButtons"
        visible: !view.embedded
        y: 120
        width: view.width
        height: 16 + 30
        PillButton {
            objectName: "microsoftProgressCancel"
            activeFocusOnTab: true
            Layout.alignment: Qt.AlignBottom
            text: qsTr("Cancel")
            onClicked: AccountAddBridge.cancel_requested()
        }
    }
}
