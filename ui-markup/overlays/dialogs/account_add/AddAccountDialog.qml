import QtQuick
import Pelmo

// The add-account dialog: the "Sign in" header with the three service tabs and
// one panel below it (Microsoft, External or Offline), which slides out and
// the next one in when the method changes. The main window shows it in its
// card; the setup wizard embeds it without padding and without Cancel buttons.
Item {
    id: dialog

    // The dialog's title, which names its frame for a screen reader.
    readonly property string title_text: title.text
    // The host's content box (the main window's card).
    property real content_width: 0
    property real content_height: 0
    property real content_x: 0

    property real dialog_width: content_width
    property bool embedded: false
    readonly property real side_padding: embedded ? 0 : 8
    readonly property real panel_width: dialog_width - 2 * side_padding

    // The panel switch: the shown method, its phase and slide.
    readonly property string shown_method: router.current_page
    readonly property string panel_phase: router.phase
    readonly property bool panels_leaving: router.leaving
    readonly property string slide_direction: router.direction
    readonly property string panel_state: router.state

    // Header plus the panel plus the padding; the host sizes its card from it.
    readonly property real preferred_height: column.implicitHeight + 2 * side_padding

    function select(method) {
        // The wizard has no Cancel to close a failed sign-in: choosing
        // Microsoft again starts a new one.
        if (dialog.embedded && method === "microsoft" && AccountAddBridge.microsoft_state === "error")
            AccountAddBridge.reset()
        AccountAddBridge.select_method(method)
    }

    x: content_x
    width: dialog_width
    height: content_height

    PageSwitch {
        id: router
        objectName: "methodRouter"
    }
    Connections {
        target: AccountAddBridge
        function onMethodChanged() {
            router.request(AccountAddBridge.method,
                           AccountAddRules.method_direction(router.current_page, AccountAddBridge.method))
        }
    }
    Component.onCompleted: router.request(AccountAddBridge.method, "left")

    Column {
        id: column
        x: dialog.side_padding
        y: dialog.side_padding
        width: dialog.panel_width

        Item {
            id: header
            objectName: "addAccountHeader"
            width: parent.width
            height: Math.max(title.implicitHeight, 32) + 16

            Text {
                id: title
                objectName: "addAccountTitle"
                width: Math.max(0, header.width - tabRow.width)
                y: (header.height - 16 - height) / 2
                text: qsTr("Sign in")
                font.pixelSize: Theme.font_size_headline
                lineHeight: 1
                Tint.color: "text"
                Tint.color_fade: 10
                elide: Text.ElideRight
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            Item {
                id: tabRow
                objectName: "tabRow"
                x: header.width - width
                y: (header.height - 16 - 32) / 2
                width: tabs.width
                height: 32
                opacity: AccountAddBridge.microsoft_busy ? 0.6 : 1

                Row {
                    id: tabs
                    spacing: Theme.spacing_small
                    // Neither clicks nor keys change the method while locked.
                    enabled: !AccountAddBridge.microsoft_busy
                    AddAccountServiceTab {
                        objectName: "tabMicrosoft"
                        label: qsTr("Microsoft")
                        icon: "logo-microsoft"
                        method: "microsoft"
                        onChosen: (m) => dialog.select(m)
                    }
                    AddAccountServiceTab {
                        objectName: "tabExternal"
                        label: qsTr("External")
                        icon: "extension-puzzle"
                        method: "yggdrasil"
                        onChosen: (m) => dialog.select(m)
                    }
                    AddAccountServiceTab {
                        objectName: "tabOffline"
                        label: qsTr("Offline")
                        icon: "cloud-offline-outline"
                        method: "offline"
                        onChosen: (m) => dialog.select(m)
                    }
                }
                // While a Microsoft sign-in step runs the method cannot change.
                MouseArea {
                    objectName: "tabLock"
                    anchors.fill: parent
                    enabled: AccountAddBridge.microsoft_busy
                    hoverEnabled: enabled
                }
            }
        }
        Loader {
            objectName: "microsoftSlot"
            active: dialog.shown_method === "microsoft"
            width: dialog.panel_width
            height: item ? item.implicitHeight : 0
            sourceComponent: MicrosoftPanel { host: dialog }
        }
        Loader {
            objectName: "yggdrasilSlot"
            active: dialog.shown_method === "yggdrasil"
            width: dialog.panel_width
            height: item ? item.implicitHeight : 0
            sourceComponent: YggdrasilPanel { host: dialog }
        }
        Loader {
            objectName: "offlineSlot"
            active: dialog.shown_method === "offline"
            width: dialog.panel_width
            height: item ? item.implicitHeight : 0
            sourceComponent: OfflineProfileForm { host: dialog }
        }
    }
}
