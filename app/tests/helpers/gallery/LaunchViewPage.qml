import QtQuick
import Pelmo

// The launch view alone, at the size the main window gives its views.
Rectangle {
    width: 1000
    height: 556
    color: Theme.base
    LaunchView {
        objectName: "launchView"
        anchors.fill: parent
    }
}
