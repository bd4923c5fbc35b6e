import QtQuick
import Pelmo

// The game view with the window's shared popup over it, at the size the test
// gives it.
Rectangle {
    id: page
    property real view_width: 1280
    property real view_height: 720
    width: view_width
    height: view_height
    color: Theme.base
    GameView {
        objectName: "gameView"
        anchors.fill: parent
    }
    PopupMenuHost {
        objectName: "popupHost"
    }
}
