import QtQuick
import Pelmo

// One content page (mods, saves, resource packs, modpacks or screenshots) at
// the size the test gives.
Rectangle {
    id: page
    property string which: "mods"
    property real page_width: 900
    property real page_height: 640
    width: page_width
    height: page_height
    color: Theme.base
    Loader {
        objectName: "pageLoader"
        anchors.fill: parent
        sourceComponent: page.which === "saves" ? saves
            : page.which === "resourcepacks" ? packs
            : page.which === "packs" ? modpacks
            : page.which === "screenshots" ? screenshots : mods
    }
    Component { id: mods; ModsPage {} }
    Component { id: saves; SavesPage {} }
    Component { id: packs; ResourcePacksPage {} }
    Component { id: modpacks; ModpacksPage {} }
    Component { id: screenshots; ScreenshotsPage {} }
}
