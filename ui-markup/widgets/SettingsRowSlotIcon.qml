import QtQuick
import Pelmo

// An icon of size 26 centred in the 40 x 28 icon slot.
Icon {
    objectName: "slotIcon"
    size: 26
    x: (40 - size) / 2
    y: (28 - size) / 2
}
