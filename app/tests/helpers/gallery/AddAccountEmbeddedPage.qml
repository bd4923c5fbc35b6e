import QtQuick
import Pelmo

// A stand-in for the setup wizard's account step: the dialog embedded at the
// step's content width less 36 on each side.
Rectangle {
    width: 620
    height: 420
    color: Theme.base

    AddAccountDialog {
        objectName: "embeddedDialog"
        embedded: true
        content_x: 36
        y: 24
        dialog_width: 620 - 72
        content_height: 372
    }
}
