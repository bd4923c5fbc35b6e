import QtQuick
import Pelmo

// The content details panel alone, at the width the game view gives it in a
// 1000 wide window.
Rectangle {
    width: 850
    height: Math.max(200, panel.height)
    color: Theme.base
    ContentDetailsPanel {
        id: panel
        objectName: "panel"
        width: 850
        view_height: 600
        scroll_offset: 0
    }
}
