import QtQuick
import Pelmo

// The Microsoft panel: one sub-panel per sign-in state (browser, device code,
// progress, error) that slides like the method panels, the browser listener
// while the browser view shows in a visible dialog, the device code's
// countdown and the clearing of the two copy confirmations.
PanelSlide {
    id: panel

    property var host: null
    readonly property string shown_state: router.current_page
    readonly property string sub_state: router.state
    readonly property string slide_direction: {
        const s = AccountAddBridge.microsoft_state
        return s === "processing" || s === "error" || s === "device-code" ? "left" : "right"
    }
    readonly property bool browser_login_active: shown_state === "auth-code"
                                                 && (DialogFlags.account_add_open || host.embedded)
    readonly property real side_inset: host.embedded ? 36 : 8
    property bool started: false

    objectName: "microsoftPanel"
    transition_state: host.panel_state
    direction: host.slide_direction
    width: host.panel_width
    implicitHeight: stack.implicitHeight

    PageSwitch {
        id: router
        objectName: "microsoftRouter"
    }
    Connections {
        target: AccountAddBridge
        function onMicrosoft_stateChanged() {
            router.request(AccountAddBridge.microsoft_state, panel.slide_direction)
        }
    }
    onBrowser_login_activeChanged: {
        if (!started)
            return
        if (browser_login_active)
            Qt.callLater(panel.start_if_active)  // after the opening's reset
        else
            AccountAddBridge.stop_browser_login()
    }
    function start_if_active() {
        if (browser_login_active)
            AccountAddBridge.start_browser_login()
    }
    Component.onCompleted: {
        router.request(AccountAddBridge.microsoft_state, slide_direction)
        started = true
        if (browser_login_active)
            AccountAddBridge.start_browser_login()
    }

    Timer {
        objectName: "codeCopiedReset"
        interval: 1500
        running: AccountAddBridge.device_code_copied
        onTriggered: AccountAddBridge.device_code_copied = false
    }
    Timer {
        objectName: "linkCopiedReset"
        interval: 1500
        running: AccountAddBridge.browser_link_copied
        onTriggered: AccountAddBridge.browser_link_copied = false
    }
    Timer {
        objectName: "codeCountdown"
        interval: 1000
        repeat: true
        running: panel.shown_state === "device-code" && AccountAddBridge.microsoft_step_index > 0
        onTriggered: AccountAddBridge.microsoft_step_index = Math.max(0, AccountAddBridge.microsoft_step_index - 1)
    }

    Column {
        id: stack
        width: panel.width

        Loader {
            objectName: "errorSlot"
            active: panel.shown_state === "error"
            width: panel.width
            height: item ? item.implicitHeight : 0
            sourceComponent: MicrosoftErrorPanel { host: panel }
        }
        Loader {
            objectName: "processingSlot"
            active: panel.shown_state === "processing"
            width: panel.width
            height: item ? Math.max(120, item.implicitHeight) : 0
            sourceComponent: MicrosoftProgressPanel { host: panel }
        }
        Loader {
            objectName: "deviceCodeSlot"
            active: panel.shown_state === "device-code"
            width: panel.width
            height: item ? item.implicitHeight : 0
            sourceComponent: DeviceCodePanel { host: panel }
        }
        Loader {
            objectName: "browserSlot"
            active: panel.shown_state === "auth-code"
            width: panel.width
            height: item ? item.implicitHeight : 0
            sourceComponent: BrowserSignInPanel { host: panel }
        }
    }
}
