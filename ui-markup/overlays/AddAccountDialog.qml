import QtQuick
import Pelmo
import "../widgets"

// Stand-in for the add-account dialog until the dialog itself lands: the same
// interface (content box, preferred height), one placeholder page per sign-in
// method and the cancel control.
Item {
    id: dialog

    property real content_width: 0
    property real content_height: 0
    property real content_x: 0
    // The height of the page named now, without passing through the moment
    // when one page is gone and the next not yet built.
    readonly property real preferred_height: {
        for (const p of pages_model)
            if (p.id === AccountAddBridge.method)
                return p.height
        return 0
    }

    readonly property var pages_model: [
        { id: "microsoft", height: 260, text: qsTr("Sign in with Microsoft") },
        { id: "yggdrasil", height: 320, text: qsTr("Sign in to an authentication server") },
        { id: "offline", height: 180, text: qsTr("Offline account") }
    ]

    x: content_x
    width: content_width
    height: content_height

    Column {
        id: pages
        width: dialog.content_width

        Repeater {
            model: dialog.pages_model
            delegate: Loader {
                required property var modelData
                objectName: "accountSlot_" + modelData.id
                active: AccountAddBridge.method === modelData.id
                width: dialog.content_width
                // An unloaded page takes no room (a Loader keeps its last size).
                height: item ? item.height : 0
                sourceComponent: Item {
                    objectName: "accountPage_" + modelData.id
                    width: dialog.content_width
                    implicitHeight: modelData.height
                    height: modelData.height
                    Text {
                        text: modelData.text
                        font.pixelSize: 16
                        color: Theme.faded(Theme.foreground, 10)
                    }
                    PillButton {
                        y: parent.height - 30
                        width: implicitWidth
                        text: qsTr("Cancel")
                        onClicked: {
                            InteractionCounter.bump()
                            AccountAddBridge.cancel_requested()
                        }
                    }
                }
            }
        }
    }
}
