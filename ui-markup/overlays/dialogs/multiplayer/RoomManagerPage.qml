import QtQuick
import QtQuick.Layouts
import Pelmo
import "../../../widgets"

// Hosting and joining rooms: the header with the network type, the page of the
// current room state, and the footer button.
MultiplayerPage {
    id: page

    implicitHeight: column.implicitHeight

    // The state pages switch like the dialog's own pages; they slide the
    // other way while the room page is "waiting".
    readonly property alias state_switch: stateSwitch
    readonly property bool scanning: MultiplayerBridge.session_state === "host-scanning"
    readonly property bool hiding: MultiplayerBridge.session_view !== "waiting"
                                   && MultiplayerBridge.session_view !== "exception"

    // A second scan counts from 60 again; a page made during a scan goes on
    // from where the count stands.
    onScanningChanged: if (scanning) MultiplayerBridge.scan_seconds = 60
    Component.onCompleted: MultiplayerBridge.read_session_state()

    PageSwitch {
        id: stateSwitch
        source: MultiplayerBridge.session_view
    }
    Timer {
        objectName: "copiedTimer"
        interval: 1500
        running: MultiplayerBridge.code_copied
        repeat: true
        onTriggered: MultiplayerBridge.code_copied = false
    }
    Timer {
        objectName: "countdownTimer"
        interval: 1000
        running: page.scanning && MultiplayerBridge.scan_seconds > 0
        repeat: true
        onTriggered: MultiplayerBridge.scan_seconds = MultiplayerBridge.scan_seconds - 1
    }

    ColumnLayout {
        id: column
        width: page.width
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing_small
            Layout.bottomMargin: 20
            spacing: Theme.spacing_normal
            Text {
                Layout.fillWidth: true
                text: qsTr("Pelmo Ravlet cross-LAN multiplayer")
                wrapMode: Text.Wrap
                font.pixelSize: Theme.font_size_headline
                color: Theme.faded(Theme.text, 10)
                Accessible.name: text
            }
            Text {
                objectName: "networkLine"
                visible: MultiplayerBridge.has_local_peer
                opacity: 0.7
                Layout.preferredWidth: implicitWidth
                horizontalAlignment: Text.AlignRight
                text: qsTr("Your network environment: %1").arg(MultiplayerBridge.nat_type_text)
                font.pixelSize: Theme.font_size_emphasis
                color: Theme.faded(Theme.text, 10)
            }
        }
        Loader {
            objectName: "statePage_waiting"
            Layout.fillWidth: true
            active: stateSwitch.current_page === "waiting"
            visible: active
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: RoomChoicePage {
                objectName: "roomChoicePage"
                width: page.width
                phase: stateSwitch.state
                slide: MultiplayerBridge.slide_direction
            }
        }
        Loader {
            objectName: "statePage_hostScan"
            Layout.fillWidth: true
            active: stateSwitch.current_page === "hostScan"
            visible: active
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: LanScanPage {
                objectName: "lanScanPage"
                width: page.width
                phase: stateSwitch.state
                slide: MultiplayerBridge.slide_direction
            }
        }
        Loader {
            objectName: "statePage_hostReady"
            Layout.fillWidth: true
            active: stateSwitch.current_page === "hostReady"
            visible: active
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: HostRoomPage {
                objectName: "hostRoomPage"
                width: page.width
                phase: stateSwitch.state
                slide: MultiplayerBridge.slide_direction
            }
        }
        Loader {
            objectName: "statePage_guestCodeInput"
            Layout.fillWidth: true
            active: stateSwitch.current_page === "guestCodeInput"
            visible: active
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: InviteCodePage {
                objectName: "inviteCodePage"
                width: page.width
                phase: stateSwitch.state
                slide: MultiplayerBridge.slide_direction
            }
        }
        Loader {
            objectName: "statePage_guestJoining"
            Layout.fillWidth: true
            active: stateSwitch.current_page === "guestJoining"
            visible: active
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: JoiningPage {
                objectName: "joiningPage"
                width: page.width
                phase: stateSwitch.state
                slide: MultiplayerBridge.slide_direction
            }
        }
        Loader {
            objectName: "statePage_guestReady"
            Layout.fillWidth: true
            active: stateSwitch.current_page === "guestReady"
            visible: active
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: GuestRoomPage {
                objectName: "guestRoomPage"
                width: page.width
                phase: stateSwitch.state
                slide: MultiplayerBridge.slide_direction
            }
        }
        Loader {
            objectName: "statePage_exception"
            Layout.fillWidth: true
            active: stateSwitch.current_page === "exception"
            visible: active
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: ExceptionPage {
                objectName: "exceptionPage"
                width: page.width
                phase: stateSwitch.state
                slide: MultiplayerBridge.slide_direction
            }
        }
        Item { Layout.preferredHeight: 16 }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            spacing: Theme.spacing_large
            PillButton {
                objectName: "footerButton"
                text: MultiplayerBridge.session_view === "guestCodeInput" ? qsTr("Back")
                                                                         : MultiplayerBridge.close_button_label
                onClicked: {
                    if (MultiplayerBridge.session_view === "guestCodeInput") {
                        MultiplayerBridge.guest_code_input = false
                        MultiplayerBridge.invite_code = ""
                        MultiplayerBridge.invite_code_edited()
                    } else if (page.hiding) {
                        // The room stays up while the window is hidden.
                        MultiplayerBridge.dialog_open = false
                    } else {
                        MultiplayerBridge.close()
                    }
                }
            }
        }
    }
}
