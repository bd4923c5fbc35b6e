import QtQuick
import Pelmo

// A save row's open panel (400 wide, 160 high) holding the world-map preview,
// which the row makes and drops as the panel opens and closes.
Rectangle {
    id: page
    width: 400
    height: 160
    color: Theme.surface0

    property string world: "demo"
    property int spawn_x: 0
    property alias open: holder.active

    Loader {
        id: holder
        sourceComponent: WorldMapPreview {
            objectName: "preview"
            width: 400
            panel_height: 160
            key: page.world
            spawn_x: page.spawn_x
        }
    }
}
