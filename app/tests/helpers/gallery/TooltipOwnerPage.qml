import QtQuick
import Pelmo

// A row with a cut-off description in a loader, under the window's tooltip:
// the row can go away while its tooltip shows.
Rectangle {
    width: 480
    height: 200
    color: Theme.base

    Loader {
        objectName: "holder"
        x: 16
        y: 16
        width: 448
        sourceComponent: SettingsRow {
            objectName: "owner"
            icon: "speedometer"
            title: "Maximum connections"
            one_line: true
            description: "How many files are fetched at the same time when a game version, its libraries and its assets are installed"
        }
    }
    TooltipPanel {
        objectName: "tooltip"
        width: parent.width
        height: parent.height
    }
}
