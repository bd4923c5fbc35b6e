import QtQuick
import Pelmo

// An icon of size 26 centred in the 40 x 28 icon slot.
Icon {
    objectName: "slotIcon"
    size: 26
    // The icon's own colour, held while hidden during a palette fade.
    color: visible || !Theme.fading ? Theme.faded(Theme.text, 10) : color
    x: (40 - size) / 2
    y: (28 - size) / 2
}
