import QtQuick
import Pelmo

// A row with a cut-off description in a loader, under the window's tooltip:
// the row can go away while its tooltip shows, or be covered by a page that
// takes the pointer. A narrow chip at the right edge has a cut-off name.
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
    TooltipText {
        objectName: "chip"
        x: 430
        y: 120
        width: 44
        height: 20
        text: "Оптимизация производительности"
        label.font.pixelSize: 12
    }
    // A page that opens over the row, as a details page over its card.
    Rectangle {
        objectName: "cover"
        anchors.fill: parent
        visible: false
        color: Theme.mantle
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
    }
    TooltipPanel {
        objectName: "tooltip"
        width: parent.width
        height: parent.height
    }
}
