import QtQuick
import Pelmo

// The thin upright line between two items of the header's info row.
Item {
    width: 17
    height: 26
    implicitWidth: 17
    implicitHeight: 26
    Rectangle {
        x: 8
        // Centred when the row makes it taller.
        y: (parent.height - 26) / 2
        width: 1
        height: 26
        color: Theme.surface2
    }
}
