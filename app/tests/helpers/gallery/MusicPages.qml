import QtQuick
import Pelmo

// The spectrum strip at a chosen width and the playlist popover at a chosen
// height below the title bar.
Rectangle {
    id: page
    property real strip_width: 1000
    property real available_height: 556
    property bool show_strip: true
    width: Math.max(strip_width, 372)
    height: show_strip ? 96 : available_height
    color: Theme.base

    Loader {
        objectName: "stripSlot"
        active: page.show_strip
        y: 20
        sourceComponent: SpectrumVisualizer { view_width: page.strip_width }
    }
    Loader {
        active: !page.show_strip
        x: 16
        y: 16
        sourceComponent: PlaylistPopover { available_height: page.available_height }
    }
}
