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
    property string page: ""
    property string page_phase: "shown"
    property bool page_switching: false
    property bool page_entering: false
    readonly property string page_state: page_switching ? "leave" : page_phase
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
            active: dialog.page === "downloadDescription"
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: DownloadDescriptionPage {
                objectName: "multiplayerPage_downloadDescription"
                width: pages.width
                phase: dialog.page_state
            }
        }
        Loader {
            objectName: "multiplayerSlot_downloadProgress"
            active: dialog.page === "downloadProgress"
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: DownloadProgressPage {
                objectName: "multiplayerPage_downloadProgress"
                width: pages.width
                phase: dialog.page_state
            }
        }
        Loader {
            objectName: "multiplayerSlot_multiplayerManager"
            active: dialog.page === "multiplayerManager"
            visible: active
            Layout.fillWidth: true
            Layout.preferredHeight: item ? item.implicitHeight : 0
            sourceComponent: RoomManagerPage {
                objectName: "multiplayerPage_multiplayerManager"
                width: pages.width
                phase: dialog.page_state
            }
        }
    }
}
