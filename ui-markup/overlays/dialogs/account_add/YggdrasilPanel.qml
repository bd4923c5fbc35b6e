import QtQuick
import Pelmo

// The External panel: the children of the Yggdrasil sign-in's state, switched
// at once, and the debounce of the server address's look-up.
PanelSlide {
    id: panel

    property var host: null
    readonly property bool embedded: host.embedded

    // Every edit of the server field starts the 500 ms over.
    function restart_debounce() {
        debounce.restart()
    }

    objectName: "yggdrasilPanel"
    transition_state: host.panel_state
    direction: host.slide_direction
    width: host.panel_width
    implicitHeight: stack.implicitHeight

    Component.onCompleted: AccountAddBridge.reset_yggdrasil_form()

    Timer {
        id: debounce
        objectName: "serverDebounce"
        interval: 500
        onTriggered: AccountAddBridge.yggdrasil_server_edited()
    }

    Column {
        id: stack
        width: panel.width

        // Each child sets its own width; the loader takes the child's size.
        Loader {
            active: AccountAddBridge.yggdrasil_state === "form"
            visible: active  // an unloaded child keeps its last size; hidden, it takes no room
            sourceComponent: YggdrasilDescription { width: panel.width }
        }
        Loader {
            active: AccountAddBridge.yggdrasil_state === "form"
            visible: active  // an unloaded child keeps its last size; hidden, it takes no room
            sourceComponent: YggdrasilSignInForm { host: panel }
        }
        Loader {
            active: AccountAddBridge.yggdrasil_state === "processing"
            visible: active  // an unloaded child keeps its last size; hidden, it takes no room
            sourceComponent: YggdrasilProgressView { width: panel.width }
        }
        Loader {
            active: AccountAddBridge.yggdrasil_state === "error"
            visible: active  // an unloaded child keeps its last size; hidden, it takes no room
            sourceComponent: YggdrasilErrorView { width: panel.width }
        }
        Loader {
            active: AccountAddBridge.yggdrasil_state === "profiles"
            visible: active  // an unloaded child keeps its last size; hidden, it takes no room
            sourceComponent: YggdrasilProfileChoice { width: panel.width }
        }
    }
}
