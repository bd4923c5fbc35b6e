import QtQuick
import Pelmo
import "../widgets"

// The forward chevron and the 4-wide spacer after it: the row opens something.
Item {
    id: root

    implicitWidth: 21
    implicitHeight: 17
    width: 21
    height: 17

    Icon {
        objectName: "chevron"
        name: "chevron-forward"
        size: 17
        color: Theme.faded(Theme.foreground, 10)
    }
}
