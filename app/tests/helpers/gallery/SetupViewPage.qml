import QtQuick
import Pelmo

// The setup wizard alone at the size the main window gives its views, with
// the window's tooltip and the storage notice above it.
Rectangle {
    id: page
    property int view_width: 1280
    property int view_height: 688
    width: page.view_width
    height: page.view_height
    color: Theme.crust
    SetupView {
        objectName: "setupView"
        anchors.fill: parent
    }
    TooltipPanel {
        objectName: "tooltip"
        width: page.width
        height: page.height
    }
    StorageNotice {
        objectName: "storageNotice"
    }
}
