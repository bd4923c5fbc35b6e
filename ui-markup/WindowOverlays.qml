import QtQuick
import Pelmo

// The window's overlays, back to front: the tooltip, the music panel, the
// popup menu, the command palette and the dialogs. None of them is on show
// when the window opens, so the window makes them in the background once its
// first frame is drawn.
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
    MusicPanel {
        window_width: overlays.width
        window_height: overlays.height
    }
    PopupMenuHost {
        objectName: "popupHost"
    }
    CommandPalette {
        window_width: overlays.width
        window_height: overlays.height
        return_focus: overlays.return_focus
    }
    DialogLayer {
        objectName: "dialogLayer"
    }
}
