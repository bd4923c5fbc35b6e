import QtQuick
import Pelmo
import "../../../widgets"
import "loaders.js" as Loaders

// The chosen loader's versions for the chosen game version; a pick stores it
// and asks for the form. The host's Back pill and Escape lead out of an empty list.
Item {
    id: chooser

    property real window_height: 532
    readonly property real preferred_height: Math.min(window_height - 20, 480) - 80
    readonly property var versions: Loaders.versions(CreateInstanceBridge, CreateInstanceBridge.loader)
    readonly property bool loading: Loaders.loading(CreateInstanceBridge, CreateInstanceBridge.loader)
    // Why the list did not load; "" while it loaded.
    readonly property string error: Loaders.error(CreateInstanceBridge, CreateInstanceBridge.loader)

    implicitHeight: preferred_height

    ChooserListBox {
        id: listBox
        objectName: "loaderVersionList"
        x: 8
        y: 4
        width: chooser.width - 16
        height: Math.max(chooser.preferred_height - 4, 0)
        row_count: loaderRepeater.count
        loading: chooser.loading
        veil: false
        // A failed load shows its reason over the box instead.
        empty_text: chooser.error.length > 0 ? "" : qsTr("No versions of this loader for this Minecraft version")

        Repeater {
            id: loaderRepeater
            model: chooser.versions
            delegate: ModLoaderChooserEntry {
                list: listBox
                loader: CreateInstanceBridge.loader
                onChosen: {
                    CreateInstanceBridge.loader_version = version
                    CreateInstanceBridge.page = "settings"
                }
            }
        }
    }
    // The list did not load: why, and a way to ask again, over the empty box.
    Loader {
        objectName: "loaderVersionFailure"
        active: chooser.error.length > 0 && !chooser.loading
        visible: active
        x: listBox.x + 16
        y: listBox.y + Math.max(0, (listBox.height - (item ? item.implicitHeight : 0)) / 2)
        width: listBox.width - 32
        sourceComponent: FailureNotice {
            reason: chooser.error
            onRetry: CreateInstanceBridge.retry_loader_versions(CreateInstanceBridge.loader)
        }
    }
}
