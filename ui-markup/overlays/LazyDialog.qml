import QtQuick

// A dialog made on its first opening and kept from then on, so a window whose
// dialogs never open carries none of them. A dialog that is up already when
// the layer is built takes its final pose at once, as any frame built with
// its flag up does; one made because its flag rose pops in like every later
// opening.
Item {
    id: lazy

    // The dialog's flag, the same the dialog itself follows.
    property bool open: false
    property Component dialog: null
    // The dialog once it has been made.
    property Item item: null
    // Set once the layer is built: a flag that rises before is "up at build".
    property bool built: false

    // Each rise of the flag, and a flag up at build, before the dialog is made.
    signal opening()

    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    function make(at_build) {
        if (item !== null || dialog === null)
            return
        item = dialog.createObject(lazy, { pose_at_start: at_build })
    }

    onOpenChanged: {
        if (!open || !built)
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
