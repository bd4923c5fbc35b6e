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
    LazyOverlay {
        open: MusicPlayerBridge.panel_open
        overlay: Component {
            MusicPanel {
                window_width: overlays.width
                window_height: overlays.height
            }
        }
    }
    PopupMenuHost {
        objectName: "popupHost"
    }
    LazyOverlay {
        open: CommandPaletteBridge.open
        overlay: Component {
            CommandPalette {
                window_width: overlays.width
                window_height: overlays.height
                return_focus: overlays.return_focus
            }
        }
    }
    DialogLayer {
        objectName: "dialogLayer"
    }
}
