import QtQuick
import Pelmo

// The settings view at the main window's view size, with the window's tooltip
// and popup menu above it.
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
    PopupMenuHost {
        objectName: "popupHost"
    }
}
