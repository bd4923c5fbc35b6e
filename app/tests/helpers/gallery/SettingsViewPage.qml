import QtQuick
import Pelmo

// The settings view alone, at the size the main window gives its views, with
// the window's tooltip and the storage move's notice above it.
Rectangle {
    id: page
    property int view_width: 1000
    width: page.view_width
    height: 700
    color: Theme.crust
    SettingsView {
        objectName: "settingsView"
        anchors.fill: parent
    }
    TooltipPanel {
        width: page.width
        height: page.height
    }
    StorageNotice {
        objectName: "storageNotice"
    }
}
