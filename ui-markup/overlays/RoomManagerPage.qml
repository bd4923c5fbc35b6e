import QtQuick
import QtQuick.Layouts
import Pelmo
import "../widgets"

// Hosting and joining rooms: the header with the network type, the page of the
// current room state, and the footer button.
MultiplayerPage {
    id: page

    implicitHeight: column.implicitHeight

    // The state pages switch like the dialog's own pages.
    property string shown_page: ""
    property string page_phase: "shown"
    property bool leave_pending: false
    property bool entering: false
    readonly property string target_page: MultiplayerBridge.session_view
    readonly property bool scanning: MultiplayerBridge.session_state === "host-scanning"

    function follow() {
        if (shown_page === "") {
            shown_page = target_page
        } else if (target_page === shown_page) {
            leave_pending = false
            page_phase = "shown"
        } else {
            page_phase = "leave"
            leave_pending = true
            leaveTimer.restart()
        }
    }
    onTarget_pageChanged: follow()
    Component.onCompleted: follow()

    Timer {
        id: leaveTimer
        interval: 80
        running: page.leave_pending
        repeat: true
        onTriggered: {
            page.leave_pending = false
            page.shown_page = page.target_page
            page.page_phase = "enter"
            page.entering = true
        }
    }
    Timer {
        interval: 16
        running: page.entering
        repeat: true
        onTriggered: {
            page.entering = false
            page.page_phase = "shown"
        }
    }
    Timer {
        interval: 1500
        running: MultiplayerBridge.code_copied
        repeat: true
        onTriggered: MultiplayerBridge.code_copied = false
    }
    Timer {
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
            Layout.topMargin: 4
            Layout.bottomMargin: 20
            spacing: 8
            Text {
                Layout.fillWidth: true
                text: qsTr("Pelmo Ravlet cross-LAN multiplayer")
                wrapMode: Text.Wrap
                font.pixelSize: 22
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
                font.pixelSize: 14
                color: Theme.faded(Theme.text, 10)
            }
        }
        Loader {
            objectName: "statePage_waiting"
            Layout.fillWidth: true
            active: page.shown_page === "waiting"
            visible: active
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: RoomChoicePage {
                width: page.width
                phase: page.page_phase
            }
        }
        Item { Layout.preferredHeight: 16 }
        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            spacing: 12
            PillButton {
                objectName: "footerButton"
                text: MultiplayerBridge.session_view === "guestCodeInput" ? qsTr("Back")
                                                                         : MultiplayerBridge.close_button_label
                onClicked: {
                    if (MultiplayerBridge.session_view === "guestCodeInput") {
                        MultiplayerBridge.guest_code_input = false
                        MultiplayerBridge.invite_code = ""
                    } else {
                        MultiplayerBridge.dialog_open = false
                    }
                }
            }
        }
    }
}
