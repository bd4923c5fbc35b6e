import QtQuick
import Pelmo

// The instance settings overlay alone, at the size the test gives it, with the
// delete confirmation above it as in the window.
Rectangle {
    id: page
    property real view_width: 800
    property real view_height: 600
    width: view_width
    height: view_height
    color: Theme.base
    InstanceSettingsOverlay {
        objectName: "overlay"
        anchors.fill: parent
    }
    DeleteInstanceDialog {}
}
