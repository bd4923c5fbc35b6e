import QtQuick
import Pelmo

// A save row's open panel (400 wide, 160 high) holding the world-map preview.
Rectangle {
    width: 400
    height: 160
    color: Theme.surface0

    property alias world: preview.key
    property alias spawn_x: preview.spawn_x

    WorldMapPreview {
        id: preview
        objectName: "preview"
        width: 400
        panel_height: 160
        key: "demo"
    }
}
