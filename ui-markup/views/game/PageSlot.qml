import QtQuick

// Where one page of the game view goes: the page (an OverlayHost) is made the
// first time it is wanted and kept from then on, so that it comes back as it
// was left. A page made while the view is being built (at_once) opens with
// it, without a transition; one made later is made closed and then opened,
// so that it slides in as a page made with the view would.
Loader {
    id: slot

    // The page's open condition.
    property bool wanted: false
    // The slot is made with the view: a page wanted already opens at once.
    property bool at_once: true
    // The page may follow `wanted` (bind its host's `open` to opened).
    readonly property bool opened: armed && wanted
    property bool armed: false

    active: false
    onWantedChanged: if (wanted) active = true
    onLoaded: armed = true
    Component.onCompleted: {
        if (!wanted)
            return
        if (at_once)
            armed = true
        active = true
    }
}
