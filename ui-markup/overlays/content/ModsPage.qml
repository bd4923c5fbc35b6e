import QtQuick
import Pelmo

// The mods of the selected instance, and the online mod search.
ContentBrowsePage {
    objectName: "modsPage"
    kind: "mods"
    title: qsTr("Mods")
    icon_name: "extension-puzzle"
    local_loading: ContentOverlayBridge.mods_loading
    local_rows: ContentOverlayBridge.mods_rows
    local_height: ContentOverlayBridge.mods_height
    local_hint: qsTr("Consider downloading some mods from the internet")
}
