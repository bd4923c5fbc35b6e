import QtQuick
import Pelmo

// The window's overlays, back to front: the tooltip, the music panel, the
// popup menu, the command palette and the dialogs. None of them is on show
// when the window opens, so the window makes them in the background once its
// first frame is drawn; the music panel, the palette and the dialogs wait
// for their first opening.
Item {
    id: overlays

    // Where the palette hands the keys back when it closes.
    property Item return_focus: null
    readonly property alias tooltip: tooltip

    TooltipPanel {
        id: tooltip
        objectName: "tooltip"
        width: overlays.width
        height: overlays.height
    }
    // The panel and the palette come back as they were left.
    LazyOverlay {
        open: MusicPlayerBridge.panel_open
        release_when_closed: false
        source: Qt.resolvedUrl("overlays/music_player/MusicPanel.qml")
        properties: ({
            window_width: Qt.binding(() => overlays.width),
            window_height: Qt.binding(() => overlays.height)
        })
    }
    PopupMenuHost {
        objectName: "popupHost"
    }
    LazyOverlay {
        open: CommandPaletteBridge.open
        release_when_closed: false
        source: Qt.resolvedUrl("overlays/command_palette/CommandPalette.qml")
        properties: ({
            window_width: Qt.binding(() => overlays.width),
            window_height: Qt.binding(() => overlays.height)
        })
        // An object property takes no binding among the initial ones.
        onItemChanged: item.return_focus = Qt.binding(() => overlays.return_focus)
    }
    DialogLayer {
        objectName: "dialogLayer"
    }
}
