import QtQuick
import QtQuick.Layouts
import Pelmo

// The multiplayer dialog's body: one of the extension download pages or the
// room manager, switched by the window's page switch (`page` and its phase).
Item {
    id: dialog

    property real content_width: 0
    property real content_height: 0
    property real content_x: 0
    // The window's page switch. Pages read it directly, so that a page made by
    // a switch already sees the phase that switch set.
    property PageSwitch page_switch: null
    readonly property string page: page_switch ? page_switch.current_page : ""
    // The shown page's height with the padding of 8 above and below.
    readonly property real preferred_height: pages.implicitHeight + 16

    x: content_x
    width: content_width
    height: content_height

    ColumnLayout {
        id: pages
        x: 8
        y: 8
        width: dialog.content_width - 16
        spacing: 0

        Loader {
            objectName: "multiplayerSlot_downloadDescription"
            active: dialog.page_switch !== null && dialog.page_switch.current_page === "downloadDescription"
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: DownloadDescriptionPage {
                objectName: "multiplayerPage_downloadDescription"
                width: pages.width
                phase: dialog.page_switch.state
            }
        }
        Loader {
            objectName: "multiplayerSlot_downloadProgress"
            active: dialog.page_switch !== null && dialog.page_switch.current_page === "downloadProgress"
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: DownloadProgressPage {
                objectName: "multiplayerPage_downloadProgress"
                width: pages.width
                phase: dialog.page_switch.state
            }
        }
        Loader {
            objectName: "multiplayerSlot_multiplayerManager"
            active: dialog.page_switch !== null && dialog.page_switch.current_page === "multiplayerManager"
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: RoomManagerPage {
                objectName: "multiplayerPage_multiplayerManager"
                width: pages.width
                phase: dialog.page_switch.state
            }
        }
    }
}
