import QtQuick
import Pelmo

// The resource packs of the selected instance, and the online pack search.
ContentBrowsePage {
    objectName: "resourcePacksPage"
    kind: "resourcepacks"
    title: qsTr("Resource Packs")
    icon_name: "palette"
    local_loading: ContentOverlayBridge.packs_loading
    local_rows: ContentOverlayBridge.packs_rows
    local_height: ContentOverlayBridge.packs_height
    local_hint: qsTr("Consider downloading some resource packs from the internet")
}
