import QtQuick

// An overlay made on its first opening, so a window whose dialogs and panels
// never open carries none of them. A dialog that starts every opening afresh
// is let go once it has closed and faded out, and made again by the next
// opening as by the first; a panel that comes back as it was left is kept.
// One that is up already when the window's overlays are built takes its
// final pose at once, as any overlay built with its flag up does; one made
// because its flag rose comes in like every later opening. The overlay reads
// the difference from its `pose_at_start`, set before it completes.
Item {
    id: lazy

    // The overlay's flag, the same the overlay itself follows.
    property bool open: false
    // The overlay, declared in place...
    property Component overlay: null
    // ...or named by its file (resolved where it is named), for a large one:
    // its markup and everything it uses are read only when it is first made.
    // It is made with `properties` (bindings through Qt.binding).
    property url source
    property var properties: ({})
    // The overlay once it has been made.
    property Item item: null
    // Set once the layer is built: a flag that rises before is "up at build".
    property bool built: false
    // Whether the overlay goes once it is closed and no longer on show.
    property bool release_when_closed: true

    // Each rise of the flag, and a flag up at build, before the overlay is made.
    signal opening()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    function make(at_build) {
        if (item !== null)
            return
        const initial = Object.assign({ pose_at_start: at_build }, properties)
        if (overlay !== null) {
            item = overlay.createObject(lazy, initial)
            return
        }
        if (source.toString().length === 0)
            return
        const component = Qt.createComponent(source)
        if (component.status !== Component.Ready) {
            console.warn("overlay " + source + " could not be made: " + component.errorString())
            return
        }
        item = component.createObject(lazy, initial)
    }

    // Looks again a while after the flag dropped: the leave is still running
    // while the overlay is on show.
    Timer {
        id: releaseTimer
        interval: 1000
        onTriggered: lazy.release_if_closed()
    }
    function release_if_closed() {
        if (open || item === null)
            return
        if (item.visible) {
            releaseTimer.restart()
            return
        }
        const closed = item
        item = null
        closed.destroy()
    }

    onOpenChanged: {
        if (!open) {
            if (release_when_closed && item !== null)
                releaseTimer.restart()
            return
        }
        releaseTimer.stop()
        if (!built)
            return
        opening()
        make(false)
    }
    Component.onCompleted: {
        built = true
        if (!open)
            return
        opening()
        make(true)
    }
}
