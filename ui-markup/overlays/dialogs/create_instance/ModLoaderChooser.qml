import QtQuick
import Pelmo
import "loaders.js" as Loaders

// The chosen loader's versions for the chosen game version; a pick stores it
// and asks for the form. The host's Back pill and Escape lead out of an empty list.
Item {
    id: chooser

    property real window_height: 532
    readonly property real preferred_height: Math.min(window_height - 20, 480) - 80
    readonly property var versions: Loaders.versions(CreateInstanceBridge, CreateInstanceBridge.loader)
    readonly property bool loading: Loaders.loading(CreateInstanceBridge, CreateInstanceBridge.loader)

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
        empty_text: qsTr("No versions of this loader for this Minecraft version")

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
}
