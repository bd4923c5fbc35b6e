import QtQuick
import Pelmo
import "../widgets"

// Stand-in for the multiplayer dialog until the dialog itself lands: the same
// interface (content box, page state from the window's page switch, preferred
// height) with a placeholder per page and the close control.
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
    // The height of the page named now, without passing through the moment
    // when one page is gone and the next not yet built.
    readonly property real preferred_height: {
        for (const p of pages_model)
            if (p.id === dialog.page)
                return p.height
        return 0
    }

    readonly property var pages_model: [
        { id: "downloadDescription", height: 220, text: qsTr("Multiplayer needs a plug-in") },
        { id: "downloadProgress", height: 120, text: qsTr("Downloading the plug-in") },
        { id: "multiplayerManager", height: 300, text: qsTr("Multiplayer rooms") }
    ]

    x: content_x
    width: content_width
    height: content_height

    Column {
        id: pages
        width: dialog.content_width
        spacing: 0

        Repeater {
            model: dialog.pages_model
            delegate: Loader {
                required property var modelData
                objectName: "multiplayerSlot_" + modelData.id
                active: dialog.page === modelData.id
                width: dialog.content_width
                // An unloaded page takes no room (a Loader keeps its last size).
                height: item ? item.height : 0
                sourceComponent: Item {
                    objectName: "multiplayerPage_" + modelData.id
                    width: dialog.content_width
                    implicitHeight: modelData.height
                    height: modelData.height
                    opacity: dialog.page_state === "shown" ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 80 } }
                    Text {
                        text: modelData.text
                        font.pixelSize: 16
                        color: Theme.faded(Theme.foreground, 10)
                    }
                    PillButton {
                        y: parent.height - 30
                        width: implicitWidth
                        text: qsTr("Close")
                        onClicked: {
                            InteractionCounter.bump()
                            MultiplayerBridge.close()
                        }
                    }
                }
            }
        }
    }
}
